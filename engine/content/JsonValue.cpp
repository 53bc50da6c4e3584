/*
 * Builds and reads JsonValue, a small tagged value whose kind tells which union member is in use.
 * The factory functions set the kind together with its member, and the getters rely on that
 * pairing. Strings, arrays and objects hold a pointer and a size into storage owned elsewhere, so
 * copying a value does not copy its contents.
 */
#include "engine/content/JsonValue.h"

namespace hl {

JsonValue JsonValue::Bool(const bool value) {
    JsonValue made;
    made._kind = Kind::Bool;
    made._bool = value;
    return made;
}

JsonValue JsonValue::Integer(const long long value) {
    JsonValue made;
    made._kind = Kind::Integer;
    made._integer = value;
    return made;
}

JsonValue JsonValue::Unsigned(const unsigned long long value) {
    JsonValue made;
    made._kind = Kind::Unsigned;
    made._unsigned = value;
    return made;
}

JsonValue JsonValue::Float(const double value) {
    JsonValue made;
    made._kind = Kind::Float;
    made._float = value;
    return made;
}

// Keeps only a view: the characters must outlive the value and need not end in a null.
JsonValue JsonValue::String(const std::string_view text) {
    JsonValue made;
    made._kind = Kind::String;
    made._chars = text.data();
    made._size = text.size();
    return made;
}

JsonValue JsonValue::Array(const JsonValue* elements, const std::size_t count) {
    JsonValue made;
    made._kind = Kind::Array;
    made._elements = elements;
    made._size = count;
    return made;
}

JsonValue JsonValue::Object(const JsonMember* members, const std::size_t count) {
    JsonValue made;
    made._kind = Kind::Object;
    made._members = members;
    made._size = count;
    return made;
}

long long JsonValue::GetInteger() const {
    // Reads the member that was written. ReadInt checks the range before relying on the result.
    return _kind == Kind::Unsigned ? static_cast<long long>(_unsigned) : _integer;
}

double JsonValue::GetNumber() const {
    switch (_kind) {
    case Kind::Integer: return static_cast<double>(_integer);
    case Kind::Unsigned: return static_cast<double>(_unsigned);
    // Meant for numbers only, so callers check IsNumber first. Whole numbers beyond 2^53 may be
    // rounded: 9007199254740993 gives 9007199254740992.
    default: return _float;
    }
}

std::span<const JsonValue> JsonValue::Elements() const {
    // _size also counts the characters of a string and the members of an object, so without the
    // check on the kind those would pass as elements.
    return _kind == Kind::Array ? std::span<const JsonValue>(_elements, _size) : std::span<const JsonValue>();
}

std::span<const JsonMember> JsonValue::Members() const {
    return _kind == Kind::Object ? std::span<const JsonMember>(_members, _size) : std::span<const JsonMember>();
}

const JsonValue* JsonValue::Find(const std::string_view key) const {
    const std::span<const JsonMember> members = Members();
    // Searches from the end so that the last of several equal keys wins, as in
    // JsonFieldReader::Take. A value that is not an object has no members and gives null.
    for (std::size_t i = members.size(); i > 0; --i) {
        if (members[i - 1].key == key) {
            return &members[i - 1].value;
        }
    }
    return nullptr;
}

}  // namespace hl
