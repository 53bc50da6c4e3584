/*
 * Lists a store as one line per entry, escaping keys and strings so that a tab or line feed inside
 * them cannot break the columns.
 */
#include "PrintStore.h"

#include <charconv>
#include <string>

#include "engine/core/EscapeText.h"

namespace huelink {

namespace {

std::string FormatFloat(const float value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminating zero, so the length comes from its end pointer. The shortest
    // form prints 0.1f as "0.1".
    return std::string(text, result.ptr);
}

}  // namespace

void PrintStore(std::ostream& out, const hl::KeyValueStore& store) {
    for (const hl::KeyValueEntry& entry : store.Entries()) {
        out << hl::EscapeText(entry.key) << '\t' << hl::KeyValueEntry::KindName(entry.kind) << '\t';
        switch (entry.kind) {
        case hl::KeyValueEntry::Kind::INT: out << entry.intValue; break;
        case hl::KeyValueEntry::Kind::FLOAT: out << FormatFloat(entry.floatValue); break;
        case hl::KeyValueEntry::Kind::STRING: out << hl::EscapeText(entry.stringValue); break;
        }
        out << '\n';
    }
}

}  // namespace huelink
