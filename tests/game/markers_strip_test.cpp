/*
 * Checks which level markers the menu's strip holds, where they stand and how they look, given the
 * level stored when the main scene loads. A table of stored levels drives the first test, which
 * compares the markers in the order they are made with the expected slots. The other tests follow
 * the strip over time: it keeps its markers when the stored level changes, is built even under a
 * hidden menu, and is made anew around the next level after a win.
 */
#include <vector>

#include "Controllers/UI/WinController.h"
#include "markers_fixture.h"

namespace markerstest {
namespace {

// The offset is added to the template's height; across the table it is 400 + 300 * (level - stored
// level), so level 1 with 3 stored lies at 400 - 600 = -200.
struct Slot {
    int level;
    int offset;
    Look look;
};

struct StripCase {
    int storedLevel;
    std::vector<Slot> slots;  // in the order the strip makes them
};

std::ostream& operator<<(std::ostream& out, const StripCase& c) { return out << "stored level " << c.storedLevel; }

class MarkersStrip : public MarkersGame, public testing::WithParamInterface<StripCase> {};

TEST_P(MarkersStrip, StoredLevelGivesTheMarkersTheirNumbersPlacesAndLooks) {
    OpenMenuAt(GetParam().storedLevel);
    const std::vector<hl::Ref<LevelUIController>> markers = Markers();
    const std::vector<Slot>& slots = GetParam().slots;
    // Stops here on a count mismatch, since the loop indexes both lists with the same i.
    ASSERT_EQ(markers.size(), slots.size());
    const glm::vec3 base = TemplatePosition();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        SCOPED_TRACE("marker of level " + std::to_string(slots[i].level));
        EXPECT_EQ(LookOf(*markers[i]), Expected(slots[i].level, slots[i].look));
        const glm::vec3 at = markers[i]->GetComponent<hl::RectTransform>()->GetAnchoredPosition3D();
        EXPECT_FLOAT_EQ(at.y, base.y + static_cast<float>(slots[i].offset));
        EXPECT_FLOAT_EQ(at.x, base.x);
        EXPECT_FLOAT_EQ(at.z, base.z);
    }
}

// A strip reaches from two levels below the stored one to two above, cut to the levels from 1 to
// 2147483647. With 1 stored, -1 and 0 drop out and three remain; with 2147483647 stored, the two
// above drop out instead of wrapping round to negative numbers.
INSTANTIATE_TEST_SUITE_P(
    StoredLevels, MarkersStrip,
    testing::Values(
        // No level below 1: the lower slots stay empty, the others keep their places.
        StripCase{1, {{1, 400, Look::Current}, {2, 700, Look::Later}, {3, 1000, Look::Later}}},
        StripCase{2, {{1, 100, Look::Earlier}, {2, 400, Look::Current}, {3, 700, Look::Later}, {4, 1000, Look::Later}}},
        StripCase{3,
                  {{1, -200, Look::Earlier},
                   {2, 100, Look::Earlier},
                   {3, 400, Look::Current},
                   {4, 700, Look::Later},
                   {5, 1000, Look::Later}}},
        StripCase{40,
                  {{38, -200, Look::Earlier},
                   {39, 100, Look::Earlier},
                   {40, 400, Look::Current},
                   {41, 700, Look::Later},
                   {42, 1000, Look::Later}}},
        StripCase{999,
                  {{997, -200, Look::Earlier},
                   {998, 100, Look::Earlier},
                   {999, 400, Look::Current},
                   {1000, 700, Look::Later},
                   {1001, 1000, Look::Later}}},
        // Level 0 (design 15) has no marker of its own; no level lies past the 32-bit range.
        StripCase{0, {{1, 700, Look::Later}, {2, 1000, Look::Later}}},
        StripCase{2147483646,
                  {{2147483644, -200, Look::Earlier},
                   {2147483645, 100, Look::Earlier},
                   {2147483646, 400, Look::Current},
                   {2147483647, 700, Look::Later}}},
        StripCase{
            2147483647,
            {{2147483645, -200, Look::Earlier}, {2147483646, 100, Look::Earlier}, {2147483647, 400, Look::Current}}}));

using MarkersLife = MarkersGame;

// A level change within the scene leaves the strip as it was built.
TEST_F(MarkersLife, StripIsBuiltOnceFromTheLevelStoredAtLoad) {
    OpenMenuAt(2);
    const std::vector<hl::Ref<LevelUIController>> before = Markers();
    ASSERT_EQ(before.size(), 4u);
    // A strip rebuilt around 7 would hold levels 5 to 9, five markers in place of the four.
    LevelDatabase::SetCurrentLevel(7);
    Seconds(1.0);
    const std::vector<hl::Ref<LevelUIController>> after = Markers();
    ASSERT_EQ(after.size(), 4u);
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i], before[i]);
        // Level 2 was stored, so index 0 is level 1, before it, and index 1 is the current one.
        EXPECT_EQ(LookOf(*after[i]), Expected(static_cast<int>(i) + 1, i == 0   ? Look::Earlier
                                                                       : i == 1 ? Look::Current
                                                                                : Look::Later));
    }
}

// At the first opening the level starts at once and the menu stays hidden;
// the markers are made and coloured all the same, under the hidden content.
TEST_F(MarkersLife, StripIsBuiltUnderTheHiddenMenuWhenTheLevelStartsAtOnce) {
    Launch();
    ASSERT_TRUE(RunUntilState(GameState::IN_GAME));
    EXPECT_FALSE(Only<MainMenuController>()->content->IsActiveSelf());
    const std::vector<hl::Ref<LevelUIController>> markers = Markers();
    ASSERT_EQ(markers.size(), 3u);
    EXPECT_EQ(LookOf(*markers[0]), Expected(1, Look::Current));
    EXPECT_EQ(LookOf(*markers[2]), Expected(3, Look::Later));
    // Level 1 sits in the slot of the current level, not at the bottom of the strip, though
    // nothing is below it.
    EXPECT_FLOAT_EQ(markers[0]->GetComponent<hl::RectTransform>()->GetAnchoredPosition3D().y,
                    TemplatePosition().y + 400.0f);
}

// The win raises the stored level; the next load of the main scene builds the
// strip afresh around the new level.
TEST_F(MarkersLife, NextLevelsSceneShowsTheWonLevelAsEarlier) {
    Launch();
    WinLevelOne();
    ASSERT_TRUE(RunUntilState(GameState::WIN, 5.0));
    const std::vector<hl::Ref<LevelUIController>> won = Markers();
    ASSERT_EQ(won.size(), 3u);
    // The win has already come, yet level 1 is still the current one, because these markers were
    // made at the load before it.
    EXPECT_EQ(LookOf(*won[0]), Expected(1, Look::Current));
    const hl::Ref<WinController> win = Only<WinController>();
    // The button grows in; the click waits until it has reached full size.
    ASSERT_TRUE(RunUntil([&] { return win->continueButton->GetTransform().GetLocalScale().x >= 1.0f; }, 3.0));
    Click(*win->continueButton);
    // Seeing Loading first makes sure the wait for MainScene ends at the newly loaded scene and
    // not at the one being left.
    ASSERT_TRUE(RunUntil([this] { return SceneName() == "Loading"; }, 0.1));
    ASSERT_TRUE(RunUntil([this] { return SceneName() == "MainScene"; }, 4.0));
    Frames(1);
    const std::vector<hl::Ref<LevelUIController>> next = Markers();
    ASSERT_EQ(next.size(), 4u);
    EXPECT_EQ(LookOf(*next[0]), Expected(1, Look::Earlier));
    EXPECT_EQ(LookOf(*next[1]), Expected(2, Look::Current));
    EXPECT_EQ(LookOf(*next[2]), Expected(3, Look::Later));
    EXPECT_EQ(LookOf(*next[3]), Expected(4, Look::Later));
}

}  // namespace
}  // namespace markerstest
