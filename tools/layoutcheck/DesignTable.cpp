/*
 * Turns the game's compiled-in level designs into a list sorted by folder and answers lookups on
 * it. The list is built once, on the first lookup, and then lives unchanged to the end of the
 * program, so the pointers and spans handed out stay valid.
 */
#include "DesignTable.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "Utils/LevelDesignTable.h"

namespace layoutcheck {

using namespace huelink;

namespace {

const char* PassName(const DesignPass pass) {
    switch (pass) {
    case DesignPass::FIRST_PASS: return "first pass";
    case DesignPass::LATER_PASSES: return "later passes";
    case DesignPass::EVERY_PASS: return "every pass";
    }
    return "";
}

// The game's compiled-in designs, one entry per layout folder.
struct Designs {
    std::vector<std::string> queues;
    std::vector<DesignEntry> entries;

    Designs() {
        const auto all = LevelDesignTable::All();
        queues.reserve(all.size());
        for (const LevelDesign& design : all) {
            queues.emplace_back(design.queue);
        }
        // Runs only after the first loop has added all strings: the entries keep raw c_str()
        // pointers, which growth of `queues` could leave dangling.
        for (std::size_t i = 0; i < all.size(); ++i) {
            const LevelDesign& design = all[i];
            entries.push_back({design.layoutFolder, design.loopLevel, PassName(design.pass), design.steps,
                               design.groupCount, queues[i].c_str()});
        }
        std::sort(entries.begin(), entries.end(),
                  [](const DesignEntry& a, const DesignEntry& b) { return a.folder < b.folder; });
    }
};

const Designs& GetDesigns() {
    static const Designs designs;
    return designs;
}

}  // namespace

int FolderNamed(const std::string& text) {
    int folder = 0;
    // from_chars stops at the first character that is no digit, so "12x" ends early and gives 0,
    // as does a number without a design.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), folder);
    const bool whole = error == std::errc() && end == text.data() + text.size();
    return whole && FindDesign(folder) != nullptr ? folder : 0;
}

const DesignEntry* FindDesign(const int folder) {
    for (const DesignEntry& entry : GetDesigns().entries) {
        if (entry.folder == folder) {
            return &entry;
        }
    }
    return nullptr;
}

std::span<const DesignEntry> AllDesigns() { return GetDesigns().entries; }

std::string FolderRange() {
    const std::vector<DesignEntry>& entries = GetDesigns().entries;
    // Front and back are the lowest and highest folder because the entries are sorted.
    return entries.empty() ? "none"
                           : std::to_string(entries.front().folder) + " to " + std::to_string(entries.back().folder);
}

}  // namespace layoutcheck
