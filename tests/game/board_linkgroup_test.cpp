#include "board_fixture.h"
#include "board_popup_arm.h"

#include "Board/LinkController.h"
#include "Board/LinkGroupController.h"
#include "Global/GlobalBonusDatabase.h"

using namespace huelink;

namespace boardtest {
namespace {

// Folder 3: "Opener" (one group, no links) unlocks "Hidden" (below the
// board, its group at half scale, one link inside it).
class HiddenLinkGroup : public BoardScene {};

TEST_F(HiddenLinkGroup, TakesNoBlockUntilItsUnlockRevealsIt) {
    Load(3, 1, {"RGB", "GGG", "BBB"});
    StartAndSettle();
    hl::GameObject& hidden = Find("Hidden");
    TileController& tile = Tile("GroupHT0");
    ASSERT_FALSE(tile.GetCollider()->IsEnabled());
    // A group dragged over the hidden tiles marks none of them.
    const hl::Ref<BlockGroupController> probe = Top(1);
    Drag(probe, Find("GroupH").GetTransform().GetPosition() + glm::vec3(0.0f, 2.0f, 0.0f));
    EXPECT_FALSE(tile.IsPreFill());
    EXPECT_FALSE(probe->GetTileGroupController());
    Seconds(0.5f);

    Drag(Top(0), Find("GroupO").GetTransform().GetPosition());
    const float revealStart = Until([&] { return hidden.GetTransform().GetLocalPosition().y > -1.999f; });
    EXPECT_NEAR(revealStart, 0.15f + 0.51f + kFrame, kTolerance);
    EXPECT_EQ(TryFind("Opener"), nullptr);
    Seconds(0.2f);
    EXPECT_NEAR(hidden.GetTransform().GetLocalPosition().y, 0.0f, 1e-4f);
    EXPECT_TRUE(tile.GetCollider()->IsEnabled());
    EXPECT_EQ(MaterialOf(tile.model), "Materials/Color/None");
    LinkController& link = *Find("LinkH").GetComponent<LinkController>();
    EXPECT_EQ(MaterialOf(link.fill), "Materials/Color/None");
    EXPECT_EQ(MaterialOf(link.background), "Materials/Color/None");
    Seconds(0.2f);
    EXPECT_NEAR(Find("GroupH").GetTransform().GetLocalScale().x, 1.0f, 1e-3f);
    // The board did not move on: the revealed group is still to be played.
    EXPECT_EQ(Board().GetStepIndex(), 0);
}

// Folder 4: two link groups of one group each, then steps 1 and 2.
class TwoLinkGroups : public BoardScene {};

TEST_F(TwoLinkGroups, RemovedInOneFrameTheyMoveTheBoardOnOnce) {
    Load(4, 3, {"RGB", "GGG", "BBB"});
    StartAndSettle();
    hl::GameObject& first = Find("First");
    hl::GameObject& second = Find("Second");
    scene().Destroy(first);
    scene().Destroy(second);
    Frames(1);
    EXPECT_EQ(Board().GetStepIndex(), 1);
    EXPECT_NE(TryFind("Third"), nullptr);
    EXPECT_EQ(TryFind("Fourth"), nullptr);
    EXPECT_FALSE(Board().IsComplete());
}

// Folder 5: a two-tile, a three-tile and a turned three-tile group without links.
class MixedSizes : public BoardScene {};

TEST_F(MixedSizes, TheSmallestBurstEndsTheLinkGroup) {
    Load(5, 1, {"RGB", "GGG", "BBB"});
    StartAndSettle();
    LinkGroupController& linkGroup = *Find("Mixed").GetComponent<LinkGroupController>();
    EXPECT_EQ(Group("GroupCol").GetOrientationType(), OrientationType::COLUMN);
    EXPECT_EQ(Group("GroupThree").GetOrientationType(), OrientationType::ROW);
    Mark();
    linkGroup.UnlockGroupsBelow();
    hl::Ref<LinkGroupController> alive(&linkGroup);
    hl::GameObject& thirdTile = Find("GroupThreeT2");
    const float removed = Until([&] { return !alive; });
    EXPECT_NEAR(removed, 0.30f + 0.07f * 2, kTolerance);
    // The third tile of the larger groups had started its pop and vanished with them.
    EXPECT_TRUE(thirdTile.IsDestroyed());
    EXPECT_GT(thirdTile.GetTransform().GetLocalScale().x, 0.0f);
}

TEST_F(MixedSizes, AThreeTileBurstPopsEachTileInTurn) {
    Load(5, 1, {"RGB", "GGG", "BBB"});
    StartAndSettle();
    TileGroupController& group = Group("GroupThree");
    TakeSounds();
    bool ended = false;
    Mark();
    group.StartRoutine(group.PlayTileAnimation([&ended] { ended = true; }, 0.07f));
    for (int k = 0; k < 3; ++k) {
        hl::Transform& tile = Find("GroupThreeT" + std::to_string(k)).GetTransform();
        EXPECT_NEAR(Until([&] { return tile.GetLocalScale().x > 1.0001f; }),
                    0.14f + 0.07f * static_cast<float>(k) + kFrame, kTolerance);
    }
    EXPECT_NEAR(Until([&] { return ended; }), 0.51f, kTolerance);
    const std::vector<PlayedSound> played = TakeSounds();
    EXPECT_EQ(CountOf(played, "Sounds/merge-match"), 3);
    EXPECT_EQ(static_cast<int>(scene().FindObjectsOfType<hl::ParticleSystem>().size()), 3);
}

// The clear and the rotate, armed through the bonus popup.
class GlobalBonus : public BoardScene {
protected:
    PopupGlobalBonus& Popup() {
        PopupGlobalBonus& popup = *Only<PopupGlobalBonus>();
        GivePopupContent(popup);
        return popup;
    }
    void Press(const glm::vec3& world) {
        runtime.GetPointer().Click(ScreenOf(world));
        Frames(2);
        MarkLastFrame();
    }
};

TEST_F(GlobalBonus, ClearRemovesTheGroupItsLinksAndTheColoursTheyGave) {
    Load(1, 2, {"RGB", "GGG", "BBB"});
    StartAndSettle();
    Drag(Top(0), Find("GroupA").GetTransform().GetPosition());
    Seconds(1.0f);
    TileController& far = Tile("GroupBT0");
    ASSERT_EQ(far.GetForcedColor(), ColorType::RED);
    ASSERT_EQ(GlobalBonusDatabase::GetGlobalBonus(GlobalBonusType::CLEAR), 1);  // the first free one
    LinkGroupController& linkGroup = *Find("LinkGroupA").GetComponent<LinkGroupController>();

    ArmPopup(Popup(), GlobalBonusType::CLEAR);
    hl::Ref<TileGroupController> cleared(&Group("GroupA"));
    Press(Find("GroupAT1").GetTransform().GetPosition());
    EXPECT_EQ(far.GetForcedColor(), ColorType::NONE);
    EXPECT_EQ(MaterialOf(far.model), "Materials/Color/None");
    EXPECT_EQ(GlobalBonusDatabase::GetGlobalBonus(GlobalBonusType::CLEAR), 0);
    EXPECT_NEAR(Until([&] { return linkGroup.GetLinkControllers().empty(); }), 0.15f, kTolerance);
    EXPECT_NEAR(Until([&] { return !cleared; }), 0.51f, kTolerance);
    EXPECT_EQ(linkGroup.GetTileGroupControllers().size(), 1u);

    // Clearing the last group completes the link group at once and moves the board on.
    hl::Ref<LinkGroupController> alive(&linkGroup);
    ArmPopup(Popup(), GlobalBonusType::CLEAR);
    Press(Find("GroupBT1").GetTransform().GetPosition());
    EXPECT_EQ(GlobalBonusDatabase::GetGlobalBonus(GlobalBonusType::CLEAR), 0);  // stays at 0
    EXPECT_NEAR(Until([&] { return !alive; }), 0.51f, kTolerance);
    Frames(1);
    EXPECT_EQ(Board().GetStepIndex(), 1);
    DisarmPopup(Popup());
}

TEST_F(GlobalBonus, ClearTakesTheColourBackOnlyAtTheFarEndOfItsOwnLinks) {
    // Folder 2: the chain X-Y-Z filled from X.
    Load(2, 1, {"RGB", "GGG", "BBB"});
    StartAndSettle();
    Drag(Top(0), Find("GroupX").GetTransform().GetPosition());
    Seconds(1.2f);
    ASSERT_EQ(Tile("GroupZT0").GetForcedColor(), ColorType::RED);
    ArmPopup(Popup(), GlobalBonusType::CLEAR);
    Press(Find("GroupXT1").GetTransform().GetPosition());
    EXPECT_EQ(Tile("GroupYT0").GetForcedColor(), ColorType::NONE);
    EXPECT_EQ(Tile("GroupZT0").GetForcedColor(), ColorType::RED);
    Seconds(0.6f);
    EXPECT_EQ(TryFind("LinkXY"), nullptr);
    ASSERT_NE(TryFind("LinkYZ"), nullptr);
    EXPECT_EQ(MaterialOf(Find("LinkYZ").GetComponent<LinkController>()->fill), "Materials/Color/Red");
    DisarmPopup(Popup());
}

TEST_F(GlobalBonus, APressWithoutTheClearArmedDoesNothing) {
    Load(1, 1, {"RGB", "GGG", "BBB"});
    StartAndSettle();
    ArmPopup(Popup(), GlobalBonusType::ROTATE);
    Press(Find("GroupAT1").GetTransform().GetPosition());
    Seconds(1.0f);
    EXPECT_NE(TryFind("GroupA"), nullptr);
    EXPECT_EQ(GlobalBonusDatabase::GetGlobalBonus(GlobalBonusType::CLEAR), 1);
    DisarmPopup(Popup());
}

TEST_F(GlobalBonus, RotateTurnsTheGroupHalfATurnAndSpendsOne) {
    Load(1, 1, {"RGB", "GGG", "BBB"});
    StartAndSettle();
    GlobalBonusDatabase::SetGlobalBonus(GlobalBonusType::ROTATE, 1);
    const hl::Ref<BlockGroupController> group = Top(1);
    const hl::Ref<BlockGroupController> other = Top(2);
    const glm::vec3 home = group->GetTransform().GetPosition();
    const glm::vec3 before = group->GetTransform().Forward();
    ArmPopup(Popup(), GlobalBonusType::ROTATE);
    TakeSounds();
    Press(home);
    EXPECT_FALSE(group->GetDragObject()->isDragging);
    EXPECT_EQ(GlobalBonusDatabase::GetGlobalBonus(GlobalBonusType::ROTATE), 0);
    // The popup counts as open until its closing slide ends: a second group
    // pressed at once turns too, with none left to spend.
    Press(other->GetTransform().GetPosition());
    Seconds(0.2f);
    EXPECT_NEAR(glm::dot(group->GetTransform().Forward(), before), -1.0f, 1e-3f);
    EXPECT_NEAR(glm::dot(other->GetTransform().Forward(), before), -1.0f, 1e-3f);
    EXPECT_EQ(GlobalBonusDatabase::GetGlobalBonus(GlobalBonusType::ROTATE), 0);
    // The release of each press took the refused path: back home, no select sound.
    const std::vector<PlayedSound> played = TakeSounds();
    EXPECT_EQ(CountOf(played, "Sounds/select-match"), 0);
    EXPECT_EQ(CountOf(played, "Sounds/release-wrong"), 2);
    EXPECT_NEAR(glm::length(group->GetTransform().GetPosition() - home), 0.0f, 1e-4f);
    DisarmPopup(Popup());
}

}  // namespace
}  // namespace boardtest
