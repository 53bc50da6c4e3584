#include "board_fixture.h"

#include "Board/LinkController.h"
#include "Board/LinkGroupController.h"
#include "engine/ui/Text.h"

using namespace huelink;

namespace boardtest {
namespace {

// Folder 1: GroupA and GroupB of three tiles, one link from GroupA's first
// tile to GroupB's first tile.
class ValidDrop : public BoardScene {
protected:
    void SetUp() override {
        BoardScene::SetUp();
        Load(1, 2, {"RGB", "GGG", "BBB", "RYY", "GGG", "BBB"});
        StartAndSettle();
        TakeSounds();
    }

    glm::vec3 CentreOf(const std::string& group) { return Find(group).GetTransform().GetPosition(); }
};

TEST_F(ValidDrop, BlocksFlyPulseAndFillTheLinkInOrder) {
    const hl::Ref<BlockGroupController> group = Top(0);
    const hl::Ref<BlockController> first = group->GetBlockControllerByIndex(0);
    Drag(group, CentreOf("GroupA"));
    TileController& start = Tile("GroupAT0");
    TileController& far = Tile("GroupBT0");
    LinkController& link = *Find("LinkAB").GetComponent<LinkController>();
    ASSERT_EQ(start.GetBlockController(), first);

    // 0 to 0.15 s the block flies into its tile, now its parent.
    EXPECT_EQ(first->GetTransform().GetParent(), &start.GetTransform());
    const float settled = Until([&] {
        const glm::vec3 p = first->GetTransform().GetPosition();
        const glm::vec3 t = start.GetTransform().GetPosition();
        return std::fabs(p.x - t.x) < 1e-4f && std::fabs(p.z - t.z) < 1e-4f && std::fabs(p.y - 0.125f) < 1e-4f;
    });
    EXPECT_NEAR(settled, 0.15f, kTolerance);
    // It pulses until 0.25 s; then the link starts and forces the colour.
    const float pulseTop = Until([&] { return first->GetTransform().GetLocalScale().x > 1.2f; });
    EXPECT_NEAR(pulseTop, 0.20f, kTolerance);
    const float linkStart = Until([&] { return link.IsDone(); });
    EXPECT_NEAR(linkStart, 0.25f, kTolerance);
    EXPECT_EQ(far.GetForcedColor(), ColorType::RED);
    EXPECT_NEAR(first->GetTransform().GetLocalScale().x, 1.0f, 1e-4f);
    // The dropped group is gone then; the far tile shows its colour when the fill ends.
    Frames(1);
    EXPECT_FALSE(group);
    const float shown = Until([&] { return MaterialOf(far.model) == "Materials/Color/Transparent/Red"; });
    EXPECT_NEAR(shown, 0.60f, kTolerance);
    const std::vector<PlayedSound> played = TakeSounds();
    EXPECT_EQ(CountOf(played, "Sounds/merge-match"), 1);      // the drop
    EXPECT_EQ(CountOf(played, "Sounds/explosion-match"), 1);  // the end of the fill
    EXPECT_TRUE(Group("GroupA").IsDone());
    EXPECT_TRUE(Find("LinkGroupA").GetComponent<LinkGroupController>());  // not complete yet
}

TEST_F(ValidDrop, CompletionBurstsAndRemovalFollowTheSecondDrop) {
    Drag(Top(0), CentreOf("GroupA"));
    Seconds(1.0f);
    TapBox();
    Seconds(0.5f);
    // Column 0 now shows "RYY", whose red first block matches the forced colour.
    const hl::Ref<BlockGroupController> second = Top(0);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GetBlockControllerByIndex(0)->colorType, ColorType::RED);
    hl::Ref<LinkGroupController> linkGroup = Find("LinkGroupA").GetComponent<LinkGroupController>();
    hl::GameObject& header = Find("Header");
    const int childrenBefore = header.GetTransform().GetChildCount();
    Drag(second, CentreOf("GroupB"));
    TakeSounds();

    const float text = Until([&] { return header.GetTransform().GetChildCount() > childrenBefore; });
    EXPECT_NEAR(text, 0.15f + kFrame, kTolerance);
    hl::GameObject& lastTile = Find("GroupBT2");
    const float popStart = Until([&] { return lastTile.GetTransform().GetLocalScale().x > 1.01f; });
    // The burst runs from the completion: its last tile pops 0.28 s in, the
    // smallest group ends it 0.51 s in.
    EXPECT_NEAR(popStart - text, 0.28f, kTolerance);
    const float removed = Until([&] { return !linkGroup; });
    EXPECT_NEAR(removed - text, 0.51f, kTolerance);
    EXPECT_NEAR(removed, 0.66f, 2 * kTolerance);  // about 0.66 s after the drop
    Mark();
    EXPECT_EQ(CountOf(TakeSounds(), "Sounds/merge-match"), 6);  // two groups of three tiles
    // The board moves to step 1: the next step settles 1.1 s after the removal.
    EXPECT_EQ(Board().GetStepIndex(), 1);
    hl::GameObject* next = TryFind("LinkGroupC");
    ASSERT_NE(next, nullptr);
    hl::Transform& nextStep = *next->GetTransform().GetParent();
    const float atLeft = Until([&] { return nextStep.GetPosition().x < -1.999f; });
    EXPECT_NEAR(atLeft, 1.0f, kTolerance);
    const float settled = Until([&] { return std::fabs(nextStep.GetPosition().x) < 1e-4f; });
    EXPECT_NEAR(settled, 1.1f, kTolerance);
}

}  // namespace
}  // namespace boardtest
