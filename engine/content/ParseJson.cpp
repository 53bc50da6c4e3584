#include "engine/content/ParseJson.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/ParseJsonFault.h"

namespace hl {

namespace {

// Thrown where the text is not JSON as the JSON library reads it; the
// library then says why.
struct Refused {};

bool IsDigit(const char c) { return c >= '0' && c <= '9'; }

int HexDigit(const char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

void AppendUtf8(std::string& text, const unsigned code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Reads JSON the way the JSON library does: the same grammar, a byte-order
// mark skipped at the start, a zero byte taken as the end of the text, only
// well-formed UTF-8 in strings and numbers rounded as strtod rounds them.
class Parser {
public:
    Parser(const std::string& text, JsonDocument& document)
        : _at(text.data()), _end(text.data() + text.size()), _document(document) {}

    JsonValue ReadText() {
        if (_at != _end && static_cast<unsigned char>(*_at) == 0xEF) {
            if (_end - _at < 3 || static_cast<unsigned char>(_at[1]) != 0xBB ||
                static_cast<unsigned char>(_at[2]) != 0xBF) {
                throw Refused{};
            }
            _at += 3;
        }
        const JsonValue root = ReadValue(0);
        SkipSpace();
        if (_at != _end && *_at != '\0') {
            throw Refused{};
        }
        return root;
    }

private:
    void SkipSpace() {
        while (_at != _end) {
            // Indentation eight spaces at a time: most of the space in content.
            if (_end - _at >= 8 && std::memcmp(_at, "        ", 8) == 0) {
                _at += 8;
            } else if (*_at == ' ' || *_at == '\n' || *_at == '\r' || *_at == '\t') {
                ++_at;
            } else {
                return;
            }
        }
    }

    // Steps over `c`, the next byte after any space.
    void Expect(const char c) {
        SkipSpace();
        if (_at == _end || *_at != c) {
            throw Refused{};
        }
        ++_at;
    }

    // `open` lists and objects hold the value.
    JsonValue ReadValue(const std::size_t open) {
        SkipSpace();
        if (_at == _end) {
            throw Refused{};
        }
        switch (*_at) {
        case '{': return ReadObject(open + 1);
        case '[': return ReadArray(open + 1);
        case '"': return JsonValue::String(ReadString());
        case 't': ReadWord("true"); return JsonValue::Bool(true);
        case 'f': ReadWord("false"); return JsonValue::Bool(false);
        case 'n': ReadWord("null"); return JsonValue::Null();
        default: return ReadNumber();
        }
    }

    // Whether the list or object just begun closes at once with `close`.
    bool ClosesEmpty(const std::size_t open, const char close) {
        if (open > kMaxJsonNesting) {
            throw Refused{};
        }
        ++_at;
        SkipSpace();
        if (_at != _end && *_at == close) {
            ++_at;
            return true;
        }
        return false;
    }

    // After an element or a member: true for a comma, false for `close`.
    bool NextOrClose(const char close) {
        SkipSpace();
        if (_at != _end && *_at == ',') {
            ++_at;
            return true;
        }
        if (_at != _end && *_at == close) {
            ++_at;
            return false;
        }
        throw Refused{};
    }

    JsonValue ReadObject(const std::size_t open) {
        if (ClosesEmpty(open, '}')) {
            return JsonValue::Object(nullptr, 0);
        }
        const std::size_t first = _members.size();
        do {
            SkipSpace();
            if (_at == _end || *_at != '"') {
                throw Refused{};
            }
            const std::string_view key = ReadString();
            Expect(':');
            const JsonValue value = ReadValue(open);
            _members.push_back({key, value});
        } while (NextOrClose('}'));
        const std::size_t count = _members.size() - first;
        const JsonMember* members = _document.KeepMembers(_members.data() + first, count);
        _members.resize(first);
        return JsonValue::Object(members, count);
    }

    JsonValue ReadArray(const std::size_t open) {
        if (ClosesEmpty(open, ']')) {
            return JsonValue::Array(nullptr, 0);
        }
        const std::size_t first = _elements.size();
        do {
            _elements.push_back(ReadValue(open));
        } while (NextOrClose(']'));
        const std::size_t count = _elements.size() - first;
        const JsonValue* elements = _document.KeepElements(_elements.data() + first, count);
        _elements.resize(first);
        return JsonValue::Array(elements, count);
    }

    void ReadWord(const char* word) {
        const std::size_t length = std::strlen(word);
        if (static_cast<std::size_t>(_end - _at) < length || std::memcmp(_at, word, length) != 0) {
            throw Refused{};
        }
        _at += length;
    }

    // A string from its opening quote: a view of the text itself, or of the
    // document's copy once its escapes are decoded.
    std::string_view ReadString() {
        ++_at;
        const char* start = _at;
        while (_at != _end) {
            const auto c = static_cast<unsigned char>(*_at);
            if (c == '"') {
                return std::string_view(start, static_cast<std::size_t>(_at++ - start));
            }
            if (c == '\\') {
                return ReadEscapedString(start);
            }
            StepOverCharacter();
        }
        throw Refused{};
    }

    std::string_view ReadEscapedString(const char* start) {
        _decoded.assign(start, _at);
        while (_at != _end) {
            const char c = *_at;
            if (c == '"') {
                ++_at;
                return _document.KeepText(_decoded);
            }
            if (c == '\\') {
                ++_at;
                ReadEscape();
            } else {
                const char* from = _at;
                StepOverCharacter();
                _decoded.append(from, _at);
            }
        }
        throw Refused{};
    }

    // One character of a string but a quote or a backslash: a byte from
    // 0x20 to 0x7F, or UTF-8 in the ranges the JSON library takes.
    void StepOverCharacter() {
        const auto lead = static_cast<unsigned char>(*_at);
        if (lead < 0x20) {
            throw Refused{};
        }
        if (lead < 0x80) {
            ++_at;
            return;
        }
        std::size_t length = 0;
        unsigned low = 0x80;  // the range of the second byte
        unsigned high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead == 0xE0) {
            length = 3;
            low = 0xA0;
        } else if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) {
            length = 3;
        } else if (lead == 0xED) {
            length = 3;
            high = 0x9F;
        } else if (lead == 0xF0) {
            length = 4;
            low = 0x90;
        } else if (lead >= 0xF1 && lead <= 0xF3) {
            length = 4;
        } else if (lead == 0xF4) {
            length = 4;
            high = 0x8F;
        } else {
            throw Refused{};
        }
        if (static_cast<std::size_t>(_end - _at) < length) {
            throw Refused{};
        }
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(_at[i]);
            if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) {
                throw Refused{};
            }
        }
        _at += length;
    }

    // The escape after a backslash, decoded onto _decoded.
    void ReadEscape() {
        if (_at == _end) {
            throw Refused{};
        }
        const char c = *_at++;
        switch (c) {
        case '"':
        case '\\':
        case '/': _decoded += c; return;
        case 'b': _decoded += '\b'; return;
        case 'f': _decoded += '\f'; return;
        case 'n': _decoded += '\n'; return;
        case 'r': _decoded += '\r'; return;
        case 't': _decoded += '\t'; return;
        case 'u': break;
        default: throw Refused{};
        }
        unsigned code = ReadHex4();
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (_end - _at < 2 || _at[0] != '\\' || _at[1] != 'u') {
                throw Refused{};
            }
            _at += 2;
            const unsigned low = ReadHex4();
            if (low < 0xDC00 || low > 0xDFFF) {
                throw Refused{};
            }
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
            throw Refused{};
        }
        AppendUtf8(_decoded, code);
    }

    unsigned ReadHex4() {
        if (_end - _at < 4) {
            throw Refused{};
        }
        unsigned code = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = HexDigit(*_at++);
            if (digit < 0) {
                throw Refused{};
            }
            code = code * 16 + static_cast<unsigned>(digit);
        }
        return code;
    }

    void ReadDigits() {
        if (_at == _end || !IsDigit(*_at)) {
            throw Refused{};
        }
        while (_at != _end && IsDigit(*_at)) {
            ++_at;
        }
    }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
    JsonValue ReadNumber() {
        const char* start = _at;
        const bool negative = *_at == '-';
        if (negative) {
            ++_at;
        }
        if (_at != _end && *_at == '0') {
            ++_at;
        } else {
            ReadDigits();
        }
        bool whole = true;
        if (_at != _end && *_at == '.') {
            whole = false;
            ++_at;
            ReadDigits();
        }
        if (_at != _end && (*_at == 'e' || *_at == 'E')) {
            whole = false;
            ++_at;
            if (_at != _end && (*_at == '+' || *_at == '-')) {
                ++_at;
            }
            ReadDigits();
        }
        // A whole number beyond 64 bits is read as a double, as the library
        // does.
        if (whole && negative) {
            long long value = 0;
            if (std::from_chars(start, _at, value).ec == std::errc()) {
                return JsonValue::Integer(value);
            }
        } else if (whole) {
            unsigned long long value = 0;
            if (std::from_chars(start, _at, value).ec == std::errc()) {
                return JsonValue::Unsigned(value);
            }
        }
        double value = 0.0;
        if (std::from_chars(start, _at, value).ec == std::errc::result_out_of_range) {
            // Beyond a double, or below its least: strtod's infinity, zero or
            // subnormal, as the library takes it.
            const std::string token(start, _at);
            value = std::strtod(token.c_str(), nullptr);
        }
        if (!std::isfinite(value)) {
            throw Refused{};
        }
        return JsonValue::Float(value);
    }

    const char* _at;
    const char* _end;
    JsonDocument& _document;
    // The elements and members of the lists and objects open, innermost last.
    std::vector<JsonValue> _elements;
    std::vector<JsonMember> _members;
    std::string _decoded;
};

}  // namespace

JsonDocument ParseContentJson(const std::string& label, const std::string& text) {
    JsonDocument document;
    try {
        Parser parser(text, document);
        document.SetRoot(parser.ReadText());
    } catch (const Refused&) {
        ThrowJsonFault(label, text);
        // Both readers refuse the same texts; should the library take one
        // this one refused, it is still refused.
        throw ContentError(label + ": not valid JSON");
    }
    return document;
}

}  // namespace hl
