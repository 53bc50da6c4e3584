/*
 * Turns JSON values into C++ values, checking kind and range, and throws a ContentError with file
 * label and field path when one does not fit. The Read functions end in Fail, which is where a
 * FieldPath is spelled out; until then a path is only a chain of pointers to its parents.
 * JsonReader holds just the label, so one reader serves any number of values. JsonFile adds
 * loading and parsing, and insists on an object at the root.
 */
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

namespace {

const char* const kColorShape = "expected a colour [r, g, b] or [r, g, b, a] from 0 to 1, or \"#RRGGBB\"";

}  // namespace

std::string FieldPath::Text() const {
    std::string text;
    AppendTo(text);
    return text;
}

// Writes the parents first by recursion, then its own part. An index goes on directly and a key
// after a dot, unless nothing is written yet: an empty root, then `objects`, 3 and `speed` give
// "objects[3].speed".
void FieldPath::AppendTo(std::string& text) const {
    if (_parent == nullptr) {
        text += _key;
        return;
    }
    _parent->AppendTo(text);
    if (_indexed) {
        text += '[';
        text += std::to_string(_index);
        text += ']';
        return;
    }
    if (!text.empty()) {
        text += '.';
    }
    text += _key;
}

void JsonReader::Fail(const FieldPath& path, const std::string& what) const {
    throw ContentError(_label + ": " + path.Text() + ": " + what);
}

void JsonReader::CheckKeys(const JsonValue& object, const FieldPath& path, std::initializer_list<const char*> known,
                           const char* refusal) const {
    if (!object.IsObject()) {
        Fail(path, "expected an object { ... }");
    }
    const JsonMember* unknown = nullptr;
    for (const JsonMember& member : object.Members()) {
        const bool found =
            std::any_of(known.begin(), known.end(), [&](const char* name) { return member.key == name; });
        // Keeps the smallest unknown key instead of failing at the first, so the same mistakes
        // give the same message in whatever order they are written.
        if (!found && (unknown == nullptr || member.key < unknown->key)) {
            unknown = &member;
        }
    }
    if (unknown != nullptr) {
        Fail(FieldPath(path, unknown->key), refusal);
    }
}

bool JsonReader::ReadBool(const JsonValue& value, const FieldPath& path) const {
    if (!value.IsBool()) {
        Fail(path, "expected true or false");
    }
    return value.GetBool();
}

int JsonReader::ReadInt(const JsonValue& value, const FieldPath& path) const {
    if (!value.IsInteger()) {
        Fail(path, "expected an integer");
    }
    // An Unsigned value is compared as unsigned, because GetInteger would wrap a large one:
    // 18446744073709551615 would come back as -1 and pass as an int. After this check the cast
    // below loses nothing.
    const bool inRange = value.IsUnsigned()
                             ? value.GetUnsigned() <= static_cast<unsigned long long>(std::numeric_limits<int>::max())
                             : value.GetInteger() >= std::numeric_limits<int>::min() &&
                                   value.GetInteger() <= std::numeric_limits<int>::max();
    if (!inRange) {
        Fail(path, "integer out of range");
    }
    return static_cast<int>(value.GetInteger());
}

float JsonReader::ReadFloat(const JsonValue& value, const FieldPath& path) const {
    if (!value.IsNumber()) {
        Fail(path, "expected a number");
    }
    const double number = value.GetNumber();
    // Written as a negated <= so that NaN, for which every comparison is false, is refused along
    // with infinity and numbers such as 1e39 that a float cannot hold.
    if (!(std::abs(number) <= static_cast<double>(std::numeric_limits<float>::max()))) {
        Fail(path, "expected a finite number");
    }
    return static_cast<float>(number);
}

std::string JsonReader::ReadString(const JsonValue& value, const FieldPath& path) const {
    if (!value.IsString()) {
        Fail(path, "expected a string");
    }
    return std::string(value.GetText());
}

void JsonReader::ReadNumbers(const JsonValue& value, const FieldPath& path, float* values, const int count) const {
    // The size is checked before anything is written, as `values` has room for `count` floats. A
    // failure names the path of the list, not of the element.
    const bool numbers =
        value.IsArray() && value.Size() == static_cast<std::size_t>(count) &&
        std::all_of(value.Elements().begin(), value.Elements().end(), [](const JsonValue& v) { return v.IsNumber(); });
    if (!numbers) {
        Fail(path, "expected a list of " + std::to_string(count) + " numbers");
    }
    for (int i = 0; i < count; ++i) {
        values[i] = ReadFloat(value[static_cast<std::size_t>(i)], path);
    }
}

glm::vec3 JsonReader::ReadVec3(const JsonValue& value, const FieldPath& path) const {
    glm::vec3 result(0.0f);
    // Relies on x, y and z lying next to each other as three floats.
    ReadNumbers(value, path, &result.x, 3);
    return result;
}

glm::vec4 JsonReader::ReadColor(const JsonValue& value, const FieldPath& path) const {
    // Starting from ones makes alpha 1 when only three channels are given.
    glm::vec4 color(1.0f);
    if (value.IsString()) {
        const std::string text(value.GetText());
        // Every digit is checked first because std::stoi alone would accept a sign or stop early
        // at a bad character. The cast to unsigned char is needed as std::isxdigit is undefined
        // for negative values.
        const bool hex = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                         std::all_of(text.begin() + 1, text.end(),
                                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
        if (!hex) {
            Fail(path, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        }
        // Takes two digits per channel after the '#': 7 characters give i = 0 to 2, and 9 give i =
        // 0 to 3. "#FF8000" becomes 255/255 = 1, 128/255 = about 0.502 and 0, with alpha left at
        // 1.
        for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
            color[static_cast<int>(i)] = static_cast<float>(std::stoi(text.substr(1 + i * 2, 2), nullptr, 16)) / 255.0f;
        }
        return color;
    }
    if (!value.IsArray() || (value.Size() != 3 && value.Size() != 4)) {
        Fail(path, kColorShape);
    }
    for (std::size_t i = 0; i < value.Size(); ++i) {
        if (!value[i].IsNumber()) {
            Fail(path, kColorShape);
        }
        const double channel = value[i].GetNumber();
        // The negated form refuses NaN too. A list such as [255, 128, 0] fails here instead of
        // being scaled.
        if (!(channel >= 0.0 && channel <= 1.0)) {
            Fail(path, "colour components go from 0 to 1 (write \"#RRGGBB\" for 0-255 values)");
        }
        color[static_cast<int>(i)] = static_cast<float>(channel);
    }
    return color;
}

glm::quat JsonReader::ReadRotation(const JsonValue& value, const FieldPath& path) const {
    // The length of the list alone picks the form: three numbers are Euler angles, four a
    // quaternion.
    if (value.IsArray() && value.Size() == 3) {
        glm::vec3 euler;
        ReadNumbers(value, path, &euler.x, 3);
        return EulerToQuat(euler);
    }
    if (value.IsArray() && value.Size() == 4) {
        float xyzw[4];
        ReadNumbers(value, path, xyzw, 4);
        // The list has w last, while the constructor is given w first.
        const glm::quat q(xyzw[3], xyzw[0], xyzw[1], xyzw[2]);
        // A quaternion of length near zero stands for no rotation. Others need not have unit
        // length: [0, 0, 0, 2] becomes [0, 0, 0, 1].
        if (glm::length(q) < 1e-6f) {
            Fail(path, "a quaternion cannot be zero");
        }
        return glm::normalize(q);
    }
    Fail(path, "expected Euler angles [x, y, z] in degrees or a quaternion [x, y, z, w]");
}

// The order matters: the label is set first because parsing uses it in messages, and _text is
// declared before _document because the document's strings point into it.
JsonFile::JsonFile(const std::string& path, const std::string& extension)
    : JsonReader(path + extension),
      _text(Resources::ReadText(path, extension)),
      _document(ParseContentJson(Label(), _text)) {
    if (!Root().IsObject()) {
        throw ContentError(Label() + ": expected an object { ... }");
    }
}

}  // namespace hl
