#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/content/JsonValue.h"

namespace hl {

// Where a value is in its file: "objects[3].components[1].speed". Spelled
// out only when a message needs it. A path is a whole text, or a key or an
// index after another path, which must outlive it (as must a text or key).
class FieldPath {
public:
    FieldPath() = default;
    // A path given whole.
    FieldPath(const std::string& text) : _key(text) {}
    FieldPath(const char* text) : _key(text) {}
    // `parent`.key, or key alone after an empty path.
    FieldPath(const FieldPath& parent, std::string_view key) : _parent(&parent), _key(key) {}
    // `parent`[index].
    FieldPath(const FieldPath& parent, std::size_t index) : _parent(&parent), _index(index), _indexed(true) {}

    std::string Text() const;

private:
    void AppendTo(std::string& text) const;

    const FieldPath* _parent = nullptr;
    std::string_view _key;
    std::size_t _index = 0;
    bool _indexed = false;
};

// Reads the values of one content file. Every failure throws ContentError
// naming the file and the field path of the bad value:
// "Prefabs/X.json: objects[3].components[1].speed: expected a number".
class JsonReader {
public:
    explicit JsonReader(std::string label) : _label(std::move(label)) {}

    const std::string& Label() const { return _label; }

    [[noreturn]] void Fail(const FieldPath& path, const std::string& what) const;

    // Refuses keys of `object` outside `known` (a typo is an error, not a
    // default), naming the key's path and `refusal`; of several, the first in
    // byte order.
    void CheckKeys(const JsonValue& object, const FieldPath& path, std::initializer_list<const char*> known,
                   const char* refusal = "unknown field") const;

    bool ReadBool(const JsonValue& value, const FieldPath& path) const;
    // A whole number that an int holds.
    int ReadInt(const JsonValue& value, const FieldPath& path) const;
    // A number that a float holds.
    float ReadFloat(const JsonValue& value, const FieldPath& path) const;
    std::string ReadString(const JsonValue& value, const FieldPath& path) const;
    // A list of exactly `count` numbers.
    void ReadNumbers(const JsonValue& value, const FieldPath& path, float* values, int count) const;
    glm::vec3 ReadVec3(const JsonValue& value, const FieldPath& path) const;
    // [r, g, b(, a)] from 0 to 1, or "#RRGGBB" / "#RRGGBBAA".
    glm::vec4 ReadColor(const JsonValue& value, const FieldPath& path) const;
    // Euler angles [x, y, z] in degrees, or a quaternion [x, y, z, w].
    glm::quat ReadRotation(const JsonValue& value, const FieldPath& path) const;

private:
    std::string _label;
};

// A small resource file whose root is an object (a material, an animator
// controller): resource `path` with `extension`, labelled path + extension.
class JsonFile : public JsonReader {
public:
    JsonFile(const std::string& path, const std::string& extension);
    JsonFile(const JsonFile&) = delete;  // the document refers to the text
    JsonFile& operator=(const JsonFile&) = delete;

    const JsonValue& Root() const { return _document.Root(); }

private:
    std::string _text;
    JsonDocument _document;
};

}  // namespace hl
