#include "Ramp.h"

#include "DesignTable.h"

#include <cstdio>
#include <set>

namespace playsim {

Band BandOf(const int folder) {
    if (folder <= 4) {
        return {0.95, 1.0, false};
    }
    if (folder <= 9) {
        return {0.85, 1.0, false};
    }
    // Levels after 24 replay folders 10 to 24 in order, so the breathers repeat every fourth
    // folder round that loop too (22, 23, 24, then 10).
    if ((folder - 10) % 4 == 0) {
        return {0.85, 1.0, true};
    }
    return {0.50, 0.85, false};
}

FolderShape ShapeOf(const std::vector<rules::StepLayout>& steps) {
    FolderShape shape;
    shape.steps = static_cast<int>(steps.size());
    for (const rules::StepLayout& step : steps) {
        for (const rules::LayoutLinkGroup& linkGroup : step.linkGroups) {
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
    return std::to_string(folder) + ", " + std::to_string(folder + 15) + ", ...";
}

namespace {

std::string Percent(const double share) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f%%", share * 100.0);
    return text;
}

}  // namespace

std::vector<std::string> BandProblems(const int folder, const FolderFigures& figures) {
    std::vector<std::string> problems;
    const Band band = BandOf(folder);
    const std::string name = "folder " + std::to_string(folder);
    const double careful = figures.CarefulWinRate();
    if (careful < band.low || careful > band.high) {
        problems.push_back(name + ": the careful player wins " + Percent(careful) + ", outside " + Percent(band.low) +
                           " to " + Percent(band.high) + (band.breather ? " (a breather)" : ""));
    }
    if (figures.LostAfterThreeRate() > kMostLostAfterThree) {
        problems.push_back(name + ": three random drops provably lose " + Percent(figures.LostAfterThreeRate()) +
                           " of games, more than " + Percent(kMostLostAfterThree));
    }
    return problems;
}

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

}  // namespace playsim
