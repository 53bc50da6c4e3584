#pragma once

#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace hl {

// The names under which enumeration values appear in content.
class EnumRegistry {
public:
    struct EnumInfo {
        std::string typeName;
        std::vector<std::pair<std::string, int>> values;
    };

    template <class E>
    static void Register(const std::string& typeName, const std::vector<std::pair<std::string, E>>& values) {
        EnumInfo info{typeName, {}};
        for (const auto& [name, value] : values) {
            info.values.emplace_back(name, static_cast<int>(value));
        }
        Add(std::type_index(typeid(E)), std::move(info));
    }
    static void Add(std::type_index type, EnumInfo info);
    // nullptr when the type was never registered.
    static const EnumInfo* Find(std::type_index type);
};

}  // namespace hl
