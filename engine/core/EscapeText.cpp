/*
 * Walks a text byte by byte to make it printable on one line, and builds the shortened form for
 * messages on top of that.
 */
#include "engine/core/EscapeText.h"

#include <cstdio>

namespace hl {

std::string EscapeText(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        // The unsigned copy keeps bytes from 0x80 up, as in UTF-8 text, out of the < 0x20 test
        // where char is signed.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '\\': escaped += "\\\\"; break;
        case '\t': escaped += "\\t"; break;
        case '\n': escaped += "\\n"; break;
        case '\r': escaped += "\\r"; break;
        default:
            if (byte < 0x20 || byte == 0x7f) {
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02X", byte);
                escaped += hex;
            } else {
                escaped += c;
            }
        }
    }
    return escaped;
}

std::string EscapeForMessage(const std::string& text, const std::size_t limit) {
    if (text.size() <= limit) {
        return EscapeText(text);
    }
    return EscapeText(text.substr(0, limit)) + "... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace hl
