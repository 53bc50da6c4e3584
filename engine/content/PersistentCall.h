#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hl {

// A call bound in content: a method registered in MethodRegistry under
// "TypeName.MethodName", on a target component. A button holds a list.
struct PersistentCall {
    Ref<Component> target;
    std::string method;

    // Calls the method when the target is alive; nothing otherwise.
    // Throws std::logic_error for a method that is not registered.
    void Invoke() const;
};

}  // namespace hl
