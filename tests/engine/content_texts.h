#pragma once

#include <string>

// A template's text with a hierarchy `depth` objects deep: the root, its
// only child, its child...
inline std::string NestedObjects(const int depth) {
    std::string text = R"({"objects": [)";
    for (int i = 1; i < depth; ++i) {
        text += R"({"children": [)";
    }
    text += "{}";
    for (int i = 1; i < depth; ++i) {
        text += "]}";
    }
    return text + "]}";
}
