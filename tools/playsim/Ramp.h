#pragma once

#include "Simulation.h"

#include "Rules/Layout.h"

#include <map>
#include <string>
#include <vector>

namespace playsim {

// The careful player's win rate that a folder must reach: the tutorial folders 1-4 and the
// first-pass folders 5-9 stay easy; from folder 10 on the rate stays between the two bounds,
// except the breathers, which are easy again once every four folders.
struct Band {
    double low = 0.0;
    double high = 1.0;
    bool breather = false;
};

Band BandOf(int folder);

// Three random drops may leave at most this share of games provably lost.
constexpr double kMostLostAfterThree = 0.25;

// What a folder's steps hold: tile groups, tiles with links, hubs (tile groups with two or more
// linked tiles).
struct FolderShape {
    int steps = 0;
    int tileGroups = 0;
    int linkedTiles = 0;
    int hubs = 0;
};

FolderShape ShapeOf(const std::vector<rules::StepLayout>& steps);

// The level numbers that play a folder: 1-9 on the first pass only, 10-24 on every pass.
std::string LevelsOf(int folder);

// The problems of one folder against its band, none when it keeps it.
std::vector<std::string> BandProblems(int folder, const FolderFigures& figures);

// The problems of the whole ramp: later-pass folders 16-24 hold more than 11-15.
std::vector<std::string> RampProblems(const std::map<int, FolderShape>& shapes);

}  // namespace playsim
