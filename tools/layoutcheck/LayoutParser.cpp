/*
 * Reads the text form of a step layout into a StepLayout, one statement per line. Run cuts the
 * text into lines and words and hands each statement to the method for its keyword; group and link
 * statements add to the link group opened last, so their order in the text matters. Unlock names
 * are resolved after the last line because they may point forwards. An error does not stop the
 * reading, so one run can report several, and the rules' own validation runs only on a layout read
 * without any.
 */
#include "LayoutParser.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

namespace layoutcheck {

using namespace huelink;

std::string ParseError::Text() const {
    if (line > 0) {
        return source + ":" + std::to_string(line) + ": " + message;
    }
    return source + ": " + message;
}

namespace {

std::vector<std::string> SplitWords(std::string_view line) {
    // Cut before splitting, so '#' starts a comment even inside a word: "link a.0 b.1#x" leaves
    // "b.1" as the last word.
    const size_t comment = line.find('#');
    if (comment != std::string_view::npos) {
        line = line.substr(0, comment);
    }
    std::vector<std::string> words;
    std::string current;
    for (const char c : line) {
        // '\r' counts as a blank so that lines ending in "\r\n" do not carry it into their last
        // word.
        if (c == ' ' || c == '\t' || c == '\r') {
            if (!current.empty()) {
                words.push_back(current);
                current.clear();
            }
        } else {
            current += c;
        }
    }
    if (!current.empty()) {
        words.push_back(current);
    }
    return words;
}

// Since a name holds no dot, a reference such as "a.2" can be split at its first one. The casts
// are needed because the ctype functions are undefined for negative char values.
bool IsName(const std::string& word) {
    if (word.empty() || !(std::isalpha(static_cast<unsigned char>(word[0])) || word[0] == '_')) {
        return false;
    }
    for (const char c : word) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) {
            return false;
        }
    }
    return true;
}

// Takes the word only as a whole: "3x" and "+3" fail. `value` may already be changed by then ("3x"
// leaves 3), so use it only after true.
bool ReadInt(const std::string& word, int& value) {
    const char* begin = word.data();
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    return ec == std::errc() && ptr == end;
}

// An unlock by name, kept with its line until the whole text is read, so that an unknown name can
// still be reported where it stands.
struct PendingUnlock {
    int linkGroup;
    std::string name;
    int line;
};

// Holds the state of one reading. Run adds to _result and _pendingUnlocks without clearing them,
// so each text needs a Parser of its own.
class Parser {
public:
    explicit Parser(const std::string& source) { _result.layout.source = source; }

    LayoutParse Run(const std::string_view text) {
        int lineNumber = 0;
        size_t pos = 0;
        // `<=` makes empty text, or the rest after a final newline, count as one blank line. For
        // "a\nb" (size 3) the lines start at 0 and 2, and pos = 4 ends the loop.
        while (pos <= text.size()) {
            size_t end = text.find('\n', pos);
            if (end == std::string_view::npos) {
                end = text.size();
            }
            ++lineNumber;
            ParseLine(SplitWords(text.substr(pos, end - pos)), lineNumber);
            pos = end + 1;
        }
        ResolveUnlocks();
        if (_result.errors.empty()) {
            for (const rules::LayoutProblem& problem : rules::ValidateLayout(_result.layout)) {
                Error(problem.line, problem.message);
            }
        }
        return _result;
    }

private:
    void Error(const int line, const std::string& message) {
        _result.errors.push_back({_result.layout.source, line, message});
    }

    // The pointer goes into a vector, so it holds only until the next link group is added. Null
    // before the first linkgroup statement.
    rules::LayoutLinkGroup* Current() {
        return _result.layout.linkGroups.empty() ? nullptr : &_result.layout.linkGroups.back();
    }

    void ParseLine(const std::vector<std::string>& words, const int line) {
        if (words.empty()) {
            return;
        }
        const std::string& keyword = words[0];
        if (keyword == "linkgroup") {
            ParseLinkGroup(words, line);
        } else if (keyword == "group") {
            ParseTileGroup(words, line);
        } else if (keyword == "link") {
            ParseLink(words, line);
        } else {
            Error(line, "unknown statement '" + keyword + "' (expected linkgroup, group or link)");
        }
    }

    void ParseLinkGroup(const std::vector<std::string>& words, const int line) {
        if (words.size() < 2 || !IsName(words[1])) {
            Error(line, "linkgroup needs a name");
            return;
        }
        rules::LayoutLinkGroup linkGroup;
        linkGroup.name = words[1];
        linkGroup.sourceLine = line;
        const int index = static_cast<int>(_result.layout.linkGroups.size());
        bool readingUnlocks = false;
        bool anyUnlock = false;
        for (size_t i = 2; i < words.size(); ++i) {
            const std::string& word = words[i];
            // Both words are keywords only before the list of unlocks. Inside it they are plain
            // names, so "linkgroup a unlocks hidden" refers to a link group called hidden.
            if (word == "hidden" && !readingUnlocks) {
                linkGroup.isHidden = true;
            } else if (word == "unlocks" && !readingUnlocks) {
                readingUnlocks = true;
            } else if (readingUnlocks && IsName(word)) {
                _pendingUnlocks.push_back({index, word, line});
                anyUnlock = true;
            } else {
                Error(line, "unexpected '" + word + "' in linkgroup (expected hidden or unlocks NAME ...)");
                return;
            }
        }
        // Reported without leaving: the link group is still added, so the groups and links below
        // it do not fall into the one before.
        if (readingUnlocks && !anyUnlock) {
            Error(line, "unlocks needs at least one link group name");
        }
        _result.layout.linkGroups.push_back(linkGroup);
    }

    void ParseTileGroup(const std::vector<std::string>& words, const int line) {
        rules::LayoutLinkGroup* linkGroup = Current();
        if (linkGroup == nullptr) {
            Error(line, "group before any linkgroup");
            return;
        }
        // The size test comes first, since the fixed words up to index 6 are read without further
        // tests: "group a row 3 at 2 0" has exactly 7. Options follow from index 7.
        if (words.size() < 7 || words[4] != "at") {
            Error(line, "group needs: group NAME row|column TILES at X Y");
            return;
        }
        rules::LayoutTileGroup group;
        group.sourceLine = line;
        if (!IsName(words[1])) {
            Error(line, "bad tile group name '" + words[1] + "'");
            return;
        }
        group.name = words[1];
        if (words[2] == "row") {
            group.orientation = OrientationType::ROW;
        } else if (words[2] == "column") {
            group.orientation = OrientationType::COLUMN;
        } else {
            Error(line, "orientation must be row or column, not '" + words[2] + "'");
            return;
        }
        int count = 0;
        if (!ReadInt(words[3], count) || count < 1 || count > 3) {
            Error(line, "tile count must be 1, 2 or 3, not '" + words[3] + "'");
            return;
        }
        // Sized before the options are read, as "reverse" marks tiles by index.
        group.tiles.resize(static_cast<size_t>(count));
        if (!ReadInt(words[5], group.position.x) || !ReadInt(words[6], group.position.y) || group.position.x < 0 ||
            group.position.y < 0) {
            Error(line, "position must be two whole numbers of 0 or more, not '" + words[5] + " " + words[6] + "'");
            return;
        }
        bool readingReverse = false;
        bool anyReverse = false;
        // "reverse" takes the tile numbers after it until "turned" or the end: for 3 tiles,
        // "reverse 0 2 turned" marks the first and last tile, while "reverse 3" is an error.
        for (size_t i = 7; i < words.size(); ++i) {
            const std::string& word = words[i];
            int tile = 0;
            if (word == "turned") {
                group.isTurned = true;
                readingReverse = false;
            } else if (word == "reverse") {
                readingReverse = true;
            } else if (readingReverse && ReadInt(word, tile)) {
                if (tile < 0 || tile >= count) {
                    Error(line, "reverse names tile " + word + " of a group of " + std::to_string(count) + " tiles");
                    return;
                }
                group.tiles[static_cast<size_t>(tile)].isReverseLink = true;
                anyReverse = true;
            } else {
                Error(line, "unexpected '" + word + "' in group (expected turned or reverse TILE ...)");
                return;
            }
        }
        if (words.size() > 7 && words.back() == "reverse" && !anyReverse) {
            Error(line, "reverse needs at least one tile index");
            return;
        }
        linkGroup->tileGroups.push_back(group);
    }

    // "a.2" -> tile group index inside the current link group and tile index.
    bool ReadTileRef(const rules::LayoutLinkGroup& linkGroup, const std::string& word, const int line, int& group,
                     int& tile) {
        // "a.2" gives the name "a" and tile 2; "a.2.1" fails because "2.1" is not a whole number.
        const size_t dot = word.find('.');
        if (dot == std::string::npos) {
            Error(line, "tile reference '" + word + "' must be GROUP.TILE");
            return false;
        }
        const std::string name = word.substr(0, dot);
        if (!ReadInt(word.substr(dot + 1), tile)) {
            Error(line, "tile reference '" + word + "' must end in a tile index");
            return false;
        }
        for (size_t i = 0; i < linkGroup.tileGroups.size(); ++i) {
            const rules::LayoutTileGroup& candidate = linkGroup.tileGroups[i];
            if (candidate.name == name) {
                if (tile < 0 || tile >= static_cast<int>(candidate.tiles.size())) {
                    Error(line, "tile group '" + name + "' has no tile " + std::to_string(tile));
                    return false;
                }
                group = static_cast<int>(i);
                return true;
            }
        }
        // Reached only when the current link group has no such name. The search through the others
        // just picks the clearer message; the result is false either way.
        for (const rules::LayoutLinkGroup& other : _result.layout.linkGroups) {
            for (const rules::LayoutTileGroup& candidate : other.tileGroups) {
                if (candidate.name == name) {
                    Error(line, "tile group '" + name + "' belongs to link group '" + other.name +
                                    "'; a link stays inside its link group '" + linkGroup.name + "'");
                    return false;
                }
            }
        }
        Error(line, "unknown tile group '" + name + "' (define it above the link, in the same link group)");
        return false;
    }

    void ParseLink(const std::vector<std::string>& words, const int line) {
        rules::LayoutLinkGroup* linkGroup = Current();
        if (linkGroup == nullptr) {
            Error(line, "link before any linkgroup");
            return;
        }
        if (words.size() != 3) {
            Error(line, "link needs two tile references: link GROUP.TILE GROUP.TILE");
            return;
        }
        rules::LayoutLink link;
        link.sourceLine = line;
        // `||` stops at the first bad reference, so a link line gives one error at most.
        if (!ReadTileRef(*linkGroup, words[1], line, link.tileGroup1, link.tile1) ||
            !ReadTileRef(*linkGroup, words[2], line, link.tileGroup2, link.tile2)) {
            return;
        }
        linkGroup->links.push_back(link);
    }

    // Turns the names into indices of link groups. When two share a name, the first one is taken;
    // a name without a match gives an error on the line of its statement.
    void ResolveUnlocks() {
        std::vector<rules::LayoutLinkGroup>& linkGroups = _result.layout.linkGroups;
        for (const PendingUnlock& pending : _pendingUnlocks) {
            int found = -1;
            for (size_t i = 0; i < linkGroups.size(); ++i) {
                if (linkGroups[i].name == pending.name) {
                    found = static_cast<int>(i);
                    break;
                }
            }
            if (found < 0) {
                Error(pending.line, "unlocks unknown link group '" + pending.name + "'");
                continue;
            }
            linkGroups[static_cast<size_t>(pending.linkGroup)].unlocks.push_back(found);
        }
    }

    LayoutParse _result;
    std::vector<PendingUnlock> _pendingUnlocks;
};

}  // namespace

LayoutParse ParseLayout(const std::string_view text, const std::string& source) {
    Parser parser(source);
    return parser.Run(text);
}

LayoutParse LoadLayoutFile(const std::filesystem::path& path) {
    // Binary mode hands the parser the file's bytes unchanged, line ends included.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        LayoutParse result;
        result.layout.source = path.string();
        result.errors.push_back({path.string(), 0, "cannot read the file"});
        return result;
    }
    std::ostringstream buffer;
    buffer << file.rdbuf();
    return ParseLayout(buffer.str(), path.string());
}

}  // namespace layoutcheck
