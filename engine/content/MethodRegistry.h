#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace hl {

// Methods that content may bind to (button clicks), by "TypeName.MethodName".
class MethodRegistry {
public:
    struct Method {
        std::function<bool(const Component&)> accepts;  // is the target of the right type
        std::function<void(Component&)> call;
    };

    template <class T>
    static void Register(const std::string& name, void (T::*method)()) {
        Add(name, Method{[](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
                         [method](Component& c) { (static_cast<T&>(c).*method)(); }});
    }
    template <class T>
    static void Register(const std::string& name, std::function<void(T&)> call) {
        Add(name, Method{[](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
                         [call](Component& c) { call(static_cast<T&>(c)); }});
    }

    static void Add(const std::string& name, Method method);
    // nullptr when nothing is registered under the name.
    static const Method* Find(const std::string& name);
};

}  // namespace hl
