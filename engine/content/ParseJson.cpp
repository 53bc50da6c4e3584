#include "engine/content/ParseJson.h"

#include <vector>

#include "engine/content/ContentError.h"

namespace hl {

namespace {

using nlohmann::json;

// Deeper content is refused before anything reads it: every reader of
// content may then walk it by recursion.
constexpr std::size_t kMaxNesting = 200;

// Thrown from the parser when the content nests deeper than kMaxNesting.
struct TooDeep {};

// Where the parser is: one entry per open object or array.
class FieldPath {
public:
    bool Follow(const json::parse_event_t event, const json& parsed) {
        switch (event) {
        case json::parse_event_t::object_start:
        case json::parse_event_t::array_start:
            CountElement();
            if (_open.size() == kMaxNesting) {
                throw TooDeep{};
            }
            _open.push_back({event == json::parse_event_t::array_start, "", -1});
            break;
        case json::parse_event_t::key: _open.back().key = parsed.get<std::string>(); break;
        case json::parse_event_t::value: CountElement(); break;
        case json::parse_event_t::object_end:
        case json::parse_event_t::array_end: _open.pop_back(); break;
        }
        return true;
    }

    // The field whose value is being read.
    std::string Current() const {
        std::string path;
        for (std::size_t i = 0; i < _open.size(); ++i) {
            const Level& level = _open[i];
            if (level.isArray) {
                // The innermost array is reading its next element.
                const long index = i + 1 == _open.size() ? level.index + 1 : level.index;
                path += "[" + std::to_string(index) + "]";
            } else if (!level.key.empty()) {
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

    void CountElement() {
        if (!_open.empty() && _open.back().isArray) {
            ++_open.back().index;
        }
    }

    std::vector<Level> _open;
};

}  // namespace

json ParseContentJson(const std::string& label, const std::string& text) {
    FieldPath path;
    try {
        return json::parse(text, [&path](const int, const json::parse_event_t event, json& parsed) {
            return path.Follow(event, parsed);
        });
    } catch (const json::exception& error) {
        const std::string field = path.Current();
        throw ContentError(label + ": not valid JSON" + (field.empty() ? "" : " at " + field) + ": " + error.what());
    } catch (const TooDeep&) {
        throw ContentError(label + ": " + path.Current() + ": nested deeper than " + std::to_string(kMaxNesting) +
                           " lists and objects");
    }
}

}  // namespace hl
