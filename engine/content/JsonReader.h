#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

namespace hl {

// Reads the values of one content file. Every failure throws ContentError
// naming the file and the field path of the bad value:
// "Prefabs/X.json: objects[3].components[1].speed: expected a number".
class JsonReader {
public:
    explicit JsonReader(std::string label) : _label(std::move(label)) {}

    const std::string& Label() const { return _label; }

    [[noreturn]] void Fail(const std::string& path, const std::string& what) const;

    // Refuses keys of `object` outside `known` (a typo is an error, not a
    // default), naming the key's path and `refusal`.
    void CheckKeys(const nlohmann::json& object, const std::string& path, std::initializer_list<const char*> known,
                   const char* refusal = "unknown field") const;

    bool ReadBool(const nlohmann::json& value, const std::string& path) const;
    // A whole number that an int holds.
    int ReadInt(const nlohmann::json& value, const std::string& path) const;
    // A number that a float holds.
    float ReadFloat(const nlohmann::json& value, const std::string& path) const;
    std::string ReadString(const nlohmann::json& value, const std::string& path) const;
    // A list of exactly `count` numbers.
    void ReadNumbers(const nlohmann::json& value, const std::string& path, float* values, int count) const;
    glm::vec3 ReadVec3(const nlohmann::json& value, const std::string& path) const;
    // [r, g, b(, a)] from 0 to 1, or "#RRGGBB" / "#RRGGBBAA".
    glm::vec4 ReadColor(const nlohmann::json& value, const std::string& path) const;
    // Euler angles [x, y, z] in degrees, or a quaternion [x, y, z, w].
    glm::quat ReadRotation(const nlohmann::json& value, const std::string& path) const;

private:
    std::string _label;
};

// A small resource file whose root is an object (a material, an animator
// controller): resource `path` with `extension`, labelled path + extension.
class JsonFile : public JsonReader {
public:
    JsonFile(const std::string& path, const std::string& extension);

    const nlohmann::json& Root() const { return _root; }

private:
    nlohmann::json _root;
};

}  // namespace hl
