#include <glm/geometric.hpp>

#include "Board/BlockController.h"
#include "tutorial_fixture.h"

using namespace huelink;

namespace tutorialtest {
namespace {

// A drop or a tap in the 0.5 s between IN_GAME and OnStart loads step 0 at
// once; OnStart then loads step 1. From OnStart on, a step whose move can no
// longer be made, when it loads or while it is shown, gives way to the next
// one or to the end, so play always goes on.
class EarlyMove : public TutorialScene {
protected:
    // Every collider on that the end gives back: the deck, the tops of the
    // columns and the tiles of the groups still to fill.
    void ExpectPlayIsFree() {
        EXPECT_FALSE(Tutorial().GetHand());
        EXPECT_TRUE(ColliderOn(Deck().GetGameObject()));
        for (const hl::Ref<BlockGroupController>& group : Deck().GetBlockGroupControllers()) {
            EXPECT_EQ(ColliderOn(group->GetGameObject()), Top(group->columnIndex) == group)
                << "column " << group->columnIndex;
        }
        for (const hl::Ref<TileGroupController>& group : scene().FindObjectsOfType<TileGroupController>()) {
            if (!group->IsDone()) {
                EXPECT_EQ(TilesOn(*group), 1) << group->GetGameObject().GetName();
            }
        }
    }
};

// Level 1, column 0 dropped on "top" early: step 0 is loaded then, and
// OnStart shows step 1, column 1 onto "bottom".
TEST_F(EarlyMove, FirstMoveMadeEarlyLoadsStepZeroThenOnStartTheSecond) {
    Load(1);
    StartLevel();
    Seconds(0.1f);
    Drag(Top(0), *Group("top"));
    ASSERT_TRUE(Group("top")->IsDone());
    EXPECT_EQ(Tutorial().GetIndexStep(), 1);
    EXPECT_FALSE(ColliderOn(Top(1)->GetGameObject()));
    EXPECT_FALSE(ColliderOn(Top(2)->GetGameObject()));
    EXPECT_FALSE(ColliderOn(Deck().GetGameObject()));

    Seconds(0.3f);
    Tutorial().OnStart();
    Frames(1);
    ASSERT_TRUE(Tutorial().GetHand());
    EXPECT_EQ(Tutorial().GetIndexStep(), 2);
    EXPECT_EQ(Tutorial().GetDataTutorial()->blockIndex, 1);
    EXPECT_TRUE(ColliderOn(Top(1)->GetGameObject()));
    EXPECT_FALSE(ColliderOn(Top(2)->GetGameObject()));
    EXPECT_FALSE(ColliderOn(Deck().GetGameObject()));
    EXPECT_EQ(TilesOn(*Group("bottom")), 1);
    Seconds(1.0f);
    EXPECT_TRUE(Tutorial().GetHand()) << "column 1's middle colour is the one 'bottom' asks for";
}

// Level 1, column 1 dropped on "top" just before OnStart: step 1 names a
// group that is settling into its tiles, so OnStart ends the tutorial.
TEST_F(EarlyMove, StepWhoseGroupIsGoneIsPassedOver) {
    Load(1);
    StartLevel();
    Seconds(0.35f);
    const hl::Ref<BlockGroupController> second = Top(1);
    Drag(second, *Group("top"));
    ASSERT_TRUE(Group("top")->IsDone());
    EXPECT_EQ(Tutorial().GetIndexStep(), 1);

    Tutorial().OnStart();
    ASSERT_TRUE(second) << "still settling when the step loads";
    Frames(1);
    ExpectPlayIsFree();
}

// Level 1, column 2 dropped on "top" early: the link asks "bottom" for
// column 2's middle colour, blue, which column 1 (red in the middle) cannot
// give. Step 1 is shown at OnStart, before the colour has flowed; once it
// has, the step gives way and play is free.
TEST_F(EarlyMove, StepWhoseTileGroupNoLongerTakesTheGroupGivesWay) {
    Load(1);
    StartLevel();
    Seconds(0.35f);
    ASSERT_EQ(Top(2)->GetBlockControllerByIndex(1)->colorType, ColorType::BLUE);
    ASSERT_EQ(Top(1)->GetBlockControllerByIndex(1)->colorType, ColorType::RED);
    Drag(Top(2), *Group("top"));
    Tutorial().OnStart();
    Frames(1);
    ASSERT_EQ(Tutorial().GetIndexStep(), 2);
    ASSERT_EQ(Group("bottom")->GetTileControllers()[1]->GetForcedColor(), ColorType::NONE);
    EXPECT_TRUE(Tutorial().GetHand());
    EXPECT_TRUE(ColliderOn(Top(1)->GetGameObject()));
    EXPECT_FALSE(ColliderOn(Top(0)->GetGameObject()));

    Seconds(1.0f);
    ASSERT_EQ(Group("bottom")->GetTileControllers()[1]->GetForcedColor(), ColorType::BLUE);
    ExpectPlayIsFree();
}

// Level 2, a tap early: step 0 loads and switches the deck off, so a second
// early tap deals nothing. The deal covers column 1's group; OnStart shows
// the box step, and its tap ends the tutorial with the covered groups off.
TEST_F(EarlyMove, TapMadeEarlySwitchesTheDeckOff) {
    Load(2);
    StartLevel();
    Seconds(0.1f);
    TapBox();
    EXPECT_EQ(Tutorial().GetIndexStep(), 1);
    EXPECT_FALSE(ColliderOn(Deck().GetGameObject()));
    Seconds(0.2f);
    TapBox();
    Seconds(0.15f);
    ASSERT_EQ(GroupsOnDeck(), 6);
    EXPECT_EQ(Deck().GetIndexQueue(), 6);

    Tutorial().OnStart();
    Frames(1);
    ASSERT_TRUE(Tutorial().GetHand());
    ASSERT_TRUE(Tutorial().GetDataTutorial()->isDeck);
    EXPECT_TRUE(ColliderOn(Deck().GetGameObject()));
    for (const hl::Ref<BlockGroupController>& group : Deck().GetBlockGroupControllers()) {
        EXPECT_FALSE(ColliderOn(group->GetGameObject())) << "column " << group->columnIndex;
    }
    const glm::vec3 box = hl::Camera::Main()->WorldToScreenPoint(Deck().GetTransform().GetPosition());
    EXPECT_LT(glm::distance(HandPoint(), glm::vec2(box)), 1.5f);

    TapBox();
    Seconds(2.0f);  // the queue is used up: the bonus box comes in
    ExpectPlayIsFree();
}

// Level 2, the box step shown when the deck's box turns into the bonus box:
// a tap there buys or is refused and never deals, so the step gives way.
TEST_F(EarlyMove, BoxStepGivesWayToTheBonusBox) {
    Load(2);
    StartTutorial();
    Drag(Top(1), *Group("top"));
    Frames(1);
    ASSERT_TRUE(Tutorial().GetDataTutorial()->isDeck);
    ASSERT_TRUE(Tutorial().GetHand());

    Deck().SpawnCardBoardBonus();
    Frames(1);
    EXPECT_FALSE(Tutorial().GetHand());
    Seconds(1.5f);
    ExpectPlayIsFree();
}

// The end comes once: a later drop or tap switches nothing on again.
TEST_F(EarlyMove, TheEndActsOnce) {
    Load(2);
    StartTutorial();
    Drag(Top(1), *Group("top"));
    Frames(1);
    TapBox();
    ASSERT_FALSE(Tutorial().GetHand());
    Seconds(0.3f);
    Deck().DisableCollider();
    Tutorial().LoadStep();
    EXPECT_FALSE(ColliderOn(Deck().GetGameObject()));
    EXPECT_FALSE(Tutorial().GetHand());
}

}  // namespace
}  // namespace tutorialtest
