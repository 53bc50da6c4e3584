/*
 * Keeps one process-wide table from an enumeration's type to its content names; adding a type
 * again replaces its entry.
 */
#include "engine/content/EnumRegistry.h"

#include <map>

namespace hl {

namespace {

std::map<std::type_index, EnumRegistry::EnumInfo>& Enums() {
    // Built on first use, so registration can run during static initialisation.
    static std::map<std::type_index, EnumRegistry::EnumInfo> enums;
    return enums;
}

}  // namespace

void EnumRegistry::Add(std::type_index type, EnumInfo info) { Enums().insert_or_assign(type, std::move(info)); }

const EnumRegistry::EnumInfo* EnumRegistry::Find(std::type_index type) {
    const auto found = Enums().find(type);
    return found != Enums().end() ? &found->second : nullptr;
}

}  // namespace hl
