#pragma once

#include "Simulation.h"

#include "Rules/Layout.h"

#include <map>
#include <string>
#include <vector>

namespace playsim {

// The win rate that a folder must reach, as the median of the careful styles: the tutorial
// folders 1-4 and the first-pass folders 5-9 stay easy; from folder 10 on the rate stays between
// the two bounds, except the breathers, which are easy again once every four folders. Every
// careful style on its own must still win at least `floor`.
struct Band {
    double low = 0.0;
    double high = 1.0;
    bool breather = false;
    double floor = 0.0;
};

Band BandOf(int folder);

// Three random drops may leave at most this share of games provably lost.
constexpr double kMostLostAfterThree = 0.25;

// The careful player's median game taps the box at most this many times in a row with no drop
// possible.
constexpr int kLongestDeadRun = 4;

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

// The problems of one folder against its band, its floor and the dead runs, none when it keeps
// them.
std::vector<std::string> BandProblems(int folder, const FolderFigures& figures);

// The problems of the whole ramp: later-pass folders 16-24 hold more than 11-15.
std::vector<std::string> RampProblems(const std::map<int, FolderShape>& shapes);

// Steps whose tile groups, as the step starts, take block groups of one orientation only while
// the queue brings both.
std::vector<std::string> OrientationProblems(int folder, const std::vector<rules::StepLayout>& steps,
                                             const std::vector<rules::BlockGroupData>& queue);

// The step that brings the first tile groups of one or two tiles, in the order the levels play
// the folders (1 to 24), and the step after it: they teach the short groups, so each of those
// steps has some, and every short group there takes a held group with its spare blocks on
// either side (the cells there hold no tile or lie off the board).
std::vector<std::string> ShortGroupProblems(const std::map<int, std::vector<rules::StepLayout>>& folders);

}  // namespace playsim
