#pragma once

#include <span>
#include <string>

namespace layoutcheck {

// The level design that goes with one layout folder: the queue of block groups that the deck
// deals through all of the level's steps.
struct DesignEntry {
    int folder;
    int loopLevel;
    const char* pass;
    int stepCount;
    int groupCount;
    const char* queue;  // four-letter groups separated by blanks, first dealt first
};

// The entry of a layout folder, or null.
const DesignEntry* FindDesign(int folder);

// The folders that the table's designs play, as words: "1 to 24".
std::string FolderRange();

// The folder that `text` names, written as a plain decimal number with an
// entry in the table; 0 for anything else.
int FolderNamed(const std::string& text);

std::span<const DesignEntry> AllDesigns();

}  // namespace layoutcheck
