/*
 * Plays the game's first level with its real content and checks the timing from drop to finished
 * level. The shared setup finds the single link and takes both tile groups from its ends, so the
 * tests need no object names for them. A drop on top sends its middle colour through the link to
 * bottom, which then accepts only that colour in its middle tile. Times from Until count from the
 * drop, not from the wait before.
 */
#include "board_real_scene.h"

#include "Board/LinkController.h"
#include "Board/LinkGroupController.h"

using namespace huelink;

namespace boardtest {
namespace {

// Level 1 of the game: "top" and "bottom", one link from top's middle tile
// to bottom's. Column 0's group goes on top, column 1's on bottom; column 2's
// middle colour differs from column 0's.
class LevelOne : public RealScene {
protected:
    void SetUp() override {
        RealScene::SetUp();
        // A skip raised in the base SetUp returns only from that function, so without this check
        // the loading below would run without its content.
        if (IsSkipped()) {
            return;
        }
        // The first three entries are the top groups of columns 0, 1 and 2. "RGB" forces green on
        // bottom's middle tile; "YGO" has green there and fits, "BYO" has yellow and does not.
        Load(1, 1, {"RGB", "YGO", "BYO", "RRR", "GGG", "BBB"});
        StartAndSettle();
        link = scene().FindObjectOfType<LinkController>();
        ASSERT_TRUE(link);
        top = link->tile1->GetTileGroupController();
        bottom = link->tile2->GetTileGroupController();
        TakeSounds();
    }

    hl::Ref<LinkController> link;
    hl::Ref<TileGroupController> top;
    hl::Ref<TileGroupController> bottom;
};

TEST_F(LevelOne, ADropFliesPulsesAndFillsTheLink) {
    const hl::Ref<BlockController> middle = Top(0)->GetBlockControllerByIndex(1);
    Drag(Top(0), top->GetTransform().GetPosition());
    ASSERT_TRUE(top->IsDone());
    EXPECT_EQ(link->tile1->GetBlockController(), middle);
    // Only x and z are compared, so a difference in height between block and tile does not keep
    // the wait going.
    const float settled = Until([&] {
        const glm::vec3 p = middle->GetTransform().GetPosition();
        const glm::vec3 t = link->tile1->GetTransform().GetPosition();
        return std::fabs(p.x - t.x) < 1e-4f && std::fabs(p.z - t.z) < 1e-4f;
    });
    EXPECT_NEAR(settled, 0.15f, kTolerance);
    EXPECT_NEAR(Until([&] { return link->IsDone(); }), 0.25f, kTolerance);
    EXPECT_EQ(link->tile2->GetForcedColor(), ColorType::GREEN);
    EXPECT_NEAR(Until([&] { return MaterialOf(link->tile2->model) == "Materials/Color/Transparent/Green"; }), 0.60f,
                kTolerance);
    EXPECT_EQ(MaterialOf(link->fill), "Materials/Color/Green");
}

TEST_F(LevelOne, TheSecondDropCompletesTheLevel) {
    Drag(Top(0), top->GetTransform().GetPosition());
    // The forced colour shows on bottom 0.60 s after the drop, so 0.8 s leaves the link finished
    // before the second drop.
    Seconds(0.8f);
    const hl::Ref<LinkGroupController> linkGroup = link->GetComponentInParent<LinkGroupController>();
    hl::Transform& header = Find("Header").GetTransform();
    // The header already holds "Content", so the reward text is seen as a rise in the count and
    // not as a first child.
    const int before = header.GetChildCount();
    Drag(Top(1), bottom->GetTransform().GetPosition());
    EXPECT_TRUE(bottom->IsDone());
    const float text = Until([&] { return header.GetChildCount() > before; });
    EXPECT_NEAR(text, 0.15f + kFrame, kTolerance);
    const float removed = Until([&] { return !linkGroup; });
    EXPECT_NEAR(removed - text, 0.51f, kTolerance);
    // The burst takes 0.30 s plus 0.07 s for each of three tiles, 0.51 s, and starts after the
    // flight of 0.15 s. The text comes one frame late, which the doubled tolerance absorbs.
    EXPECT_NEAR(removed, 0.66f, 2 * kTolerance);
    Frames(1);
    EXPECT_TRUE(Board().IsComplete());
    EXPECT_EQ(Board().GetStepIndex(), 1);
}

TEST_F(LevelOne, AColourThatDiffersIsRefusedWithTheWrongMoveIcon) {
    Drag(Top(0), top->GetTransform().GetPosition());
    Seconds(0.8f);
    const hl::Ref<BlockGroupController> wrong = Top(2);  // "BYO": yellow where green is forced
    const glm::vec3 home = wrong->GetDragObject()->GetInitialPosition();
    hl::Transform& icons = Find("Content").GetTransform();
    TakeSounds();
    Drag(wrong, bottom->GetTransform().GetPosition());
    const std::vector<PlayedSound> played = TakeSounds();
    EXPECT_EQ(CountOf(played, "Sounds/release-wrong"), 1);
    EXPECT_EQ(CountOf(played, "Sounds/wrong-match"), 1);
    ASSERT_EQ(icons.GetChildCount(), 1);
    EXPECT_NEAR(Until([&] { return glm::length(wrong->GetTransform().GetPosition() - home) < 1e-4f; }), 0.10f,
                kTolerance);
    EXPECT_FALSE(bottom->IsDone());
    Seconds(1.0f);
    EXPECT_EQ(icons.GetChildCount(), 0);
}

}  // namespace
}  // namespace boardtest
