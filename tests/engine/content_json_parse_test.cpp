/*
 * Holds the engine's JSON reader to nlohmann::json, which serves as the reference for what is
 * accepted and which values come out. Each text goes to ExpectAsTheLibraryReads, which parses it
 * with both and, when both accept, walks the two trees together with Same. The texts are one
 * sample, its one-byte edits and prefixes, and one large document. A mismatch is recorded as a
 * failure that does not stop the run, with the text made readable by Printable.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/ContentError.h"
#include "engine/content/ParseJson.h"

namespace {

using Kind = hl::JsonValue::Kind;

// Bytes that JSON gives a meaning to, and some that it refuses: the bounds
// of the UTF-8 ranges the JSON library takes among them.
const std::string kMutations =
    std::string("\"\\{}[],:0-.eE+u D8 \x01\x1f\x7f\x80\x8f\x90\x9f\xa0\xbf\xc0\xc1\xc2\xdf\xe0\xed\xf0\xf4\xf5\xef") +
    '\0';

// A text that gives every kind of value, the odd ones too.
const std::string kSample = R"({"numbers": [0, 1, -2, 3.5, -0, -0.0, 1e10, 1E-5, 2.5e+3, 18446744073709551615,
  18446744073709551616, -9223372036854775808, -9223372036854775809, 0.1, 1e-400],
 "strings": ["", "plain", "esc \" \\ \/ \b \f \n \r \t", "\u0041\u00e9\uD83D\uDE00", "é€😀", "\u0000"],
 "objects": {"k": true, "k": false, "n": null, "": {}, "\u006b2": [[], {}, [[]]]}})";

std::string Printable(const std::string& text) {
    std::string shown;
    for (const char c : text) {
        // Without the cast a byte such as 0x80 would be negative where char is signed, and %02X
        // would print it as FFFFFF80 instead of 80.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        } else {
            shown += c;
        }
    }
    return shown;
}

// Whether `value` is what the JSON library read: the same kind of number
// and the same bits, the same text, a repeated key with its last value.
bool Same(const hl::JsonValue& value, const nlohmann::json& expected) {
    switch (expected.type()) {
    case nlohmann::json::value_t::null: return value.IsNull();
    case nlohmann::json::value_t::boolean: return value.IsBool() && value.GetBool() == expected.get<bool>();
    case nlohmann::json::value_t::number_integer:
        return value.GetKind() == Kind::Integer && value.GetInteger() == expected.get<long long>();
    case nlohmann::json::value_t::number_unsigned:
        return value.GetKind() == Kind::Unsigned && value.GetUnsigned() == expected.get<unsigned long long>();
    case nlohmann::json::value_t::number_float:
        // Comparing with == would take 0.0 and -0.0 for equal; the bit patterns tell them apart,
        // and also show a last digit rounded differently.
        return value.GetKind() == Kind::Float &&
               std::bit_cast<std::uint64_t>(value.GetNumber()) == std::bit_cast<std::uint64_t>(expected.get<double>());
    case nlohmann::json::value_t::string: return value.IsString() && value.GetText() == expected.get<std::string>();
    case nlohmann::json::value_t::array:
        if (!value.IsArray() || value.Size() != expected.size()) {
            return false;
        }
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if (!Same(value[i], expected[i])) {
                return false;
            }
        }
        return true;
    case nlohmann::json::value_t::object:
        if (!value.IsObject()) {
            return false;
        }
        // Checks both directions: first that no key is extra, then that each expected key is found
        // with the right value. Sizes are not compared, so it does not matter whether Members
        // lists a repeated key once or twice. For the sample's two "k" members the library keeps
        // false, so Find has to give false.
        for (const hl::JsonMember& member : value.Members()) {
            if (!expected.contains(std::string(member.key))) {
                return false;
            }
        }
        for (const auto& item : expected.items()) {
            const hl::JsonValue* found = value.Find(item.key());
            if (found == nullptr || !Same(*found, item.value())) {
                return false;
            }
        }
        return true;
    default: return false;
    }
}

// Parses `text` both ways: both refuse it, or both read the same values.
void ExpectAsTheLibraryReads(const std::string& text) {
    bool taken = true;
    nlohmann::json expected;
    try {
        expected = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {
        // The caught type is the base of the library's parse_error and out_of_range, so an
        // overflowing number counts as refused too: an 8 put into 1e10 gives 1e810.
        taken = false;
    }
    try {
        const hl::JsonDocument document = hl::ParseContentJson("Mutant.json", text);
        if (!taken) {
            ADD_FAILURE() << "read what the library refuses: " << Printable(text);
        } else if (!Same(document.Root(), expected)) {
            ADD_FAILURE() << "read otherwise than the library: " << Printable(text);
        }
    } catch (const hl::ContentError& error) {
        if (taken) {
            ADD_FAILURE() << "refused what the library reads: " << Printable(text) << "\n" << error.what();
        }
    }
}

TEST(ContentJsonParse, TheSampleAndEveryByteChangeOfItReadAsTheLibraryReadsThem) {
    ExpectAsTheLibraryReads(kSample);
    // The bound is included on purpose: at i == size() the prefix is the whole text and the
    // insertion appends, while deletion and replacement have no byte to act on and are skipped.
    for (std::size_t i = 0; i <= kSample.size(); ++i) {
        ExpectAsTheLibraryReads(kSample.substr(0, i));
        if (i < kSample.size()) {
            ExpectAsTheLibraryReads(kSample.substr(0, i) + kSample.substr(i + 1));
        }
        for (const char c : kMutations) {
            ExpectAsTheLibraryReads(kSample.substr(0, i) + c + kSample.substr(i));
            if (i < kSample.size()) {
                std::string changed = kSample;
                changed[i] = c;
                ExpectAsTheLibraryReads(changed);
            }
        }
    }
}

// More values, members and decoded text than one block of the document's
// storage holds.
TEST(ContentJsonParse, BigDocumentsReadWhole) {
    std::string text = "[";
    for (int i = 0; i < 3000; ++i) {
        text += (i == 0 ? "" : ",") + std::string(R"({"k\u00e9y)") + std::to_string(i) + R"(": [)" + std::to_string(i) +
                R"(, "v\n)" + std::string(static_cast<std::size_t>(i % 7), 'x') + R"("]})";
    }
    text += R"(, ")" + std::string(5000, 'y') + R"(\t"])";
    ExpectAsTheLibraryReads(text);
}

}  // namespace
