#include "engine/scene/ComponentCast.h"

#include <typeindex>
#include <unordered_map>

namespace hl {

int ComponentTypeSlot(const Component& component) {
    static std::unordered_map<std::type_index, int> slots;
    const auto [entry, added] = slots.try_emplace(std::type_index(typeid(component)), static_cast<int>(slots.size()));
    (void)added;
    return entry->second;
}

}  // namespace hl
