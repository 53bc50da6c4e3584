#pragma once

#include "Rules/Layout.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace layoutcheck {

using namespace huelink;

// The authored text form of a step layout, one statement a line, '#' starts a comment:
//
//   linkgroup NAME [hidden] [unlocks NAME ...]
//   group NAME row|column TILES at X Y [turned] [reverse TILE ...]
//   link GROUP.TILE GROUP.TILE
//
// Link groups, tile groups and links keep the order of the file. A group or link belongs to the
// link group above it; a link joins tile groups defined before it in that link group. Unlock
// lists name link groups of the same file, also ones defined further down.

struct ParseError {
    std::string source;
    int line = 0;  // 0 for problems of the whole file
    std::string message;

    std::string Text() const;  // "source:line: message"
};

struct LayoutParse {
    rules::StepLayout layout;
    std::vector<ParseError> errors;

    bool Ok() const { return errors.empty(); }
};

LayoutParse ParseLayout(std::string_view text, const std::string& source);

// Reads and parses a file; a missing or unreadable file is an error naming it.
LayoutParse LoadLayoutFile(const std::filesystem::path& path);

}  // namespace layoutcheck
