/*
 * Compares, for each link, the colours the queue can bring onto its two ends and reports those
 * that one end can take and the other cannot. ReachableColours first builds a colour set per tile
 * of the step, and FindColourTraps then looks up both ends in it. The check uses the layout and
 * the queue alone, with no regard to the order of the groups or the state of a game.
 */
#include "ColourTraps.h"

#include "Rules/StepBoard.h"

#include <array>

namespace playsim {

using namespace huelink;

using rules::BlockGroupData;
using rules::StepBoard;

namespace {

using ColourSet = std::array<bool, 9>;  // by ColorType value

// The colours each tile of the step can receive from the groups of the queue.
std::vector<ColourSet> ReachableColours(const StepBoard& board, const std::vector<BlockGroupData>& queue) {
    std::vector<ColourSet> colours(static_cast<size_t>(board.TileCount()), ColourSet{});
    for (int tileGroup = 0; tileGroup < board.TileGroupCount(); ++tileGroup) {
        const int first = board.FirstTileOf(tileGroup);
        for (const BlockGroupData& group : queue) {
            for (const rules::Placement& placement : board.Placements(tileGroup, group.orientation)) {
                for (int tile = 0; tile < placement.tileCount; ++tile) {
                    // A placement says which block of the group lands on each tile. With first =
                    // 6, tile = 1 and blockOfTile[1] = 2, tile 7 of the step can receive
                    // group.colors[2].
                    const ColorType colour =
                        group.colors[static_cast<size_t>(placement.blockOfTile[static_cast<size_t>(tile)])];
                    colours[static_cast<size_t>(first + tile)][static_cast<size_t>(colour)] = true;
                }
            }
        }
    }
    return colours;
}

}  // namespace

std::vector<std::string> FindColourTraps(const std::vector<rules::StepLayout>& steps,
                                         const std::vector<BlockGroupData>& queue) {
    std::vector<std::string> traps;
    for (size_t step = 0; step < steps.size(); ++step) {
        const rules::StepLayout& layout = steps[step];
        const StepBoard board(layout);
        const std::vector<ColourSet> colours = ReachableColours(board, queue);
        for (size_t linkGroup = 0; linkGroup < layout.linkGroups.size(); ++linkGroup) {
            const rules::LayoutLinkGroup& group = layout.linkGroups[linkGroup];
            for (const rules::LayoutLink& link : group.links) {
                const std::array<std::pair<int, int>, 2> ends{std::make_pair(link.tileGroup1, link.tile1),
                                                              std::make_pair(link.tileGroup2, link.tile2)};
                std::array<int, 2> tiles{};
                std::array<std::string, 2> names;
                for (size_t end = 0; end < 2; ++end) {
                    // Links number tile groups within their own link group, while the colour sets
                    // are indexed by tile across the whole step, so both ends are converted first.
                    const int tileGroup = board.TileGroupIndex(static_cast<int>(linkGroup), ends[end].first);
                    tiles[end] = board.FirstTileOf(tileGroup) + ends[end].second;
                    names[end] = group.tileGroups[static_cast<size_t>(ends[end].first)].name + "." +
                                 std::to_string(ends[end].second);
                }
                // Both directions count, because either end may be filled first. If one end can
                // take colours 1 and 2 and the other 2 and 3, colour 1 is a trap from the first
                // end and colour 3 from the second, giving two texts for one link.
                for (size_t from = 0; from < 2; ++from) {
                    const size_t to = 1 - from;
                    for (size_t colour = 0; colour < colours[0].size(); ++colour) {
                        if (colours[static_cast<size_t>(tiles[from])][colour] &&
                            !colours[static_cast<size_t>(tiles[to])][colour]) {
                            traps.push_back(layout.source + ": link " + names[0] + " " + names[1] + ": " + names[from] +
                                            " can take " + layoutcheck::ColorName(static_cast<ColorType>(colour)) +
                                            ", which no group of the queue brings onto " + names[to]);
                        }
                    }
                }
            }
        }
    }
    return traps;
}

}  // namespace playsim
