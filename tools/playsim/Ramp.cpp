/*
 * Checks level folders against the intended difficulty curve and returns one text per problem, so
 * an empty list means the check found nothing. BandProblems judges simulation figures against the
 * band that BandOf gives the folder. The other checks play no games: RampProblems compares the
 * counts gathered by ShapeOf, while OrientationProblems and ShortGroupProblems read the step
 * layouts through StepBoard.
 */
#include "Ramp.h"

#include "DesignTable.h"
#include "Rules/StepBoard.h"

#include <array>
#include <cstdio>
#include <set>

namespace playsim {

// The tests run from the lowest folders up, so the breather rule sees only folders from 10 on.
// Folder 14 is a breather, as 14 - 10 divides by 4, and gets 0.85 to 1.0; folder 12 gets 0.50 to
// 0.85 with the lower floor.
Band BandOf(const int folder) {
    // The easy folders hold for every style; the harder ones only for most.
    constexpr double kEasyFloor = 0.70;
    constexpr double kHardFloor = 0.35;
    if (folder <= 4) {
        return {0.95, 1.0, false, kEasyFloor};
    }
    if (folder <= 9) {
        return {0.85, 1.0, false, kEasyFloor};
    }
    // Levels after 24 replay folders 10 to 24 in order, so the breathers repeat every fourth
    // folder round that loop too (22, 23, 24, then 10).
    if ((folder - 10) % 4 == 0) {
        return {0.85, 1.0, true, kEasyFloor};
    }
    return {0.50, 0.85, false, kHardFloor};
}

FolderShape ShapeOf(const std::vector<rules::StepLayout>& steps) {
    FolderShape shape;
    shape.steps = static_cast<int>(steps.size());
    for (const rules::StepLayout& step : steps) {
        for (const rules::LayoutLinkGroup& linkGroup : step.linkGroups) {
            // One set per tile group, so a tile with several links counts once. Links 0.0 to 1.2,
            // 0.0 to 2.1 and 0.1 to 1.2 give the sets {0, 1}, {2} and {1}: four linked tiles, and
            // one hub, the group with two different linked tiles.
            std::vector<std::set<int>> linked(linkGroup.tileGroups.size());
            for (const rules::LayoutLink& link : linkGroup.links) {
                linked[static_cast<size_t>(link.tileGroup1)].insert(link.tile1);
                linked[static_cast<size_t>(link.tileGroup2)].insert(link.tile2);
            }
            shape.tileGroups += static_cast<int>(linkGroup.tileGroups.size());
            for (const std::set<int>& tiles : linked) {
                shape.linkedTiles += static_cast<int>(tiles.size());
                shape.hubs += tiles.size() >= 2 ? 1 : 0;
            }
        }
    }
    return shape;
}

std::string LevelsOf(const int folder) {
    if (folder <= 9) {
        return std::to_string(folder);
    }
    // Folders from 10 on come round again every 15 levels: folder 12 gives "12, 27, ...".
    return std::to_string(folder) + ", " + std::to_string(folder + 15) + ", ...";
}

namespace {

std::string Percent(const double share) {
    char text[16];
    // Rounding affects the text alone. The checks compare the unrounded shares, so 0.8496 prints
    // as 85.0% and still lies below a limit of 0.85.
    std::snprintf(text, sizeof text, "%.1f%%", share * 100.0);
    return text;
}

}  // namespace

std::vector<std::string> BandProblems(const int folder, const FolderFigures& figures) {
    std::vector<std::string> problems;
    const Band band = BandOf(folder);
    const std::string name = "folder " + std::to_string(folder);
    const double panel = figures.PanelWinRate();
    // Both limits belong to the band, so a share of exactly 0.85 passes in a 0.50 to 0.85 folder.
    if (panel < band.low || panel > band.high) {
        problems.push_back(name + ": the careful styles win " + Percent(panel) + " (median), outside " +
                           Percent(band.low) + " to " + Percent(band.high) + (band.breather ? " (a breather)" : ""));
    }
    // The median can hide one style that does badly. In folder 7, rates of 0.90, 0.88, 0.86 and
    // 0.60 pass as a panel, but the last is under the floor of 0.70.
    for (const PlayerKind kind : kCarefulStyles) {
        if (figures.WinRate(kind) < band.floor) {
            problems.push_back(name + ": the " + PlayerName(kind) + " player wins " + Percent(figures.WinRate(kind)) +
                               ", under " + Percent(band.floor));
        }
    }
    const int deadRun = figures.Of(PlayerKind::CAREFUL).medianDeadRun;
    if (deadRun > kLongestDeadRun) {
        problems.push_back(name + ": the careful player's median game taps the box " + std::to_string(deadRun) +
                           " times in a row with no drop possible, more than " + std::to_string(kLongestDeadRun));
    }
    if (figures.LostAfterThreeRate() > kMostLostAfterThree) {
        problems.push_back(name + ": three random drops provably lose " + Percent(figures.LostAfterThreeRate()) +
                           " of games, more than " + Percent(kMostLostAfterThree));
    }
    return problems;
}

// Folders 11 to 15 set the yardstick, averaged over those present in shapes. Folders from 16 on
// are then measured against it, provided they have a design entry and a shape.
std::vector<std::string> RampProblems(const std::map<int, FolderShape>& shapes) {
    std::vector<std::string> problems;
    double earlierGroups = 0.0;
    double earlierLinked = 0.0;
    int earlier = 0;
    for (int folder = 11; folder <= 15; ++folder) {
        if (const auto it = shapes.find(folder); it != shapes.end()) {
            earlierGroups += it->second.tileGroups;
            earlierLinked += it->second.linkedTiles;
            earlier += 1;
        }
    }
    // Without any of those folders there is no average, and the divisions below would be by zero.
    if (earlier == 0) {
        return problems;
    }
    earlierGroups /= earlier;
    earlierLinked /= earlier;
    for (const layoutcheck::DesignEntry& design : layoutcheck::AllDesigns()) {
        const int folder = design.folder;
        const auto it = folder >= 16 ? shapes.find(folder) : shapes.end();
        if (it == shapes.end()) {
            continue;
        }
        // Being denser in one respect is enough. Against averages of 12.0 tile groups and 20.0
        // linked tiles, a folder with 12 and 21 passes, while one with 12 and 20 is reported.
        if (it->second.tileGroups <= earlierGroups && it->second.linkedTiles <= earlierLinked) {
            char text[200];
            std::snprintf(text, sizeof text,
                          "folder %d: %d tile groups and %d linked tiles, no denser than folders 11-15 "
                          "(%.1f and %.1f on average)",
                          folder, it->second.tileGroups, it->second.linkedTiles, earlierGroups, earlierLinked);
            problems.push_back(text);
        }
    }
    return problems;
}

std::vector<std::string> OrientationProblems(const int folder, const std::vector<rules::StepLayout>& steps,
                                             const std::vector<rules::BlockGroupData>& queue) {
    std::array<bool, 2> brought{false, false};
    for (const rules::BlockGroupData& group : queue) {
        // Orientation values serve as indices here and in taken, so they must be 0 and 1, with ROW
        // as 0 for the message below to name the right one.
        brought[static_cast<size_t>(group.orientation)] = true;
    }
    std::vector<std::string> problems;
    // A queue that brings a single orientation is not checked further.
    if (!brought[0] || !brought[1]) {
        return problems;
    }
    for (size_t step = 0; step < steps.size(); ++step) {
        const rules::StepBoard board(steps[step]);
        const rules::StepState start = board.InitialState();
        std::array<bool, 2> taken{false, false};
        for (int group = 0; group < board.TileGroupCount(); ++group) {
            // Tile groups whose link group is not yet shown cannot take the first drops, so they
            // do not count.
            if (start.linkGroups[static_cast<size_t>(board.LinkGroupOf(group))] != rules::LinkGroupState::SHOWN) {
                continue;
            }
            for (const OrientationType orientation : {OrientationType::ROW, OrientationType::COLUMN}) {
                // The flags gather over the whole step: one group that takes a row and another
                // that takes a column satisfy it together.
                taken[static_cast<size_t>(orientation)] =
                    taken[static_cast<size_t>(orientation)] || !board.Placements(group, orientation).empty();
            }
        }
        if (!taken[0] || !taken[1]) {
            problems.push_back("folder " + std::to_string(folder) + ", step " + std::to_string(step) +
                               ": no tile group shown at the start takes a " + (taken[0] ? "COLUMN" : "ROW") +
                               " group, which the queue brings");
        }
    }
    return problems;
}

// Finds the first step in play order with a tile group of fewer than three tiles, then checks that
// step and the next. The next must have short groups too, and in both steps the short groups need
// free space on either side.
std::vector<std::string> ShortGroupProblems(const std::map<int, std::vector<rules::StepLayout>>& folders) {
    std::vector<std::pair<int, int>> order;  // folder and step, as the levels first play them
    // The map iterates by ascending folder number, which puts the pairs in play order.
    for (const auto& [folder, steps] : folders) {
        for (size_t step = 0; step < steps.size(); ++step) {
            order.emplace_back(folder, static_cast<int>(step));
        }
    }
    const auto hasShort = [&](const std::pair<int, int>& at) {
        const rules::StepLayout& layout = folders.at(at.first)[static_cast<size_t>(at.second)];
        for (const rules::LayoutLinkGroup& linkGroup : layout.linkGroups) {
            for (const rules::LayoutTileGroup& group : linkGroup.tileGroups) {
                if (group.tiles.size() < 3) {
                    return true;
                }
            }
        }
        return false;
    };
    std::vector<std::string> problems;
    size_t first = 0;
    // When no step has short groups, first ends at order.size() and the loop below does not run.
    while (first < order.size() && !hasShort(order[first])) {
        ++first;
    }
    // The next step may lie in the following folder. If folder 3 ends with the first short step,
    // folder 4, step 0 is checked after it; if no step follows, the short one is checked alone.
    for (size_t index = first; index < first + 2 && index < order.size(); ++index) {
        const auto [folder, step] = order[index];
        const std::string name = "folder " + std::to_string(folder) + ", step " + std::to_string(step);
        if (!hasShort(order[index])) {
            problems.push_back(name + ": the step after the first short tile groups has none to use them again");
            continue;
        }
        const rules::StepBoard board(folders.at(folder)[static_cast<size_t>(step)]);
        for (int group = 0; group < board.TileGroupCount(); ++group) {
            const int tiles = board.TileGroupTileCount(group);
            if (tiles == 3) {
                continue;
            }
            const size_t rows = board.Placements(group, OrientationType::ROW).size();
            const size_t columns = board.Placements(group, OrientationType::COLUMN).size();
            // The number of placements shows whether the sides are free. A group has three blocks,
            // so a lone tile with free sides can lie under any of them, giving three placements as
            // a row and three as a column. Two tiles leave one spare block, which can hang off
            // either end: two placements in the direction they run, so one orientation is enough.
            const bool free = tiles == 1 ? rows == 3 && columns == 3 : rows == 2 || columns == 2;
            if (!free) {
                problems.push_back(name + ": short tile group '" + board.TileGroupName(group) +
                                   "' has a tile beside it where a spare block would hang; the first short groups "
                                   "keep both sides free");
            }
        }
    }
    return problems;
}

}  // namespace playsim
