/*
 * Loads a JSON content file and converts its values to typed ones, checking each before use. The
 * constructor reads and parses the text and requires an object at the root; CheckKeys and the Read
 * methods then work on the values the caller hands them. A failed check throws a ContentError that
 * names the file and the field. The field path comes from the caller and serves the message alone,
 * not a lookup.
 */
#include "engine/graphics/JsonFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/content/ContentError.h"
#include "engine/content/ParseJson.h"
#include "engine/content/Resources.h"

namespace hl {

using nlohmann::json;

JsonFile::JsonFile(const std::string& path, const std::string& extension) : _label(path + extension) {
    const std::string text = Resources::ReadText(path, extension);
    _root = ParseContentJson(_label, text);
    if (!_root.is_object()) {
        throw ContentError(_label + ": expected an object { ... }");
    }
}

// Always throws, so the code after a failed check is not reached and can count on the tested
// condition.
void JsonFile::Fail(const std::string& field, const std::string& what) const {
    throw ContentError(_label + ": " + field + ": " + what);
}

void JsonFile::CheckKeys(const json& object, const std::string& field,
                         std::initializer_list<const char*> known) const {
    if (!object.is_object()) {
        Fail(field, "expected an object { ... }");
    }
    for (const auto& item : object.items()) {
        const bool found = std::any_of(known.begin(), known.end(), [&](const char* name) { return item.key() == name; });
        if (!found) {
            // At the top level the name stands alone; with the field "clips[0]" an unknown "tme"
            // is reported as "clips[0].tme". Missing fields are left for the caller to find.
            Fail(field.empty() ? item.key() : field + "." + item.key(), "unknown field");
        }
    }
}

bool JsonFile::ReadBool(const json& value, const std::string& field) const {
    if (!value.is_boolean()) {
        Fail(field, "expected true or false");
    }
    return value.get<bool>();
}

int JsonFile::ReadInt(const json& value, const std::string& field) const {
    // Tests the stored type and not the value, so 2.0 is refused although it is whole.
    if (!value.is_number_integer()) {
        Fail(field, "expected a whole number");
    }
    return value.get<int>();
}

float JsonFile::ReadFloat(const json& value, const std::string& field) const {
    if (!value.is_number()) {
        Fail(field, "expected a number");
    }
    const float number = value.get<float>();
    // A number beyond the range of float, such as 1e40, turns into infinity in the conversion and
    // is caught here.
    if (!std::isfinite(number)) {
        Fail(field, "expected a finite number");
    }
    return number;
}

std::string JsonFile::ReadString(const json& value, const std::string& field) const {
    if (!value.is_string()) {
        Fail(field, "expected a text");
    }
    return value.get<std::string>();
}

glm::vec3 JsonFile::ReadVec3(const json& value, const std::string& field) const {
    if (!value.is_array() || value.size() != 3) {
        Fail(field, "expected [x, y, z]");
    }
    glm::vec3 result(0.0f);
    for (int i = 0; i < 3; ++i) {
        // A bad component is reported under the field of the whole vector, without its index.
        result[i] = ReadFloat(value[static_cast<std::size_t>(i)], field);
    }
    return result;
}

glm::vec4 JsonFile::ReadColor(const json& value, const std::string& field) const {
    const char* expected = "expected a colour [r, g, b] or [r, g, b, a] from 0 to 1, or \"#RRGGBB(AA)\"";
    // Starting from 1 in each channel leaves alpha opaque when only three are given.
    glm::vec4 color(1.0f);
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        // The digits are checked beforehand because stoi would accept a pair like "1g" as 1 and
        // throw an error of its own on "gg".
        const bool hex = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                         std::all_of(text.begin() + 1, text.end(),
                                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
        if (!hex) {
            Fail(field, expected);
        }
        for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
            // Pair i starts at 1 + i * 2: in "#FF8000", i = 1 reads "80", which is 128 / 255 or
            // about 0.5.
            color[static_cast<int>(i)] = static_cast<float>(std::stoi(text.substr(1 + i * 2, 2), nullptr, 16)) / 255.0f;
        }
        return color;
    }
    if (!value.is_array() || (value.size() != 3 && value.size() != 4)) {
        Fail(field, expected);
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) {
            Fail(field, expected);
        }
        const float channel = value[i].get<float>();
        if (!(channel >= 0.0f && channel <= 1.0f)) {
            Fail(field, "colour channels go from 0 to 1 (write \"#RRGGBB\" for 0-255 values)");
        }
        color[static_cast<int>(i)] = channel;
    }
    return color;
}

}  // namespace hl
