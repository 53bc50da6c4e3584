/*
 * Checks that the packer places rectangles in a fixed area without overlap, keeps a gap beside
 * each, and refuses what does not fit. Place returns false for a refusal and otherwise writes the
 * lower corner to its last argument; Reset empties the area for reuse.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/ShelfPacker.h"

namespace hl {
namespace {

struct Placed {
    glm::ivec2 at;
    glm::ivec2 size;
};

// Rectangles that only share an edge do not overlap.
bool Overlap(const Placed& a, const Placed& b) {
    return a.at.x < b.at.x + b.size.x && b.at.x < a.at.x + a.size.x && a.at.y < b.at.y + b.size.y &&
           b.at.y < a.at.y + a.size.y;
}

TEST(ShelfPacker, PlacesRectanglesInsideWithoutOverlapUntilFull) {
    ShelfPacker packer(512, 512, 2);
    std::vector<Placed> placed;
    const glm::ivec2 sizes[] = {{40, 20}, {100, 31}, {7, 7}, {60, 20}, {250, 10}, {30, 24}, {90, 30}};
    bool full = false;
    // With gaps, one round of the seven sizes takes 12535 of the 262144 pixels, so the area is
    // full within 21 rounds. The limit of 200 only ends the loop if Place never refuses.
    for (int round = 0; round < 200 && !full; ++round) {
        for (const glm::ivec2& size : sizes) {
            glm::ivec2 at(-1);
            if (!packer.Place(size.x, size.y, at)) {
                full = true;
                break;
            }
            EXPECT_GE(at.x, 0);
            EXPECT_GE(at.y, 0);
            EXPECT_LE(at.x + size.x, 512);
            EXPECT_LE(at.y + size.y, 512);
            // Grown by the gap of 2, so a 40 x 20 rectangle claims 42 x 22 and neighbours placed
            // too close count as overlapping.
            const Placed next{at, size + 2};  // with its gap
            for (const Placed& other : placed) {
                ASSERT_FALSE(Overlap(next, other)) << at.x << "," << at.y;
            }
            placed.push_back(next);
        }
    }
    EXPECT_TRUE(full);
    // Shelves of similar heights leave little unused.
    int used = 0;
    for (const Placed& p : placed) {
        used += p.size.x * p.size.y;
    }
    EXPECT_GT(used, 512 * 512 * 6 / 10) << placed.size() << " placed";
}

TEST(ShelfPacker, RefusesWhatCannotFitAndStartsAgainAfterReset) {
    ShelfPacker packer(64, 64, 1);
    glm::ivec2 at;
    EXPECT_FALSE(packer.Place(64, 10, at));  // no room for the gap
    EXPECT_FALSE(packer.Place(0, 10, at));
    // 63 + 1 for the gap fills the 64 exactly, which leaves no room for the next one.
    EXPECT_TRUE(packer.Place(63, 63, at));
    EXPECT_FALSE(packer.Place(5, 5, at));
    packer.Reset();
    EXPECT_TRUE(packer.Place(5, 5, at));
    EXPECT_EQ(at, glm::ivec2(0, 0));
}

}  // namespace
}  // namespace hl
