#pragma once

#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

namespace hl {

// Reading of the small resource files of the graphics layer (materials,
// animator controllers). Every failure throws ContentError naming the file
// and the field: "Materials/Red.json: color: expected a colour ...".
class JsonFile {
public:
    // Reads resource `path` with `extension`; the label is path + extension.
    JsonFile(const std::string& path, const std::string& extension);

    const nlohmann::json& Root() const { return _root; }
    const std::string& Label() const { return _label; }

    [[noreturn]] void Fail(const std::string& field, const std::string& what) const;

    // Refuses keys of `object` outside `known` (a typo is an error, not a default).
    void CheckKeys(const nlohmann::json& object, const std::string& field,
                   std::initializer_list<const char*> known) const;

    bool ReadBool(const nlohmann::json& value, const std::string& field) const;
    int ReadInt(const nlohmann::json& value, const std::string& field) const;
    float ReadFloat(const nlohmann::json& value, const std::string& field) const;
    std::string ReadString(const nlohmann::json& value, const std::string& field) const;
    glm::vec3 ReadVec3(const nlohmann::json& value, const std::string& field) const;
    // [r, g, b(, a)] from 0 to 1, or "#RRGGBB(AA)".
    glm::vec4 ReadColor(const nlohmann::json& value, const std::string& field) const;

private:
    std::string _label;
    nlohmann::json _root;
};

}  // namespace hl
