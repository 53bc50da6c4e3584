/*
 * Checks hl::ReadTemplate on whole template texts from two sides: a table of bad texts must each
 * give one exact message, and unusual but valid texts must load with the right values. Small
 * builders wrap a fragment into a complete file, so a case shows just the part that matters, and
 * their fixed layout decides the paths and columns written in the messages. ErrorOf turns a thrown
 * ContentError into a string for the table. LinkerOf loads a good text and gives back the
 * component whose fields are then compared, mostly with what nlohmann::json reads from the same
 * fragment.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "content_texts.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/Template.h"
#include "scene_components.h"

namespace {

// Adds nothing to its base. GoogleTest builds a new fixture object for each TEST_F, so members
// added here would not carry over from one test to the next.
class ContentJsonTest : public test::EngineTest {};

// One root object with `members`.
std::string Object(const std::string& members) { return R"({"objects": [{)" + members + "}]}"; }

// One object with a Recorder "rec" and a Linker whose fields are `fields`.
std::string WithLinkerFields(const std::string& fields) {
    return R"({"objects": [{"name": "X", "id": "x", "components": [{"type": "Recorder", "id": "rec"},
              {"type": "Linker", "id": "link", "fields": )" +
           fields + "}]}]}";
}

// The Linker's numbers field as `depth` lists, one in another; the file then
// nests 6 + depth lists and objects.
std::string NestedNumbers(const int depth) {
    // The six outer levels are the root object, the objects list, the object, the components list,
    // the Linker and its fields object. So 194 lists reach exactly 200 levels, which still parses,
    // and the complaint is then about the field: numbers[0] is a list and not an integer. With 195
    // the level is 201 and the nesting limit answers instead. Changing the layout of
    // WithLinkerFields changes the 6 and with it these cases. The depth has to be at least 1,
    // since 0 leaves "numbers" without a value, and a negative one would become a huge string
    // length.
    return WithLinkerFields(R"({"numbers": )" + std::string(depth, '[') + std::string(depth, ']') + "}");
}

// `depth` objects, one the value of the other's "a", then `rest`.
std::string NestedKeys(const int depth, const std::string& rest) {
    std::string text;
    for (int i = 0; i < depth; ++i) {
        // Opens one level per turn and leaves the value open for the next one: depth 2 with rest 1
        // gives {"a": {"a": 1}}. There are no lists and no template keys around it, so the first
        // object is the root and depth is the full nesting.
        text += R"({"a": )";
    }
    // The rest goes in as it is, so a rest that opens a list or object itself would nest deeper
    // than depth. With "1" and 200 objects the text is within the limit, and the message is about
    // the unknown key "a" at the top. With 201 it is the 201st object that is refused, at a path
    // of 200 keys: "a" and 199 times ".a".
    text += rest;
    for (int i = 0; i < depth; ++i) {
        text += "}";
    }
    return text;
}

// The text before x is 27 characters long, so x starts at column 28, and the columns in the
// messages count from there. For "-" the reader takes the minus at 28 and fails on the comma at
// 29. For "01" the 0 is a complete number and becomes position[0], so the 1 at column 29 is
// refused as position[1] with "expected ']'". In the same way "1.5.2" fails at its second point,
// in column 31.
std::string Position(const std::string& x) { return Object(R"("position": [)" + x + ", 0, 0]"); }
// The text brings its own quotes, so a case can leave them out or unbalanced. It starts at column
// 23, the first character inside the quotes is at 24, and a tab after one letter is at 25. A
// string that is cut short runs on into the closing brace added by Object: after a lone backslash
// that brace is read as the escaped character, which is why it shows up at the end of "last read".
std::string Name(const std::string& text) { return Object(R"("name": )" + text); }

std::string ErrorOf(const std::string& text) {
    try {
        // The path is the one that starts each message in kBadCases, so the two have to change
        // together. The template itself is thrown away, as just the exception is of interest here.
        hl::ReadTemplate("Prefabs/Bad.json", text, true);
    } catch (const hl::ContentError& error) {
        // The text is copied into the returned string while the exception still exists; handing on
        // the pointer from what() would leave it dangling once the handler ends. An exception of
        // another type is not caught and fails the test.
        return error.what();
    }
    // A text that loads by mistake gives this string, which matches no message in the table, so
    // the comparison fails and shows that nothing was thrown.
    return "no error";
}

std::string Repeat(const std::string& part, const int count) {
    // Builds the long paths of the nesting cases: "[0]" three times gives [0][0][0]. A count of
    // zero or less gives an empty string.
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += part;
    }
    return text;
}

// Starts with a space because it is put right after the colon that ends a path. It has to stay
// above kBadCases: both are built at program start in the order they are written, and the table
// joins this string into its messages, so below the table it would be read before it exists.
const std::string kTooDeep = " nested deeper than 200 lists and objects";

// One row of the table. To add one, choose the builder that puts the fault where it belongs and
// work out the path and column from that builder's fixed prefix. Bytes beyond ASCII are written in
// octal in the messages, as in \303( for the byte C3 and a bracket. An octal escape ends after
// three digits, while a hex escape goes on through any hex digits that follow it, so a letter from
// a to f after it would be swallowed.
struct BadCase {
    // Shown in the trace of a failed comparison and not used for anything else, so it should be
    // different for each row.
    const char* name;
    // A std::string and not a character pointer, because a text may hold a zero byte. The row with
    // a zero byte in a string gives the length 5 explicitly for that reason: without it the
    // literal would end at the zero, and the case would test an unclosed string instead.
    std::string text;
    // The whole of what() is compared, punctuation included. Syntax errors read "not valid JSON
    // at", the path, then text in the form of the JSON library's exceptions; at the root the "at"
    // and the path are left out. An index names the element being read, so a list cut before its
    // first element gives objects[0], and one left open after {} gives objects[1]. Paths in syntax
    // and nesting errors include "fields", as in components[1].fields.numbers, while errors about
    // a field's value leave it out, as in components[1].count.
    std::string message;
};

// Whatever is wrong with a file, its message names the same place in the
// same words.
const BadCase kBadCases[] = {
    // Not JSON.
    {"empty", "",
     "Prefabs/Bad.json: not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 1: syntax error "
     "while parsing value - unexpected end of input; expected '[', '{', or a literal"},
    {"only spaces", " \n\t ",
     "Prefabs/Bad.json: not valid JSON: [json.exception.parse_error.101] parse error at line 2, column 3: syntax error "
     "while parsing value - unexpected end of input; expected '[', '{', or a literal"},
    {"cut after a brace", "{",
     "Prefabs/Bad.json: not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 2: syntax error "
     "while parsing object key - unexpected end of input; expected string literal"},
    {"cut inside a list", R"({"objects": [)",
     "Prefabs/Bad.json: not valid JSON at objects[0]: [json.exception.parse_error.101] parse error at line 1, column "
     "14: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal"},
    {"cut inside a string", R"({"objects": [{"name": "Boa)",
     "Prefabs/Bad.json: not valid JSON at objects[0].name: [json.exception.parse_error.101] parse error at line 1, "
     "column 27: syntax error while parsing value - invalid string: missing closing quote; last read: '\"Boa'"},
    {"cut inside a number", R"({"objects": [{"position": [1.)",
     "Prefabs/Bad.json: not valid JSON at objects[0].position[0]: [json.exception.parse_error.101] parse error at line "
     "1, column 30: syntax error while parsing value - invalid number; expected digit after '.'; last read: '1.'"},
    {"list not closed", R"({"objects": [{}})",
     "Prefabs/Bad.json: not valid JSON at objects[1]: [json.exception.parse_error.101] parse error at line 1, column "
     "16: syntax error while parsing array - unexpected '}'; expected ']'"},
    {"text after the end", R"({"objects": [{}]} x)",
     "Prefabs/Bad.json: not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 19: syntax "
     "error while parsing value - invalid literal; last read: '\"objects\": [{}]} x'; expected end of input"},
    {"a second document", R"({"objects": [{}]}{})",
     "Prefabs/Bad.json: not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 18: syntax "
     "error while parsing value - unexpected '{'; expected end of input"},
    {"comma before the end of a list", R"({"objects": [{},]})",
     "Prefabs/Bad.json: not valid JSON at objects[1]: [json.exception.parse_error.101] parse error at line 1, column "
     "17: syntax error while parsing value - unexpected ']'; expected '[', '{', or a literal"},
    {"comma before the end of an object", R"({"objects": [{}],})",
     "Prefabs/Bad.json: not valid JSON at objects: [json.exception.parse_error.101] parse error at line 1, column 18: "
     "syntax error while parsing object key - unexpected '}'; expected string literal"},
    {"missing colon", R"({"objects" [{}]})",
     "Prefabs/Bad.json: not valid JSON at objects: [json.exception.parse_error.101] parse error at line 1, column 12: "
     "syntax error while parsing object separator - unexpected '['; expected ':'"},
    {"missing comma", R"({"objects": [{} {}]})",
     "Prefabs/Bad.json: not valid JSON at objects[1]: [json.exception.parse_error.101] parse error at line 1, column "
     "17: syntax error while parsing array - unexpected '{'; expected ']'"},
    {"key without quotes", R"({objects: [{}]})",
     "Prefabs/Bad.json: not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 2: syntax error "
     "while parsing object key - invalid literal; last read: '{o'; expected string literal"},
    {"single quotes", R"({'objects': [{}]})",
     "Prefabs/Bad.json: not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 2: syntax error "
     "while parsing object key - invalid literal; last read: '{''; expected string literal"},
    {"line comment", "{\"objects\": [{}]} // note",
     "Prefabs/Bad.json: not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 19: syntax "
     "error while parsing value - invalid literal; last read: '\"objects\": [{}]} /'; expected end of input"},
    {"block comment", "/* note */ {\"objects\": [{}]}",
     "Prefabs/Bad.json: not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 1: syntax error "
     "while parsing value - invalid literal; last read: '/'"},
    {"number as a key", R"({1: 2})",
     "Prefabs/Bad.json: not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 2: syntax error "
     "while parsing object key - unexpected number literal; expected string literal"},
    {"bad literal", Object(R"("active": tru)"),
     "Prefabs/Bad.json: not valid JSON at objects[0].active: [json.exception.parse_error.101] parse error at line 1, "
     "column 28: syntax error while parsing value - invalid literal; last read: '\"active\": tru}'"},
    {"capital literal", Object(R"("active": True)"),
     "Prefabs/Bad.json: not valid JSON at objects[0].active: [json.exception.parse_error.101] parse error at line 1, "
     "column 25: syntax error while parsing value - invalid literal; last read: '\"active\": T'"},
    {"literal too long", Object(R"("active": falsey)"),
     "Prefabs/Bad.json: not valid JSON at objects[0].active: [json.exception.parse_error.101] parse error at line 1, "
     "column 30: syntax error while parsing object - invalid literal; last read: '\"active\": falsey'; expected '}'"},
    {"null cut short", Object(R"("name": nul)"),
     "Prefabs/Bad.json: not valid JSON at objects[0].name: [json.exception.parse_error.101] parse error at line 1, "
     "column 26: syntax error while parsing value - invalid literal; last read: '\"name\": nul}'"},
    {"leading zero", Position("01"),
     "Prefabs/Bad.json: not valid JSON at objects[0].position[1]: [json.exception.parse_error.101] parse error at line "
     "1, column 29: syntax error while parsing array - unexpected number literal; expected ']'"},
    {"minus alone", Position("-"),
     "Prefabs/Bad.json: not valid JSON at objects[0].position[0]: [json.exception.parse_error.101] parse error at line "
     "1, column 29: syntax error while parsing value - invalid number; expected digit after '-'; last read: '-,'"},
    {"point without digits", Position("1."),
     "Prefabs/Bad.json: not valid JSON at objects[0].position[0]: [json.exception.parse_error.101] parse error at line "
     "1, column 30: syntax error while parsing value - invalid number; expected digit after '.'; last read: '1.,'"},
    {"point first", Position(".5"),
     "Prefabs/Bad.json: not valid JSON at objects[0].position[0]: [json.exception.parse_error.101] parse error at line "
     "1, column 28: syntax error while parsing value - invalid literal; last read: '\"position\": [.'"},
    {"exponent without digits", Position("1e"),
     "Prefabs/Bad.json: not valid JSON at objects[0].position[0]: [json.exception.parse_error.101] parse error at line "
     "1, column 30: syntax error while parsing value - invalid number; expected '+', '-', or digit after exponent; "
     "last read: '1e,'"},
    {"exponent sign without digits", Position("1e+"),
     "Prefabs/Bad.json: not valid JSON at objects[0].position[0]: [json.exception.parse_error.101] parse error at line "
     "1, column 31: syntax error while parsing value - invalid number; expected digit after exponent sign; last read: "
     "'1e+,'"},
    {"plus sign", Position("+1"),
     "Prefabs/Bad.json: not valid JSON at objects[0].position[0]: [json.exception.parse_error.101] parse error at line "
     "1, column 28: syntax error while parsing value - invalid literal; last read: '\"position\": [+'"},
    {"hexadecimal", Position("0x10"),
     "Prefabs/Bad.json: not valid JSON at objects[0].position[1]: [json.exception.parse_error.101] parse error at line "
     "1, column 29: syntax error while parsing array - invalid literal; last read: '0x'; expected ']'"},
    {"two points", Position("1.5.2"),
     "Prefabs/Bad.json: not valid JSON at objects[0].position[1]: [json.exception.parse_error.101] parse error at line "
     "1, column 31: syntax error while parsing array - invalid literal; last read: '1.5.'; expected ']'"},
    {"two minus signs", Position("--1"),
     "Prefabs/Bad.json: not valid JSON at objects[0].position[0]: [json.exception.parse_error.101] parse error at line "
     "1, column 29: syntax error while parsing value - invalid number; expected digit after '-'; last read: '--'"},
    {"minus letter", Position("-a"),
     "Prefabs/Bad.json: not valid JSON at objects[0].position[0]: [json.exception.parse_error.101] parse error at line "
     "1, column 29: syntax error while parsing value - invalid number; expected digit after '-'; last read: '-a'"},
    {"NaN", Position("NaN"),
     "Prefabs/Bad.json: not valid JSON at objects[0].position[0]: [json.exception.parse_error.101] parse error at line "
     "1, column 28: syntax error while parsing value - invalid literal; last read: '\"position\": [N'"},
    {"Infinity", Position("Infinity"),
     "Prefabs/Bad.json: not valid JSON at objects[0].position[0]: [json.exception.parse_error.101] parse error at line "
     "1, column 28: syntax error while parsing value - invalid literal; last read: '\"position\": [I'"},
    {"beyond a double", Position("1e400"),
     "Prefabs/Bad.json: not valid JSON at objects[0].position[0]: [json.exception.out_of_range.406] number overflow "
     "parsing '1e400'"},
    {"below a double", Position("-1e400"),
     "Prefabs/Bad.json: not valid JSON at objects[0].position[0]: [json.exception.out_of_range.406] number overflow "
     "parsing '-1e400'"},
    {"integer beyond a double", Position("1" + std::string(400, '0')),
     "Prefabs/Bad.json: not valid JSON at objects[0].position[0]: [json.exception.out_of_range.406] number overflow "
     "parsing '1" +
         std::string(400, '0') + "'"},
    {"tab in a string", Name("\"a\tb\""),
     "Prefabs/Bad.json: not valid JSON at objects[0].name: [json.exception.parse_error.101] parse error at line 1, "
     "column 25: syntax error while parsing value - invalid string: control character U+0009 (HT) must be escaped to "
     "\\u0009 or \\t; last read: '\"a<U+0009>'"},
    {"line break in a string", Name("\"a\nb\""),
     "Prefabs/Bad.json: not valid JSON at objects[0].name: [json.exception.parse_error.101] parse error at line 2, "
     "column 0: syntax error while parsing value - invalid string: control character U+000A (LF) must be escaped to "
     "\\u000A or \\n; last read: '\"a<U+000A>'"},
    {"control character in a string", Name("\"a\x01\""),
     "Prefabs/Bad.json: not valid JSON at objects[0].name: [json.exception.parse_error.101] parse error at line 1, "
     "column 25: syntax error while parsing value - invalid string: control character U+0001 (SOH) must be escaped to "
     "\\u0001; last read: '\"a<U+0001>'"},
    {"zero byte in a string", Name(std::string("\"a\0b\"", 5)),
     "Prefabs/Bad.json: not valid JSON at objects[0].name: [json.exception.parse_error.101] parse error at line 1, "
     "column 25: syntax error while parsing value - invalid string: control character U+0000 (NUL) must be escaped to "
     "\\u0000; last read: '\"a<U+0000>'"},
    {"unknown escape", Name(R"("\x")"),
     "Prefabs/Bad.json: not valid JSON at objects[0].name: [json.exception.parse_error.101] parse error at line 1, "
     "column 25: syntax error while parsing value - invalid string: forbidden character after backslash; last read: "
     "'\"\\x'"},
    {"short \\u", Name(R"("\u12")"),
     "Prefabs/Bad.json: not valid JSON at objects[0].name: [json.exception.parse_error.101] parse error at line 1, "
     "column 28: syntax error while parsing value - invalid string: '\\u' must be followed by 4 hex digits; last read: "
     "'\"\\u12\"'"},
    {"\\u with a letter", Name(R"("\u12G4")"),
     "Prefabs/Bad.json: not valid JSON at objects[0].name: [json.exception.parse_error.101] parse error at line 1, "
     "column 28: syntax error while parsing value - invalid string: '\\u' must be followed by 4 hex digits; last read: "
     "'\"\\u12G'"},
    {"escape cut short", Name(R"("\)"),
     "Prefabs/Bad.json: not valid JSON at objects[0].name: [json.exception.parse_error.101] parse error at line 1, "
     "column 25: syntax error while parsing value - invalid string: forbidden character after backslash; last read: "
     "'\"\\}'"},
    {"\\u cut short", Name(R"("\u00)"),
     "Prefabs/Bad.json: not valid JSON at objects[0].name: [json.exception.parse_error.101] parse error at line 1, "
     "column 28: syntax error while parsing value - invalid string: '\\u' must be followed by 4 hex digits; last read: "
     "'\"\\u00}'"},
    {"high surrogate alone", Name(R"("\uD83D")"),
     "Prefabs/Bad.json: not valid JSON at objects[0].name: [json.exception.parse_error.101] parse error at line 1, "
     "column 30: syntax error while parsing value - invalid string: surrogate U+D800..U+DBFF must be followed by "
     "U+DC00..U+DFFF; last read: '\"\\uD83D\"'"},
    {"high surrogate then a letter", Name(R"("\uD83D\u0041")"),
     "Prefabs/Bad.json: not valid JSON at objects[0].name: [json.exception.parse_error.101] parse error at line 1, "
     "column 35: syntax error while parsing value - invalid string: surrogate U+D800..U+DBFF must be followed by "
     "U+DC00..U+DFFF; last read: '\"\\uD83D\\u0041'"},
    {"high surrogate then text", Name(R"("\uD83Dabc")"),
     "Prefabs/Bad.json: not valid JSON at objects[0].name: [json.exception.parse_error.101] parse error at line 1, "
     "column 30: syntax error while parsing value - invalid string: surrogate U+D800..U+DBFF must be followed by "
     "U+DC00..U+DFFF; last read: '\"\\uD83Da'"},
    {"high surrogate then another escape", Name(R"("\uD83D\n")"),
     "Prefabs/Bad.json: not valid JSON at objects[0].name: [json.exception.parse_error.101] parse error at line 1, "
     "column 31: syntax error while parsing value - invalid string: surrogate U+D800..U+DBFF must be followed by "
     "U+DC00..U+DFFF; last read: '\"\\uD83D\\n'"},
    {"high surrogate then a short \\u", Name(R"("\uD83D\uDE")"),
     "Prefabs/Bad.json: not valid JSON at objects[0].name: [json.exception.parse_error.101] parse error at line 1, "
     "column 34: syntax error while parsing value - invalid string: '\\u' must be followed by 4 hex digits; last read: "
     "'\"\\uD83D\\uDE\"'"},
    {"low surrogate alone", Name(R"("\uDE00")"),
     "Prefabs/Bad.json: not valid JSON at objects[0].name: [json.exception.parse_error.101] parse error at line 1, "
     "column 29: syntax error while parsing value - invalid string: surrogate U+DC00..U+DFFF must follow "
     "U+D800..U+DBFF; last read: '\"\\uDE00'"},
    {"UTF-8 lead byte alone", Name("\"\xC3\""),
     "Prefabs/Bad.json: not valid JSON at objects[0].name: [json.exception.parse_error.101] parse error at line 1, "
     "column 25: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: '\"\303\"'"},
    {"UTF-8 lead byte then ASCII", Name("\"\xC3(\""),
     "Prefabs/Bad.json: not valid JSON at objects[0].name: [json.exception.parse_error.101] parse error at line 1, "
     "column 25: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: '\"\303('"},
    {"UTF-8 overlong two bytes", Name("\"\xC0\x80\""),
     "Prefabs/Bad.json: not valid JSON at objects[0].name: [json.exception.parse_error.101] parse error at line 1, "
     "column 24: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: '\"\300'"},
    {"UTF-8 overlong three bytes", Name("\"\xE0\x80\x80\""),
     "Prefabs/Bad.json: not valid JSON at objects[0].name: [json.exception.parse_error.101] parse error at line 1, "
     "column 25: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: '\"\340\200'"},
    {"UTF-8 surrogate", Name("\"\xED\xA0\x80\""),
     "Prefabs/Bad.json: not valid JSON at objects[0].name: [json.exception.parse_error.101] parse error at line 1, "
     "column 25: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: '\"\355\240'"},
    {"UTF-8 beyond U+10FFFF", Name("\"\xF4\x90\x80\x80\""),
     "Prefabs/Bad.json: not valid JSON at objects[0].name: [json.exception.parse_error.101] parse error at line 1, "
     "column 25: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: '\"\364\220'"},
    {"UTF-8 byte F5", Name("\"\xF5\x80\x80\x80\""),
     "Prefabs/Bad.json: not valid JSON at objects[0].name: [json.exception.parse_error.101] parse error at line 1, "
     "column 24: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: '\"\365'"},
    {"UTF-8 byte FF", Name("\"\xFF\""),
     "Prefabs/Bad.json: not valid JSON at objects[0].name: [json.exception.parse_error.101] parse error at line 1, "
     "column 24: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: '\"\377'"},
    {"UTF-8 continuation alone", Name("\"\x80\""),
     "Prefabs/Bad.json: not valid JSON at objects[0].name: [json.exception.parse_error.101] parse error at line 1, "
     "column 24: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: '\"\200'"},
    {"UTF-8 cut short", Name("\"\xE2\x82\""),
     "Prefabs/Bad.json: not valid JSON at objects[0].name: [json.exception.parse_error.101] parse error at line 1, "
     "column 26: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: '\"\342\202\"'"},
    {"UTF-8 fault in a key", "{\"obj\x80\": 1}",
     "Prefabs/Bad.json: not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 6: syntax error "
     "while parsing object key - invalid string: ill-formed UTF-8 byte; last read: '\"obj\200'; expected string "
     "literal"},
    {"high byte outside a string", "\xC3{}",
     "Prefabs/Bad.json: not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 1: syntax error "
     "while parsing value - invalid literal; last read: '\303'"},
    {"BOM cut after two bytes", "\xEF\xBB{\"objects\": [{}]}",
     "Prefabs/Bad.json: not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 3: syntax error "
     "while parsing value - invalid BOM; must be 0xEF 0xBB 0xBF if given; last read: '\357\273{'"},
    {"BOM cut after one byte", "\xEF{\"objects\": [{}]}",
     "Prefabs/Bad.json: not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 2: syntax error "
     "while parsing value - invalid BOM; must be 0xEF 0xBB 0xBF if given; last read: '\357{'"},
    {"BOM alone", "\xEF\xBB\xBF",
     "Prefabs/Bad.json: not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 4: syntax error "
     "while parsing value - unexpected end of input; expected '[', '{', or a literal"},
    // Nesting.
    {"lists 200 deep", NestedNumbers(194),
     "Prefabs/Bad.json: objects[0].components[1].numbers[0]: expected an integer"},
    {"lists 201 deep", NestedNumbers(195),
     "Prefabs/Bad.json: objects[0].components[1].fields.numbers" + Repeat("[0]", 193) + "[1]:" + kTooDeep},
    {"lists far too deep", NestedNumbers(5000),
     "Prefabs/Bad.json: objects[0].components[1].fields.numbers" + Repeat("[0]", 193) + "[1]:" + kTooDeep},
    {"objects 100 deep", NestedObjects(100),
     "Prefabs/Bad.json: objects[0]" + Repeat(".children[0]", 98) + ".children[1]:" + kTooDeep},
    {"keys 200 deep", NestedKeys(200, "1"), "Prefabs/Bad.json: a: unknown key"},
    {"keys 201 deep", NestedKeys(201, "1"), "Prefabs/Bad.json: a" + Repeat(".a", 199) + ":" + kTooDeep},
    {"too deep before bad JSON", std::string(201, '[') + "x",
     "Prefabs/Bad.json: " + Repeat("[0]", 199) + "[1]:" + kTooDeep},
    {"bad JSON before too deep", std::string(150, '[') + "x" + std::string(100, '['),
     "Prefabs/Bad.json: not valid JSON at " + Repeat("[0]", 150) +
         ": [json.exception.parse_error.101] parse error at line 1, column 151: syntax error while parsing value - "
         "invalid literal; last read: '" +
         std::string(150, '[') + "x'"},
    {"too deep after an earlier list", R"({"objects": [[1, 2], )" + std::string(199, '['),
     "Prefabs/Bad.json: objects[1]" + Repeat("[0]", 197) + "[1]:" + kTooDeep},
    // JSON, but not a template.
    {"root a list", "[]", "Prefabs/Bad.json: expected an object with \"objects\""},
    {"root a string", R"("objects")", "Prefabs/Bad.json: expected an object with \"objects\""},
    {"root null", "null", "Prefabs/Bad.json: expected an object with \"objects\""},
    {"objects an object", R"({"objects": {}})", "Prefabs/Bad.json: objects: expected a list of objects"},
    {"object a number", R"({"objects": [1]})", "Prefabs/Bad.json: objects[0]: expected an object"},
    {"unknown keys, the first in byte order", R"({"objects": [{"zeta": 1, "Zeta": 2, "alpha": 3}]})",
     "Prefabs/Bad.json: objects[0].Zeta: unknown key"},
    {"unknown top keys", R"({"objects": [{}], "b": 1, "a": 2})", "Prefabs/Bad.json: a: unknown key"},
    {"unknown component keys", Object(R"("components": [{"type": "Linker", "z": 1, "m": 2}])"),
     "Prefabs/Bad.json: objects[0].components[0].m: unknown key"},
    {"repeated key, the last one read", Object(R"("position": [1, 2, 3], "position": "far")"),
     "Prefabs/Bad.json: objects[0].position: expected a list of 3 numbers"},
    {"repeated unknown key", Object(R"("x": 1, "x": 2)"), "Prefabs/Bad.json: objects[0].x: unknown key"},
    {"escaped key", Object(R"("na\u006de": "A", "n\u0061me2": 1)"), "Prefabs/Bad.json: objects[0].name2: unknown key"},
    {"key beyond ASCII", Object(R"("caf\u00e9": 1, "cafe\u0301": 2)"),
     "Prefabs/Bad.json: objects[0].cafe\314\201: unknown key"},
    {"empty key", Object(R"("": 1)"), "Prefabs/Bad.json: objects[0].: unknown key"},
    {"empty top key", R"({"objects": [{}], "": 1})", "Prefabs/Bad.json: : unknown key"},
    {"empty component key", Object(R"("components": [{"type": "Linker", "": 1}])"),
     "Prefabs/Bad.json: objects[0].components[0].: unknown key"},
    {"repeated field, the last one read", WithLinkerFields(R"({"speed": 2, "speed": "fast"})"),
     "Prefabs/Bad.json: objects[0].components[1].speed: expected a number"},
    {"repeated fields object, the last one read",
     Object(R"("components": [{"type": "Linker", "fields": {}, "fields": 5}])"),
     "Prefabs/Bad.json: objects[0].components[0].fields: expected an object of fields"},
    {"components an object", Object(R"("components": {})"),
     "Prefabs/Bad.json: objects[0].components: expected a list of components"},
    {"component a number", Object(R"("components": [3])"),
     "Prefabs/Bad.json: objects[0].components[0]: expected a component"},
    {"fields a list", Object(R"("components": [{"type": "Linker", "fields": []}])"),
     "Prefabs/Bad.json: objects[0].components[0].fields: expected an object of fields"},
    {"type a number", Object(R"("components": [{"type": 5}])"),
     "Prefabs/Bad.json: objects[0].components[0].type: expected a string"},
    {"id a number", Object(R"("id": 5)"), "Prefabs/Bad.json: objects[0].id: expected a string"},
    {"enabled a number", Object(R"("components": [{"type": "Linker", "enabled": 1}])"),
     "Prefabs/Bad.json: objects[0].components[0].enabled: expected true or false"},
    {"template a number", Object(R"("template": 5)"), "Prefabs/Bad.json: objects[0].template: expected a string"},
    {"children an object", Object(R"("children": {})"),
     "Prefabs/Bad.json: objects[0].children: expected a list of objects"},
    {"int beyond an int", WithLinkerFields(R"({"count": 2147483648})"),
     "Prefabs/Bad.json: objects[0].components[1].count: integer out of range"},
    {"int below an int", WithLinkerFields(R"({"count": -2147483649})"),
     "Prefabs/Bad.json: objects[0].components[1].count: integer out of range"},
    {"int with a point", WithLinkerFields(R"({"count": 1.0})"),
     "Prefabs/Bad.json: objects[0].components[1].count: expected an integer"},
    {"int with an exponent", WithLinkerFields(R"({"count": 1e0})"),
     "Prefabs/Bad.json: objects[0].components[1].count: expected an integer"},
    {"int beyond 64 bits", WithLinkerFields(R"({"count": 18446744073709551616})"),
     "Prefabs/Bad.json: objects[0].components[1].count: expected an integer"},
    {"int below 64 bits", WithLinkerFields(R"({"count": -9223372036854775809})"),
     "Prefabs/Bad.json: objects[0].components[1].count: expected an integer"},
    {"float beyond a float", WithLinkerFields(R"({"speed": 3.5e38})"),
     "Prefabs/Bad.json: objects[0].components[1].speed: expected a finite number"},
    {"float a bool", WithLinkerFields(R"({"speed": true})"),
     "Prefabs/Bad.json: objects[0].components[1].speed: expected a number"},
    {"vector with a list in it", WithLinkerFields(R"({"offset": [1, [2], 3]})"),
     "Prefabs/Bad.json: objects[0].components[1].offset: expected a list of 3 numbers"},
    {"vec2 of three", WithLinkerFields(R"({"size": [1, 2, 3]})"),
     "Prefabs/Bad.json: objects[0].components[1].size: expected a list of 2 numbers"},
    {"colour channel above 1", WithLinkerFields(R"({"tint": [0, 0, 1.5]})"),
     "Prefabs/Bad.json: objects[0].components[1].tint: colour components go from 0 to 1 (write \"#RRGGBB\" for 0-255 "
     "values)"},
    {"colour not hexadecimal", WithLinkerFields(R"({"tint": "#GGGGGG"})"),
     "Prefabs/Bad.json: objects[0].components[1].tint: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\""},
    {"colour of one", WithLinkerFields(R"({"tint": [1]})"),
     "Prefabs/Bad.json: objects[0].components[1].tint: expected a colour [r, g, b] or [r, g, b, a] from 0 to 1, or "
     "\"#RRGGBB\""},
    {"colour an object", WithLinkerFields(R"({"tint": {}})"),
     "Prefabs/Bad.json: objects[0].components[1].tint: expected a colour [r, g, b] or [r, g, b, a] from 0 to 1, or "
     "\"#RRGGBB\""},
    {"zero quaternion", WithLinkerFields(R"({"turn": [0, 0, 0, 0]})"),
     "Prefabs/Bad.json: objects[0].components[1].turn: a quaternion cannot be zero"},
    {"rotation of two", WithLinkerFields(R"({"turn": [1, 2]})"),
     "Prefabs/Bad.json: objects[0].components[1].turn: expected Euler angles [x, y, z] in degrees or a quaternion [x, "
     "y, z, w]"},
    {"call a string", WithLinkerFields(R"({"onClick": "x"})"),
     "Prefabs/Bad.json: objects[0].components[1].onClick: expected a call { \"target\": id, \"method\": "
     "\"Type.Method\" }"},
    {"call with unknown keys", WithLinkerFields(R"({"onClick": {"target": "x", "zz": 1, "aa": 2}})"),
     "Prefabs/Bad.json: objects[0].components[1].onClick.aa: unknown key"},
    {"call without a method", WithLinkerFields(R"({"onClick": {"target": "x"}})"),
     "Prefabs/Bad.json: objects[0].components[1].onClick.method: expected a method name \"Type.Method\""},
    {"call method a number", WithLinkerFields(R"({"onClick": {"target": "x", "method": 1}})"),
     "Prefabs/Bad.json: objects[0].components[1].onClick.method: expected a method name \"Type.Method\""},
    {"call without a target", WithLinkerFields(R"({"onClick": {"method": "Clicker.Click"}})"),
     "Prefabs/Bad.json: objects[0].components[1].onClick.target: missing"},
    {"call target a number", WithLinkerFields(R"({"onClick": {"target": 1, "method": "Clicker.Click"}})"),
     "Prefabs/Bad.json: objects[0].components[1].onClick.target: expected the id of an object or component, or null"},
    {"enum a number", WithLinkerFields(R"({"hue": 2})"),
     "Prefabs/Bad.json: objects[0].components[1].hue: expected a value name of Hue"},
    {"enum unknown", WithLinkerFields(R"({"hue": "PINK"})"),
     "Prefabs/Bad.json: objects[0].components[1].hue: unknown value \"PINK\" of Hue"},
    {"list element", WithLinkerFields(R"({"numbers": [1, 2, "3"]})"),
     "Prefabs/Bad.json: objects[0].components[1].numbers[2]: expected an integer"},
    {"enum list element", WithLinkerFields(R"({"hues": ["RED", 1]})"),
     "Prefabs/Bad.json: objects[0].components[1].hues[1]: expected a value name of Hue"},
    {"reference list element", WithLinkerFields(R"({"recorders": ["rec", "link"]})"),
     "Prefabs/Bad.json: objects[0].components[1].recorders[1]: \"link\" is a Linker, not for Recorder"},
    {"reference a number", WithLinkerFields(R"({"target": 5})"),
     "Prefabs/Bad.json: objects[0].components[1].target: expected the id of an object or component, or null"},
    {"resource a number", WithLinkerFields(R"({"resource": 5})"),
     "Prefabs/Bad.json: objects[0].components[1].resource: expected a resource path"},
    {"unknown field after a good one", WithLinkerFields(R"({"speed": 1, "speeed": 2})"),
     "Prefabs/Bad.json: objects[0].components[1].speeed: unknown field"},
    {"duplicate id", R"({"objects": [{"id": "a", "children": [{"id": "b"}, {"id": "a"}]}]})",
     "Prefabs/Bad.json: objects[0].children[1].id: duplicate id \"a\""},
};

// Several rows fix which fault is told when a text has more than one. Between bad syntax and too
// much nesting, the one that comes first in the text wins: 201 open lists and then x give the
// nesting message, but 150 lists, x and 100 more lists give the syntax error at column 151.
// Unknown keys go by byte order and not by their place in the file, so "Zeta" is named before
// "alpha" and "zeta". For a repeated key it is the last value that is judged.
TEST_F(ContentJsonTest, BadFilesKeepTheirMessages) {
    // The rows on numbers separate two steps. 2147483648 is read as an integer but does not fit an
    // int, so the message is "integer out of range". 18446744073709551616 is beyond 64 bits and is
    // read as a floating-point number, so the same field answers "expected an integer", as it does
    // for 1.0 and 1e0. In a float field, 3.5e38 is fine as a double but beyond the largest float,
    // about 3.4028235e38, and is refused as not finite.
    for (const BadCase& c : kBadCases) {
        // The trace lives until the end of the loop body, so each failure carries the name of its
        // own row.
        SCOPED_TRACE(c.name);
        // EXPECT and not ASSERT, so one changed message does not hide the rows after it. That
        // helps when a wording used by many rows changes.
        EXPECT_EQ(ErrorOf(c.text), c.message);
    }
}

// The Linker of `WithLinkerFields(fields)`, read as Prefabs/Good.json.
hl::Ref<test::Linker> LinkerOf(const std::string& fields, std::shared_ptr<hl::Template>& keep) {
    // The template is stored in the caller's variable so that it outlives this function. Held in a
    // local, it could be destroyed on return, while the caller still reads fields through the
    // returned reference. For the same reason keep has to be declared before that reference and
    // stay in scope. Bad fields throw a ContentError here, which fails the calling test.
    keep = hl::ReadTemplate("Prefabs/Good.json", WithLinkerFields(fields), true);
    // Found by type, so the Recorder that stands first in the same object does not get in the way.
    return keep->GetRoot().GetComponent<test::Linker>();
}

// With == a lost minus sign would go unseen, since 0.0f equals -0.0f. Their bits are 0x00000000
// and 0x80000000.
std::uint32_t Bits(const float value) { return std::bit_cast<std::uint32_t>(value); }

// Numbers come out as the JSON library reads them, to the bit: the sign of a
// zero, rounding, integers beyond 64 bits, numbers below a double's least.
TEST_F(ContentJsonTest, NumbersReadToTheBit) {
    // Chosen at the edges. "-0" has no point or exponent, so the library reads it as the integer 0
    // and the sign is gone, while "-0.0" keeps it. 1e-45 rounds to the smallest float above zero,
    // 1e-50 is a nonzero double but a zero float, and 1e-400 is zero already as a double.
    // 3.4028234e38 is just within the range of a float. 9007199254740993 is one more than 2 to the
    // 53rd, the first integer a double cannot hold. 18446744073709551615 still fits 64 unsigned
    // bits; the next number does not.
    const char* const floats[] = {"0",
                                  "-0",
                                  "0.0",
                                  "-0.0",
                                  "1",
                                  "-1",
                                  "0.1",
                                  "1e-3",
                                  "1E+2",
                                  "2.5e-1",
                                  "-7.25E1",
                                  "3.4028234e38",
                                  "1.17549435e-38",
                                  "1e-45",
                                  "1e-50",
                                  "1e-400",
                                  "-1e-400",
                                  "4.9e-324",
                                  "2.2250738585072011e-308",
                                  "0.30000000000000004",
                                  "9007199254740993",
                                  "123456789012345678901234567890",
                                  "18446744073709551615",
                                  "18446744073709551616",
                                  "-9223372036854775808",
                                  "-9223372036854775809",
                                  "0.1e1",
                                  "100e-2",
                                  "1.00000000000000000000000000000000000000000001"};
    for (const char* text : floats) {
        SCOPED_TRACE(text);
        // Declared inside the loop, before the linker, so each number gets its own template, which
        // goes away after the reference into it.
        std::shared_ptr<hl::Template> keep;
        const auto linker = LinkerOf(std::string(R"({"speed": )") + text + "}", keep);
        // The expected value is rounded twice, from the text to a double and then to a float.
        // Going from the text straight to a float can give a different last bit for some numbers,
        // so the detour over double is part of what is checked. A bare number is a complete
        // document to the library, so no wrapping is needed on this side.
        const float expected = static_cast<float>(nlohmann::json::parse(text).get<double>());
        EXPECT_EQ(Bits(linker->speed), Bits(expected));
    }
    // The two ends of the int range have to load; one step further, 2147483648 and -2147483649 are
    // refused in kBadCases. The lowest value is written as a subtraction because 2147483648 does
    // not fit an int, and the minus sign is applied to the literal only afterwards. "-0" counts as
    // an integer and gives 0.
    const std::pair<const char*, int> ints[] = {
        {"0", 0}, {"-0", 0}, {"7", 7}, {"-7", -7}, {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}};
    for (const auto& [text, value] : ints) {
        SCOPED_TRACE(text);
        std::shared_ptr<hl::Template> keep;
        // The reference lives until the end of this statement and the template in keep even
        // longer, so the field can be read directly from the call.
        EXPECT_EQ(LinkerOf(std::string(R"({"count": )") + text + "}", keep)->count, value);
    }
}

// Strings come out as the JSON library reads them: escapes, \u sequences
// with their surrogate pairs, UTF-8 as it is.
TEST_F(ContentJsonTest, StringsReadAsWritten) {
    // The raw literals and the doubled backslashes leave the escapes for the JSON reader to
    // decode. A surrogate pair gives one character: D83D and DE00 make 0x10000 + 0x3D * 0x400 +
    // 0x200 = U+1F600. The pairs D800 DC00 and DBFF DFFF are the lowest and the highest, U+10000
    // and U+10FFFF. 0080, 07FF, 0800 and FFFF lie where the UTF-8 length changes: two bytes for
    // the first two, three for the others. The row of hex bytes gives characters of two, three and
    // four bytes unescaped, and 7F is a control character that JSON takes as it is.
    const std::string strings[] = {
        R"("")",
        R"("plain")",
        R"("a\"b\\c\/d\b\f\n\r\t")",
        R"("\u0041\u00e9\u20AC\uD83D\uDE00")",
        R"("\uDBFF\uDFFF \uD800\uDC00 \u0000 \u001f \u007F \u0080 \u07FF \u0800 \uFFFF")",
        "\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF\xEF\xBF\xBF\"",
        R"("before \n after")",
        "\"\xC3\xA9 then \\u00e9\"",
        "\"\x7F\"",
    };
    for (const std::string& text : strings) {
        SCOPED_TRACE(text);
        std::shared_ptr<hl::Template> keep;
        // The same quoted fragment goes to both readers, once as the value of "text" and once as a
        // document of its own, so no decoded string has to be written out by hand.
        EXPECT_EQ(LinkerOf(R"({"text": )" + text + "}", keep)->text, nlohmann::json::parse(text).get<std::string>());
    }
}

// What the JSON library let through before still loads: a repeated key
// takes its last value, a byte-order mark starts a file, a zero byte ends it.
TEST_F(ContentJsonTest, OddButValidFilesLoad) {
    const std::pair<std::string, std::string> files[] = {
        {Object(R"("name": "first", "name": "second")"), "second"},
        {Object(R"("name": 5, "name": "last")"), "last"},
        {"\xEF\xBB\xBF" + Object(R"("name": "marked")"), "marked"},
        {Object(R"("name": "ended")") + std::string(1, '\0') + "not read", "ended"},
        {" \r\n\t" + Object(R"("name" : "spaced" )") + "\n\n", "spaced"},
        {Object(R"("na\u006De": "escaped key")"), "escaped key"},
    };
    // The expected name is different in each row, so it also serves as the trace.
    for (const auto& [text, name] : files) {
        SCOPED_TRACE(name);
        // No variable is needed to keep the template here: the temporary pointer lives until the
        // comparison is done. Keeping a reference from GetRoot beyond this statement would need
        // the template to be stored first, as LinkerOf does.
        EXPECT_EQ(hl::ReadTemplate("Prefabs/Good.json", text, true)->GetRoot().GetName(), name);
    }
}

}  // namespace
