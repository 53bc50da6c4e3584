#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "engine/scene/Component.h"

namespace hl {

// The component types content may name, with their factories.
class ComponentRegistry {
public:
    using Factory = std::shared_ptr<Component> (*)();

    // Registering a name again for the same type does nothing; for another
    // type it throws std::logic_error.
    template <class T>
    static void Register(const std::string& name) {
        Add(name, std::type_index(typeid(T)), &MakeComponent<T>);
        ComponentTypeName<T>() = NameOf(typeid(T));
    }
    static void Add(const std::string& name, std::type_index type, Factory factory);

    // nullptr for an unknown name.
    static std::shared_ptr<Component> Create(const std::string& name);
    static bool IsRegistered(const std::string& name);
    // The registered name of a type, or its compiler name.
    static std::string NameOf(std::type_index type);
};

}  // namespace hl
