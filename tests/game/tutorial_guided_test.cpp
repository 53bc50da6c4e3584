#include <glm/geometric.hpp>

#include "tutorial_fixture.h"

namespace tutorialtest {
namespace {

constexpr float kPixels = 1.5f;  // screen points agree to within this

#define EXPECT_POINT_NEAR(a, b) EXPECT_LT(glm::distance((a), (b)), kPixels)

class GuidedTutorial : public TutorialScene {
protected:
    glm::vec2 MiddleTilePoint(const std::string& group) {
        return ScreenOf(Group(group)->GetTileControllers()[1]->GetTransform().GetPosition());
    }
    glm::vec2 GroupPoint(const hl::Ref<BlockGroupController>& group) {
        return ScreenOf(group->GetTransform().GetPosition());
    }
};

// Level 1, followed as the hand shows it: column 0 onto the tile group of tile1
// ("top"), then column 1 onto that of tile2 ("bottom"); each step opens only its
// move, and after the second drop everything reacts again.
TEST_F(GuidedTutorial, LevelOneTwoDragStepsThenFreePlay) {
    Load(1);
    StartLevel();
    ASSERT_EQ(GroupsOnDeck(), 3);
    EXPECT_FALSE(Tutorial().GetHand()) << "no hand before OnStart";
    EXPECT_EQ(Tutorial().GetDataTutorial(), nullptr);

    Seconds(0.5f);
    Tutorial().OnStart();
    Frames(1);

    // Step 0.
    ASSERT_TRUE(Tutorial().GetHand());
    EXPECT_POINT_NEAR(HandPoint(), GroupPoint(Top(0)));
    EXPECT_TRUE(ColliderOn(Top(0)->GetGameObject()));
    EXPECT_FALSE(ColliderOn(Top(1)->GetGameObject()));
    EXPECT_FALSE(ColliderOn(Top(2)->GetGameObject()));
    EXPECT_EQ(TilesOn(*Group("top")), 1);
    EXPECT_EQ(TilesOn(*Group("bottom")), 0);
    EXPECT_FALSE(ColliderOn(Deck().GetGameObject()));
    ASSERT_NE(Tutorial().GetDataTutorial(), nullptr);
    EXPECT_EQ(Tutorial().GetDataTutorial()->blockIndex, 0);
    EXPECT_EQ(Tutorial().GetDataTutorial()->tileGroupIndex, 1);

    // The box takes no tap, the other columns no press.
    const glm::vec3 column1Home = Top(1)->GetTransform().GetPosition();
    TapBox();
    Seconds(0.3f);
    EXPECT_EQ(GroupsOnDeck(), 3);
    Drag(Top(1), *Group("top"));
    EXPECT_LT(glm::distance(Top(1)->GetTransform().GetPosition(), column1Home), 1e-3f);
    EXPECT_FALSE(Group("top")->IsDone());

    // A wrong release (over the closed "bottom") sends the group back; the step stays.
    const hl::Ref<BlockGroupController> first = Top(0);
    Drag(first, *Group("bottom"));
    Seconds(0.2f);
    EXPECT_FALSE(Group("bottom")->IsDone());
    EXPECT_EQ(Top(0), first);
    EXPECT_EQ(Tutorial().GetIndexStep(), 1);
    ASSERT_TRUE(Tutorial().GetHand());

    // The valid drop loads step 1 at once.
    const hl::Ref<HandController> hand0 = Tutorial().GetHand();
    Drag(first, *Group("top"));
    EXPECT_TRUE(Group("top")->IsDone());
    EXPECT_EQ(Tutorial().GetIndexStep(), 2);
    ASSERT_TRUE(Tutorial().GetHand());
    EXPECT_NE(Tutorial().GetHand(), hand0);
    Frames(1);
    EXPECT_FALSE(hand0) << "the first step's hand is destroyed";
    EXPECT_POINT_NEAR(HandPoint(), GroupPoint(Top(1)));
    EXPECT_TRUE(ColliderOn(Top(1)->GetGameObject()));
    EXPECT_FALSE(ColliderOn(Top(2)->GetGameObject()));
    EXPECT_EQ(TilesOn(*Group("bottom")), 1);
    EXPECT_EQ(TilesOn(*Group("top")), 0);
    EXPECT_FALSE(ColliderOn(Deck().GetGameObject()));

    // The link gives "bottom" the colour of column 1's middle block; then the
    // second drop ends the tutorial.
    Seconds(0.7f);
    Drag(Top(1), *Group("bottom"));
    EXPECT_TRUE(Group("bottom")->IsDone());
    EXPECT_FALSE(Tutorial().GetHand());
    EXPECT_EQ(Tutorial().GetIndexStep(), 2);
    EXPECT_TRUE(ColliderOn(Deck().GetGameObject()));
    EXPECT_TRUE(ColliderOn(Top(2)->GetGameObject()));
    ASSERT_NE(Tutorial().GetDataTutorial(), nullptr);
    EXPECT_EQ(Tutorial().GetDataTutorial()->blockIndex, 1) << "the last step after the end";

    // Free play: the box deals the rest of the queue.
    Seconds(0.3f);
    TapBox();
    Seconds(0.3f);
    EXPECT_EQ(GroupsOnDeck(), 3);
}

// The drag demonstration: a pause, the press to 0.85, the move to where the
// finger holds the lifted group drawn over the middle tile of the target, the
// release; 1.75 s a pass, each pass from the start.
TEST_F(GuidedTutorial, HandActsTheDragOutAgainAndAgain) {
    Load(1);
    StartTutorial();
    const glm::vec2 start = GroupPoint(Top(0));

    struct Moment {
        float at;  // seconds since OnStart
        float scale;
        float towardsEnd;  // 0 at the start point, 1 at the end of the move
    };
    const Moment moments[] = {
        {0.20f, 1.0f, 0.0f},   // the pause
        {0.45f, 0.86f, 0.0f},  // pressed
        {1.50f, 0.85f, 1.0f},  // moved: the end, read here
        {1.72f, 1.0f, 1.0f},   // released
        {1.95f, 1.0f, 0.0f},   // the next pass, from the start
        {3.25f, 0.85f, 1.0f},
    };
    glm::vec2 end(0.0f);
    bool endRead = false;
    float now = 1.0f / 60.0f;  // OnStart's frame has run
    for (const Moment& m : moments) {
        Seconds(m.at - now);
        now = m.at;
        EXPECT_NEAR(HandScale(), m.scale, 0.02f) << "at " << m.at;
        if (m.towardsEnd == 1.0f && !endRead) {
            end = HandPoint();
            endRead = true;
        }
        const glm::vec2 expected = start + (end - start) * m.towardsEnd;
        EXPECT_LT(glm::distance(HandPoint(), expected), 4.0f) << "at " << m.at;
    }
    ASSERT_GT(glm::distance(start, end), 100.0f);
    // The hand lies in the tutorial's canvas, unrotated.
    const hl::Ref<HandController> hand = Tutorial().GetHand();
    EXPECT_EQ(hand->GetTransform().GetParent(), &Tutorial().GetTransform());
    EXPECT_NEAR(glm::dot(hand->GetTransform().GetRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)), 1.0f, 1e-5f);

    // A finger that follows the hand holds the group drawn over the middle tile:
    // its drop target is the tile group, not the place under the finger.
    const hl::Ref<BlockGroupController> group = Top(0);
    runtime.GetPointer().PressAt(start);
    Frames(1);
    runtime.GetPointer().MoveTo(end, 20);
    Frames(30);
    EXPECT_LT(glm::distance(GroupPoint(group), MiddleTilePoint("top")), 2.0f);
    EXPECT_EQ(group->GetTileGroupController(), Group("top"));
    EXPECT_GT(glm::distance(end, MiddleTilePoint("top")), 20.0f) << "the hand ends below the tile, as the finger does";
}

// Level 2: the first drag as in level 1 for column 1; then the hand pulses
// on the box while no group and no tile reacts; the tap ends the tutorial and
// deals the next three groups.
TEST_F(GuidedTutorial, LevelTwoEndsWithATapOnTheBox) {
    Load(2);
    StartTutorial();
    EXPECT_POINT_NEAR(HandPoint(), GroupPoint(Top(1)));
    EXPECT_TRUE(ColliderOn(Top(1)->GetGameObject()));
    EXPECT_FALSE(ColliderOn(Top(0)->GetGameObject()));
    EXPECT_FALSE(ColliderOn(Top(2)->GetGameObject()));
    EXPECT_EQ(TilesOn(*Group("top")), 1);

    Drag(Top(1), *Group("top"));
    ASSERT_TRUE(Group("top")->IsDone());
    Frames(1);
    const glm::vec2 box = ScreenOf(Deck().GetTransform().GetPosition());
    EXPECT_POINT_NEAR(HandPoint(), box);
    EXPECT_TRUE(ColliderOn(Deck().GetGameObject()));
    EXPECT_FALSE(ColliderOn(Top(0)->GetGameObject()));
    EXPECT_FALSE(ColliderOn(Top(2)->GetGameObject()));
    for (const hl::Ref<TileGroupController>& group : scene().FindObjectsOfType<TileGroupController>()) {
        EXPECT_EQ(TilesOn(*group), 0) << group->GetGameObject().GetName();
    }
    // The pulse: 0.85 at 0.4 s, back to 1 at 0.8 s, on the box all along.
    Seconds(0.4f);
    EXPECT_NEAR(HandScale(), 0.85f, 0.02f);
    Seconds(0.4f);
    EXPECT_NEAR(HandScale(), 1.0f, 0.02f);
    EXPECT_POINT_NEAR(HandPoint(), box);

    Seconds(0.3f);
    TapBox();
    EXPECT_FALSE(Tutorial().GetHand());
    Seconds(0.3f);
    EXPECT_EQ(GroupsOnDeck(), 5) << "two groups left from the first deal, three new ones";
    for (int column = 0; column < 3; ++column) {
        EXPECT_TRUE(ColliderOn(Top(column)->GetGameObject())) << column;
    }
}

// Every other level, level 16 (design 1 again) included: no hand and no
// collider switched, at the start, after a drop or after a tap.
TEST_F(GuidedTutorial, OtherLevelsAreLeftAlone) {
    for (const int level : {3, 16}) {
        SCOPED_TRACE(level);
        Load(level);
        StartTutorial();
        EXPECT_FALSE(Tutorial().GetHand());
        EXPECT_EQ(Tutorial().GetDataTutorial(), nullptr);
        for (int column = 0; column < 3; ++column) {
            EXPECT_TRUE(ColliderOn(Top(column)->GetGameObject())) << column;
        }
        // A gated-off state stays as it is through LoadStep.
        Top(2)->DisableCollider();
        Tutorial().LoadStep();
        TapBox();
        Frames(1);
        EXPECT_FALSE(Tutorial().GetHand());
        EXPECT_FALSE(ColliderOn(Top(2)->GetGameObject()));
        EXPECT_TRUE(ColliderOn(Deck().GetGameObject()));
        EXPECT_EQ(Tutorial().GetIndexStep(), 0);
    }
}

// A retry is a new scene: the tutorial starts again at its first step.
TEST_F(GuidedTutorial, RetryStartsAgainAtTheFirstStep) {
    Load(1);
    StartTutorial();
    Drag(Top(0), *Group("top"));
    ASSERT_EQ(Tutorial().GetIndexStep(), 2);

    Load(1);
    StartTutorial();
    EXPECT_EQ(Tutorial().GetIndexStep(), 1);
    EXPECT_POINT_NEAR(HandPoint(), GroupPoint(Top(0)));
}

}  // namespace
}  // namespace tutorialtest
