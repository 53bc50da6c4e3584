#include <glm/geometric.hpp>

#include "tutorial_Fixture.h"

namespace tutorialtest {
namespace {

// Moves made in the 0.5 s between IN_GAME and OnStart use up no step; at
// OnStart a step whose move can no longer be made (its column's group has
// left the deck, or its tile group is filled) is passed over, so play always
// goes on.
class EarlyMove : public TutorialScene {};

// Level 1, column 0 dropped on "top" early: nothing is switched then; OnStart
// passes over the move already made and shows the second one.
TEST_F(EarlyMove, FirstMoveMadeEarlyShowsTheSecondStep) {
    Load(1);
    StartLevel();
    Seconds(0.1f);
    Drag(Top(0), *Group("top"));
    ASSERT_TRUE(Group("top")->IsDone());
    EXPECT_FALSE(Tutorial().GetHand());
    EXPECT_EQ(Tutorial().GetIndexStep(), 0);
    EXPECT_TRUE(ColliderOn(Top(2)->GetGameObject()));
    EXPECT_TRUE(ColliderOn(Deck().GetGameObject()));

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
}

// Level 1, column 1 dropped on "top" just before OnStart: step 0's tile group
// is filled and step 1's group is still settling into its tiles; neither can
// be played, so the tutorial ends rather than lock every collider.
TEST_F(EarlyMove, NoStepLeftToPlayEndsTheTutorial) {
    Load(1);
    StartLevel();
    Seconds(0.35f);
    const hl::Ref<BlockGroupController> second = Top(1);
    Drag(second, *Group("top"));
    ASSERT_TRUE(Group("top")->IsDone());

    Tutorial().OnStart();
    ASSERT_TRUE(second) << "still settling when the step loads";
    Frames(1);
    EXPECT_FALSE(Tutorial().GetHand());
    EXPECT_TRUE(ColliderOn(Top(0)->GetGameObject()));
    EXPECT_TRUE(ColliderOn(Top(2)->GetGameObject()));
    EXPECT_TRUE(ColliderOn(Deck().GetGameObject()));
    EXPECT_EQ(TilesOn(*Group("bottom")), 1);
}

// Level 2, a tap early deals three groups over the first ones. OnStart points
// at the new top of column 1; the box step follows, and at its end the covered
// groups stay off: only the tops of the columns can be pressed.
TEST_F(EarlyMove, TapMadeEarlyAndCoveredGroupsStayOff) {
    Load(2);
    StartLevel();
    Seconds(0.1f);
    TapBox();
    Seconds(0.4f);
    ASSERT_EQ(GroupsOnDeck(), 6);
    EXPECT_EQ(Tutorial().GetIndexStep(), 0);

    Tutorial().OnStart();
    Frames(1);
    ASSERT_TRUE(Tutorial().GetHand());
    const glm::vec3 top1 = hl::Camera::Main()->WorldToScreenPoint(Top(1)->GetTransform().GetPosition());
    EXPECT_LT(glm::distance(HandPoint(), glm::vec2(top1)), 1.5f);
    for (const hl::Ref<BlockGroupController>& group : Deck().GetBlockGroupControllers()) {
        EXPECT_EQ(ColliderOn(group->GetGameObject()), group == Top(1)) << "column " << group->columnIndex;
    }

    Drag(Top(1), *Group("top"));
    ASSERT_TRUE(Tutorial().GetDataTutorial()->isDeck);
    Seconds(0.4f);
    TapBox();
    EXPECT_FALSE(Tutorial().GetHand());
    for (const hl::Ref<BlockGroupController>& group : Deck().GetBlockGroupControllers()) {
        EXPECT_EQ(ColliderOn(group->GetGameObject()), Top(group->columnIndex) == group)
            << "column " << group->columnIndex;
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
