#include "engine/content/JsonReader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "engine/content/ContentError.h"
#include "engine/content/ParseJson.h"
#include "engine/content/Resources.h"
#include "engine/core/MathUtil.h"

namespace hl {

using nlohmann::json;

namespace {

const char* const kColorShape = "expected a colour [r, g, b] or [r, g, b, a] from 0 to 1, or \"#RRGGBB\"";

}  // namespace

void JsonReader::Fail(const std::string& path, const std::string& what) const {
    throw ContentError(_label + ": " + path + ": " + what);
}

void JsonReader::CheckKeys(const json& object, const std::string& path, std::initializer_list<const char*> known,
                           const char* refusal) const {
    if (!object.is_object()) {
        Fail(path, "expected an object { ... }");
    }
    for (const auto& item : object.items()) {
        const bool found =
            std::any_of(known.begin(), known.end(), [&](const char* name) { return item.key() == name; });
        if (!found) {
            Fail(path.empty() ? item.key() : path + "." + item.key(), refusal);
        }
    }
}

bool JsonReader::ReadBool(const json& value, const std::string& path) const {
    if (!value.is_boolean()) {
        Fail(path, "expected true or false");
    }
    return value.get<bool>();
}

int JsonReader::ReadInt(const json& value, const std::string& path) const {
    if (!value.is_number_integer()) {
        Fail(path, "expected an integer");
    }
    const bool inRange =
        value.is_number_unsigned()
            ? value.get<unsigned long long>() <= static_cast<unsigned long long>(std::numeric_limits<int>::max())
            : value.get<long long>() >= std::numeric_limits<int>::min() &&
                  value.get<long long>() <= std::numeric_limits<int>::max();
    if (!inRange) {
        Fail(path, "integer out of range");
    }
    return static_cast<int>(value.get<long long>());
}

float JsonReader::ReadFloat(const json& value, const std::string& path) const {
    if (!value.is_number()) {
        Fail(path, "expected a number");
    }
    const double number = value.get<double>();
    if (!(std::abs(number) <= static_cast<double>(std::numeric_limits<float>::max()))) {
        Fail(path, "expected a finite number");
    }
    return static_cast<float>(number);
}

std::string JsonReader::ReadString(const json& value, const std::string& path) const {
    if (!value.is_string()) {
        Fail(path, "expected a string");
    }
    return value.get<std::string>();
}

void JsonReader::ReadNumbers(const json& value, const std::string& path, float* values, const int count) const {
    const bool numbers = value.is_array() && value.size() == static_cast<std::size_t>(count) &&
                         std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_number(); });
    if (!numbers) {
        Fail(path, "expected a list of " + std::to_string(count) + " numbers");
    }
    for (int i = 0; i < count; ++i) {
        values[i] = ReadFloat(value[static_cast<std::size_t>(i)], path);
    }
}

glm::vec3 JsonReader::ReadVec3(const json& value, const std::string& path) const {
    glm::vec3 result(0.0f);
    ReadNumbers(value, path, &result.x, 3);
    return result;
}

glm::vec4 JsonReader::ReadColor(const json& value, const std::string& path) const {
    glm::vec4 color(1.0f);
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        const bool hex = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                         std::all_of(text.begin() + 1, text.end(),
                                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
        if (!hex) {
            Fail(path, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        }
        for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
            color[static_cast<int>(i)] = static_cast<float>(std::stoi(text.substr(1 + i * 2, 2), nullptr, 16)) / 255.0f;
        }
        return color;
    }
    if (!value.is_array() || (value.size() != 3 && value.size() != 4)) {
        Fail(path, kColorShape);
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) {
            Fail(path, kColorShape);
        }
        const double channel = value[i].get<double>();
        if (!(channel >= 0.0 && channel <= 1.0)) {
            Fail(path, "colour components go from 0 to 1 (write \"#RRGGBB\" for 0-255 values)");
        }
        color[static_cast<int>(i)] = static_cast<float>(channel);
    }
    return color;
}

glm::quat JsonReader::ReadRotation(const json& value, const std::string& path) const {
    if (value.is_array() && value.size() == 3) {
        glm::vec3 euler;
        ReadNumbers(value, path, &euler.x, 3);
        return EulerToQuat(euler);
    }
    if (value.is_array() && value.size() == 4) {
        float xyzw[4];
        ReadNumbers(value, path, xyzw, 4);
        const glm::quat q(xyzw[3], xyzw[0], xyzw[1], xyzw[2]);
        if (glm::length(q) < 1e-6f) {
            Fail(path, "a quaternion cannot be zero");
        }
        return glm::normalize(q);
    }
    Fail(path, "expected Euler angles [x, y, z] in degrees or a quaternion [x, y, z, w]");
}

JsonFile::JsonFile(const std::string& path, const std::string& extension)
    : JsonReader(path + extension), _root(ParseContentJson(Label(), Resources::ReadText(path, extension))) {
    if (!_root.is_object()) {
        throw ContentError(Label() + ": expected an object { ... }");
    }
}

}  // namespace hl
