/*
 * Keeps two process-wide maps, from name to factory and from type to name, which Add fills
 * together. Create looks in the first and NameOf in the second.
 */
#include "engine/content/ComponentRegistry.h"

#include <map>
#include <stdexcept>

namespace hl {

namespace {

struct Entry {
    std::type_index type;
    ComponentRegistry::Factory factory;
};

// Built on first use, so a registration made during static initialisation finds the map ready.
std::map<std::string, Entry>& ByName() {
    static std::map<std::string, Entry> entries;
    return entries;
}

std::map<std::type_index, std::string>& NamesByType() {
    static std::map<std::type_index, std::string> names;
    return names;
}

}  // namespace

void ComponentRegistry::Add(const std::string& name, std::type_index type, Factory factory) {
    const auto found = ByName().find(name);
    if (found != ByName().end()) {
        if (found->second.type != type) {
            throw std::logic_error("component type name \"" + name + "\" registered for two types");
        }
        return;
    }
    ByName().emplace(name, Entry{type, factory});
    // The first name of a type stays: one added as "A" and then "B" can be created by either name,
    // but NameOf gives "A".
    NamesByType().emplace(type, name);
}

std::shared_ptr<Component> ComponentRegistry::Create(const std::string& name) {
    const auto found = ByName().find(name);
    return found != ByName().end() ? found->second.factory() : nullptr;
}

bool ComponentRegistry::IsRegistered(const std::string& name) { return ByName().count(name) != 0; }

std::string ComponentRegistry::NameOf(std::type_index type) {
    const auto found = NamesByType().find(type);
    return found != NamesByType().end() ? found->second : std::string(type.name());
}

}  // namespace hl
