#include <glm/geometric.hpp>

#include "tutorial_Fixture.h"

namespace tutorialtest {
namespace {

// Moves made in the 0.5 s between IN_GAME and OnStart. A step whose move can
// no longer be made (its column's group has left the deck, or its tile group
// is filled) is passed over, so play always goes on.
class EarlyMove : public TutorialScene {};

// Level 1, column 0 dropped on "top" early: that drop passes step 0 (already
// made) and shows step 1 at once; OnStart then ends the tutorial.
TEST_F(EarlyMove, DropOfTheFirstMoveShowsTheSecondStep) {
    Load(1);
    StartLevel();
    Seconds(0.1f);
    Drag(Top(0), *Group("top"));
    ASSERT_TRUE(Group("top")->IsDone());
    ASSERT_TRUE(Tutorial().GetHand());
    EXPECT_EQ(Tutorial().GetIndexStep(), 2);
    EXPECT_TRUE(ColliderOn(Top(1)->GetGameObject()));
    EXPECT_FALSE(ColliderOn(Top(2)->GetGameObject()));
    EXPECT_EQ(TilesOn(*Group("bottom")), 1);

    Seconds(0.2f);
    Tutorial().OnStart();
    Frames(1);
    EXPECT_FALSE(Tutorial().GetHand());
    EXPECT_TRUE(ColliderOn(Top(1)->GetGameObject()));
    EXPECT_TRUE(ColliderOn(Top(2)->GetGameObject()));
    EXPECT_TRUE(ColliderOn(Deck().GetGameObject()));
}

// Level 1, column 1 dropped on "top" just before OnStart: step 0 shows; when
// OnStart comes, column 1's group is still settling into its tiles, so step 1
// has no group to drag and the tutorial ends rather than lock every collider.
TEST_F(EarlyMove, DropOfTheSecondColumnNeverLocksThePlay) {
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
    EXPECT_FALSE(Tutorial().GetHand());
    EXPECT_TRUE(ColliderOn(Top(0)->GetGameObject()));
    EXPECT_TRUE(ColliderOn(Top(2)->GetGameObject()));
    EXPECT_TRUE(ColliderOn(Deck().GetGameObject()));
    EXPECT_EQ(TilesOn(*Group("bottom")), 1);
}

// Level 2, a tap early: it loads step 0 and deals three groups over the first
// ones; OnStart loads the box step, whose tap ends the tutorial. The covered
// groups stay off: only the tops of the columns can be pressed.
TEST_F(EarlyMove, TapLoadsTheFirstStepAndCoveredGroupsStayOff) {
    Load(2);
    StartLevel();
    Seconds(0.1f);
    TapBox();
    EXPECT_EQ(Tutorial().GetIndexStep(), 1);
    Seconds(0.4f);
    ASSERT_EQ(GroupsOnDeck(), 6);

    Tutorial().OnStart();
    Frames(1);
    ASSERT_TRUE(Tutorial().GetHand());
    EXPECT_TRUE(Tutorial().GetDataTutorial()->isDeck);
    EXPECT_TRUE(ColliderOn(Deck().GetGameObject()));
    for (const hl::Ref<BlockGroupController>& group : Deck().GetBlockGroupControllers()) {
        EXPECT_FALSE(ColliderOn(group->GetGameObject()));
    }

    TapBox();
    EXPECT_FALSE(Tutorial().GetHand());
    for (const hl::Ref<BlockGroupController>& group : Deck().GetBlockGroupControllers()) {
        const bool top = Top(group->columnIndex) == group;
        EXPECT_EQ(ColliderOn(group->GetGameObject()), top) << "column " << group->columnIndex;
    }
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
