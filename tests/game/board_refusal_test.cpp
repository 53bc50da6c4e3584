/*
 * Checks how a forced colour spreads over links and what happens when a group is released where it
 * cannot go. The chain test times the colour from tile to tile. The refusal tests share a setup
 * that fills GroupA, so that GroupB's first tile is forced to red while column 0 offers a group
 * starting with green. From there they check sounds, icon, tile materials and the way home.
 */
#include "board_fixture.h"

#include "Board/LinkController.h"

namespace boardtest {
namespace {

// Folder 2: GroupX, GroupY, GroupZ joined first tile to first tile: X-Y, Y-Z.
class ColourChain : public BoardScene {};

TEST_F(ColourChain, TheColourRunsOnLinkByLinkThroughTilesWithoutBlocks) {
    Load(2, 1, {"RGB", "GGG", "BBB"});
    StartAndSettle();
    Drag(Top(0), Find("GroupX").GetTransform().GetPosition());
    TileController& b = Tile("GroupYT0");
    TileController& c = Tile("GroupZT0");
    // The first link starts at 0.25 s and takes 0.35 s, so B shows red at 0.60 s. The second link
    // starts only then and ends at 0.95 s, which is why C has no forced colour yet at this point.
    EXPECT_NEAR(Until([&] { return b.GetForcedColor() == ColorType::RED; }), 0.25f, kTolerance);
    EXPECT_EQ(c.GetForcedColor(), ColorType::NONE);
    EXPECT_NEAR(Until([&] { return MaterialOf(b.model) == "Materials/Color/Transparent/Red"; }), 0.60f, kTolerance);
    // C takes the colour when the second link starts, and shows it when it ends.
    EXPECT_EQ(c.GetForcedColor(), ColorType::RED);
    EXPECT_EQ(MaterialOf(c.model), "Materials/Color/None");
    EXPECT_NEAR(Until([&] { return MaterialOf(c.model) == "Materials/Color/Transparent/Red"; }), 0.95f, kTolerance);
    EXPECT_EQ(CountOf(TakeSounds(), "Sounds/explosion-match"), 2);
}

// Folder 1 after a red block has settled in GroupA's first tile: GroupB's
// first tile takes only red. Column 0 then offers "GYY".
class Refusal : public BoardScene {
protected:
    void SetUp() override {
        BoardScene::SetUp();
        Load(1, 1, {"RGB", "GGG", "BBB", "GYY", "GGG", "BBB"});
        StartAndSettle();
        Drag(Top(0), Find("GroupA").GetTransform().GetPosition());
        // The link needs 0.60 s to bring red to GroupB, so it has finished before the box is
        // tapped for new groups.
        Seconds(1.0f);
        TapBox();
        Seconds(0.5f);
        // Drops the sounds of the setup, so that the tests count only those of their own moves.
        TakeSounds();
    }
};

TEST_F(Refusal, EveryRefusedReleasePlaysItsSoundsAndSendsTheGroupBack) {
    struct Case {
        const char* what;
        glm::vec3 target;
        bool wrongMove;  // wrong-move sound and icon
    };
    // Only a colour clash counts as a wrong move. "GYY" puts green on GroupB's red tile; the done
    // group and the empty spot give just the release sound and no icon.
    const Case cases[] = {
        {"a forced colour that differs", Find("GroupB").GetTransform().GetPosition(), true},
        {"a done group", Find("GroupA").GetTransform().GetPosition(), false},
        {"no target", {0.0f, 0.0f, -4.0f}, false},
    };
    hl::Transform& icons = Find("Content").GetTransform();
    const int iconsBefore = icons.GetChildCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A refused group stays on top of column 0, so each round fetches the same "GYY" again;
        // the check on green below would stop the test if it had been used up.
        const hl::Ref<BlockGroupController> group = Top(0);
        ASSERT_TRUE(group);
        ASSERT_EQ(group->GetBlockControllerByIndex(0)->colorType, ColorType::GREEN);
        const glm::vec3 home = group->GetDragObject()->GetInitialPosition();
        // GroupB's middle tile has no forced colour, so a preview left behind by the drag would
        // show in its material.
        const std::string before = MaterialOf(Tile("GroupBT1").model);
        Drag(group, c.target);
        const std::vector<PlayedSound> played = TakeSounds();
        EXPECT_EQ(CountOf(played, "Sounds/release-wrong"), 1);
        EXPECT_EQ(CountOf(played, "Sounds/wrong-match"), c.wrongMove ? 1 : 0);
        EXPECT_EQ(CountOf(played, "Sounds/merge-match"), 0);
        EXPECT_EQ(icons.GetChildCount(), iconsBefore + (c.wrongMove ? 1 : 0));
        EXPECT_EQ(MaterialOf(Tile("GroupBT1").model), before);  // nothing repainted
        EXPECT_NEAR(group->GetTransform().GetLocalScale().x, 0.85f, 1e-4f);
        const float back = Until([&] { return glm::length(group->GetTransform().GetPosition() - home) < 1e-4f; });
        EXPECT_NEAR(back, 0.10f, kTolerance);
        EXPECT_TRUE(Spawner().GetLastBlockGroupController(0) == group);
        // The icon has to be gone before the next round, because each round compares with the
        // count taken before the loop.
        Seconds(1.0f);
        EXPECT_EQ(icons.GetChildCount(), iconsBefore);  // the icon lives one second
    }
    EXPECT_FALSE(Group("GroupB").IsDone());
}

TEST_F(Refusal, ATileShowsItsForcedColourWhateverItIsAskedToShow) {
    TileController& forced = Tile("GroupBT0");
    ASSERT_EQ(forced.GetForcedColor(), ColorType::RED);
    // The forced colour replaces the one asked for, but the second argument still counts: true
    // picks the transparent red, false the plain one.
    forced.SetColor(ColorType::GREEN, true);
    EXPECT_EQ(MaterialOf(forced.model), "Materials/Color/Transparent/Red");
    forced.SetColor(ColorType::NONE, false);
    EXPECT_EQ(MaterialOf(forced.model), "Materials/Color/Red");
    TileController& free = Tile("GroupBT2");
    free.SetColor(ColorType::NONE, true);
    EXPECT_EQ(MaterialOf(free.model), "Materials/Color/None");
}

TEST_F(Refusal, AForcedTileKeepsTheLastBlockThatCrossedItAndRefusesUntilAnotherComes) {
    const hl::Ref<BlockGroupController> group = Top(0);  // "GYY"
    // Cross GroupB and come back: its forced tile still records the green block.
    hl::ScriptedPointer& pointer = runtime.GetPointer();
    const glm::vec3 start = group->GetTransform().GetPosition();
    pointer.PressAt(ScreenOf(start));
    Frames(1);
    // Pressing lifts the group away from its start, so the pointer aims short by that shift. If
    // the lift moved it 2 units in z, the pointer would stop 2 units before GroupB and the group
    // itself would be over it.
    const glm::vec3 lifted = group->GetTransform().GetPosition();
    const glm::vec3 over = Find("GroupB").GetTransform().GetPosition();
    pointer.MoveTo(ScreenOf(start + glm::vec3(over.x - lifted.x, 0.0f, over.z - lifted.z)), 6);
    pointer.MoveTo(ScreenOf(start), 6);
    // Both moves take 6 steps, 12 in all, and the last frame lets the tiles react to the group
    // being back.
    Frames(13);
    TileController& forced = Tile("GroupBT0");
    EXPECT_FALSE(forced.IsPreFill());
    ASSERT_TRUE(forced.GetBlockController());
    // The group has left, yet the forced tile still holds its green block while the free tile
    // beside it has let go. Green against red is what keeps CanPreview false.
    EXPECT_EQ(forced.GetBlockController()->colorType, ColorType::GREEN);
    EXPECT_FALSE(Tile("GroupBT1").GetBlockController());
    EXPECT_FALSE(Group("GroupB").CanPreview());
    pointer.Release();
    Frames(1);
}

TEST_F(Refusal, TheWrongMoveIconStandsOverTheSecondTile) {
    hl::Transform& icons = Find("Content").GetTransform();
    const int iconsBefore = icons.GetChildCount();
    Drag(Top(0), Find("GroupB").GetTransform().GetPosition());
    ASSERT_EQ(icons.GetChildCount(), iconsBefore + 1);
    // The new icon is added last, so the count from before the drag is its index.
    hl::Transform& icon = icons.GetChild(iconsBefore);
    const glm::vec2 expected = ScreenOf(Tile("GroupBT1").GetTransform().GetPosition());
    EXPECT_NEAR(icon.GetPosition().x, expected.x, 0.5f);
    EXPECT_NEAR(icon.GetPosition().y, expected.y, 0.5f);
    EXPECT_NEAR(Until([&] { return icon.GetLocalScale().x > 0.9999f; }), 0.15f, kTolerance);
}

}  // namespace
}  // namespace boardtest
