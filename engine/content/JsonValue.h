#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace hl {

struct JsonMember;

// One value of a parsed JSON text. Numbers keep the kind the text gives
// them: a whole number is Unsigned, or Integer when negative (a whole
// number beyond 64 bits is a Float). Strings, lists and members live in the
// JsonDocument (and strings in its text), which must outlive the value.
class JsonValue {
public:
    enum class Kind : std::uint8_t { Null, Bool, Integer, Unsigned, Float, String, Array, Object };

    static JsonValue Null() { return JsonValue(); }
    static JsonValue Bool(bool value);
    static JsonValue Integer(long long value);
    static JsonValue Unsigned(unsigned long long value);
    static JsonValue Float(double value);
    static JsonValue String(std::string_view text);
    static JsonValue Array(const JsonValue* elements, std::size_t count);
    static JsonValue Object(const JsonMember* members, std::size_t count);

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    // A whole number, written without a point or an exponent.
    bool IsInteger() const { return _kind == Kind::Integer || _kind == Kind::Unsigned; }
    bool IsUnsigned() const { return _kind == Kind::Unsigned; }
    bool IsNumber() const { return IsInteger() || _kind == Kind::Float; }
    bool IsString() const { return _kind == Kind::String; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    bool GetBool() const { return _bool; }
    // Of an integer: an Unsigned one beyond a long long wraps.
    long long GetInteger() const;
    unsigned long long GetUnsigned() const { return _unsigned; }
    // Of any number.
    double GetNumber() const;
    std::string_view GetText() const { return std::string_view(_chars, _size); }

    // The elements of an array (none of another value).
    std::span<const JsonValue> Elements() const;
    std::size_t Size() const { return Elements().size(); }
    const JsonValue& operator[](std::size_t index) const { return _elements[index]; }

    // The members of an object (none of another value) in the order of the
    // text; a key written twice is there twice.
    std::span<const JsonMember> Members() const;
    // The value of member `key` (of the last one with that key), or null.
    const JsonValue* Find(std::string_view key) const;

private:
    Kind _kind = Kind::Null;
    bool _bool = false;
    std::size_t _size = 0;  // of a string, an array or an object
    union {
        long long _integer = 0;
        unsigned long long _unsigned;
        double _float;
        const char* _chars;
        const JsonValue* _elements;
        const JsonMember* _members;
    };
};

struct JsonMember {
    std::string_view key;
    JsonValue value;
};

// Lists kept for a document's life: they never move once kept.
template <class T>
class JsonStore {
public:
    const T* Keep(const T* items, const std::size_t count) {
        if (count == 0) {
            return nullptr;
        }
        if (_free < count) {
            const std::size_t size = std::max<std::size_t>(count, 1024);
            _blocks.push_back(std::make_unique<T[]>(size));
            _next = _blocks.back().get();
            _free = size;
        }
        T* kept = _next;
        std::copy(items, items + count, kept);
        _next += count;
        _free -= count;
        return kept;
    }

private:
    std::vector<std::unique_ptr<T[]>> _blocks;
    T* _next = nullptr;
    std::size_t _free = 0;
};

// A parsed JSON text: its root and the storage of its values. Strings
// without escapes stay in the text, which must outlive the document.
class JsonDocument {
public:
    const JsonValue& Root() const { return _root; }
    void SetRoot(const JsonValue& root) { _root = root; }

    const JsonValue* KeepElements(const JsonValue* elements, std::size_t count) {
        return _elements.Keep(elements, count);
    }
    const JsonMember* KeepMembers(const JsonMember* members, std::size_t count) {
        return _members.Keep(members, count);
    }
    // A string whose escapes were decoded.
    std::string_view KeepText(std::string_view text) {
        return std::string_view(_chars.Keep(text.data(), text.size()), text.size());
    }

private:
    JsonValue _root;
    JsonStore<JsonValue> _elements;
    JsonStore<JsonMember> _members;
    JsonStore<char> _chars;
};

}  // namespace hl
