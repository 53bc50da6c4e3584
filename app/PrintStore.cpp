#include "PrintStore.h"

#include <charconv>
#include <string>

namespace {

// Keeps one entry on one line.
std::string Escape(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '\\': escaped += "\\\\"; break;
            case '\t': escaped += "\\t"; break;
            case '\n': escaped += "\\n"; break;
            case '\r': escaped += "\\r"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

std::string FormatFloat(const float value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

}  // namespace

void PrintStore(std::ostream& out, const hl::KeyValueStore& store) {
    for (const hl::KeyValueEntry& entry : store.Entries()) {
        out << Escape(entry.key) << '\t' << hl::KeyValueEntry::KindName(entry.kind) << '\t';
        switch (entry.kind) {
            case hl::KeyValueEntry::Kind::INT: out << entry.intValue; break;
            case hl::KeyValueEntry::Kind::FLOAT: out << FormatFloat(entry.floatValue); break;
            case hl::KeyValueEntry::Kind::STRING: out << Escape(entry.stringValue); break;
        }
        out << '\n';
    }
}
