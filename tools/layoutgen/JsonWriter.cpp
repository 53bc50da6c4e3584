/*
 * Turns a JSON value into indented text by recursion. Write first renders each value on a single
 * line and keeps that line when the value is plain, an array of plain values or short enough.
 * Otherwise it opens the value up and calls itself on the members, two spaces deeper. Keys come
 * out in the order they were inserted, so whoever builds the value decides the layout.
 */
#include "JsonWriter.h"

namespace layoutgen {

namespace {

bool IsPlain(const nlohmann::ordered_json& value) { return !value.is_object() && !value.is_array(); }

// An empty array passes too, so it is written as [] and not spread over two lines.
bool IsPlainArray(const nlohmann::ordered_json& value) {
    if (!value.is_array()) {
        return false;
    }
    for (const nlohmann::ordered_json& element : value) {
        if (!IsPlain(element)) {
            return false;
        }
    }
    return true;
}

// A value short enough to read on one line stays there, unless it holds objects' children.
bool FitsOneLine(const nlohmann::ordered_json& value, const std::string& oneLine, const size_t indent) {
    if (value.is_object() && value.contains("children")) {
        return false;
    }
    return indent + oneLine.size() <= 92;
}

std::string OneLine(const nlohmann::ordered_json& value) {
    if (value.is_array()) {
        std::string text = "[";
        for (size_t i = 0; i < value.size(); ++i) {
            text += (i > 0 ? ", " : "") + OneLine(value[i]);
        }
        return text + "]";
    }
    if (value.is_object()) {
        if (value.empty()) {
            return "{}";
        }
        std::string text = "{ ";
        bool first = true;
        for (const auto& item : value.items()) {
            // The key is dumped as a JSON string so that quotes and backslashes in it are escaped.
            text += (first ? "" : ", ") + nlohmann::ordered_json(item.key()).dump() + ": " + OneLine(item.value());
            first = false;
        }
        return text + " }";
    }
    return value.dump();
}

void Write(const nlohmann::ordered_json& value, const std::string& indent, std::string& out) {
    const std::string line = OneLine(value);
    // The indent passed is 0, so the limit covers the value's own text at any depth: 92 characters
    // stay on one line, 93 are broken up. Arrays of plain values skip the limit. Empty containers
    // also end here, so the code below has at least one member to write.
    if (IsPlain(value) || IsPlainArray(value) || FitsOneLine(value, line, 0)) {
        out += line;
        return;
    }
    const std::string inner = indent + "  ";
    if (value.is_array()) {
        out += "[\n";
        for (size_t i = 0; i < value.size(); ++i) {
            out += inner;
            Write(value[i], inner, out);
            out += i + 1 < value.size() ? ",\n" : "\n";
        }
        out += indent + "]";
        return;
    }
    out += "{\n";
    size_t index = 0;
    for (const auto& item : value.items()) {
        out += inner + nlohmann::ordered_json(item.key()).dump() + ": ";
        Write(item.value(), inner, out);
        out += ++index < value.size() ? ",\n" : "\n";
    }
    out += indent + "}";
}

}  // namespace

std::string WriteContentJson(const nlohmann::ordered_json& value) {
    std::string out;
    Write(value, "", out);
    return out + "\n";
}

}  // namespace layoutgen
