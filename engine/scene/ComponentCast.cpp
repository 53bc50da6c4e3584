/*
 * Numbers component types densely from 0, so that the cast answers can sit in plain vectors
 * indexed by slot.
 */
#include "engine/scene/ComponentCast.h"

#include <typeindex>
#include <unordered_map>

namespace hl {

int ComponentTypeSlot(const std::type_info& type) {
    static std::unordered_map<std::type_index, int> slots;
    // The size is read before the insertion: the third new type gets 2, and a known type keeps its
    // number.
    const auto [entry, added] = slots.try_emplace(std::type_index(type), static_cast<int>(slots.size()));
    (void)added;
    return entry->second;
}

int ComponentTypeSlot(const Component& component) { return ComponentTypeSlot(typeid(component)); }

}  // namespace hl
