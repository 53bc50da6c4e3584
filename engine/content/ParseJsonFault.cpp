/*
 * Parses refused content a second time, with the JSON library, to find out why and where it fails.
 * The library's parser reports each value, key and bracket to PathKeepingReader, which passes it
 * on to the library's own document builder and notes it in ParsePath. When an exception ends the
 * parse, ParsePath still holds the levels open at that moment, and ThrowJsonFault turns them into
 * the field named in the message.
 */
#include "engine/content/ParseJsonFault.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/ContentError.h"
#include "engine/content/ParseJson.h"

namespace hl {

namespace {

using nlohmann::json;

// Thrown from the parser when the content nests deeper than kMaxJsonNesting.
struct TooDeep {};

// Where the parser is: one entry per open object or array.
class ParsePath {
public:
    // With the limit at 200, the 200th open level is still accepted and the 201st throws. The
    // index starts at -1 so that the first element counted becomes 0.
    void Open(const bool isArray) {
        CountElement();
        if (_open.size() == kMaxJsonNesting) {
            throw TooDeep{};
        }
        _open.push_back({isArray, "", -1});
    }
    void Key(const std::string& key) { _open.back().key = key; }
    void Value() { CountElement(); }
    void Close() { _open.pop_back(); }

    // The field whose value is being read.
    std::string Current() const {
        std::string path;
        // In {"objects": [{}, {}, {"size": the third object has already raised the array's index
        // to 2, so the path is objects[2].size. In [1, 2, followed by a bad token, the two values
        // read leave the index at 1, and the innermost array adds one to give [2].
        for (std::size_t i = 0; i < _open.size(); ++i) {
            const Level& level = _open[i];
            if (level.isArray) {
                // The innermost array is reading its next element.
                const long index = i + 1 == _open.size() ? level.index + 1 : level.index;
                path += "[" + std::to_string(index) + "]";
            } else if (!level.key.empty()) {
                // An object whose first key has not been read yet adds nothing, so a fault there
                // is reported at the object itself.
                path += (path.empty() ? "" : ".") + level.key;
            }
        }
        return path;
    }

private:
    struct Level {
        bool isArray;
        std::string key;
        long index;  // of the last element begun, in an array
    };

    // Runs before a nested list or object is pushed, while its parent is still on top, and after a
    // plain value is read. Inside an object it does nothing, since the key marks the place.
    void CountElement() {
        if (!_open.empty() && _open.back().isArray) {
            ++_open.back().index;
        }
    }

    std::vector<Level> _open;
};

// Builds the document as the parser reads it, and keeps the field path.
class PathKeepingReader {
public:
    // The true makes the builder throw on a parse error instead of returning false; ThrowJsonFault
    // relies on this, as it ignores the result of sax_parse.
    PathKeepingReader(json& root, ParsePath& path) : _build(root, true), _path(path) {}

    bool null() { return Value(_build.null()); }
    bool boolean(const bool value) { return Value(_build.boolean(value)); }
    bool number_integer(const json::number_integer_t value) { return Value(_build.number_integer(value)); }
    bool number_unsigned(const json::number_unsigned_t value) { return Value(_build.number_unsigned(value)); }
    bool number_float(const json::number_float_t value, const std::string& text) {
        return Value(_build.number_float(value, text));
    }
    bool string(std::string& value) { return Value(_build.string(value)); }
    bool binary(json::binary_t& value) { return Value(_build.binary(value)); }
    bool start_object(const std::size_t count) {
        _path.Open(false);
        return _build.start_object(count);
    }
    bool key(std::string& key) {
        const bool read = _build.key(key);
        _path.Key(key);
        return read;
    }
    bool end_object() {
        _path.Close();
        return _build.end_object();
    }
    bool start_array(const std::size_t count) {
        _path.Open(true);
        return _build.start_array(count);
    }
    bool end_array() {
        _path.Close();
        return _build.end_array();
    }
    bool parse_error(const std::size_t position, const std::string& token, const nlohmann::detail::exception& error) {
        return _build.parse_error(position, token, error);
    }

private:
    bool Value(const bool read) {
        _path.Value();
        return read;
    }

    nlohmann::detail::json_sax_dom_parser<json> _build;
    ParsePath& _path;
};

}  // namespace

void ThrowJsonFault(const std::string& label, const std::string& text) {
    // Declared outside the try block so that the handlers can still read it after the reader is
    // gone.
    ParsePath path;
    try {
        // Only gives the builder somewhere to write; it is dropped whether or not the parse
        // succeeds.
        json document;
        PathKeepingReader reader(document, path);
        json::sax_parse(text, &reader);
    } catch (const json::exception& error) {
        const std::string field = path.Current();
        throw ContentError(label + ": not valid JSON" + (field.empty() ? "" : " at " + field) + ": " + error.what());
    } catch (const TooDeep&) {
        throw ContentError(label + ": " + path.Current() + ": nested deeper than " + std::to_string(kMaxJsonNesting) +
                           " lists and objects");
    }
}

}  // namespace hl
