#include "Board/CardboardController.h"
#include "Board/DragObject.h"
#include "Board/TileController.h"
#include "Tutorial/HandController.h"
#include "Tutorial/TutorialManager.h"
#include "flow_Fixture.h"

namespace flowtest {
namespace {

class FlowTutorial : public FlowGame {
protected:
    void StartLevel(const int level) {
        LevelDatabase::SetCurrentLevel(level);
        Launch();
        ASSERT_TRUE(RunUntilState(GameState::IN_GAME));
    }
    hl::Ref<HandController> Hand() { return scene().FindObjectOfType<HandController>(); }
    static bool On(const hl::Component& owner) {
        const hl::Ref<hl::BoxCollider> collider = owner.GetComponent<hl::BoxCollider>();
        return collider && collider->IsEnabled();
    }
    static bool TilesOn(const TileGroupController& tiles) {
        for (const hl::Ref<TileController>& tile : tiles.GetTileControllers()) {
            if (!On(*tile)) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(FlowTutorial, LevelOneShowsEachDropThenPlayIsFree) {
    StartLevel(1);
    Seconds(0.45);
    EXPECT_FALSE(Hand());
    Seconds(0.1);
    ASSERT_TRUE(Hand());
    const hl::Ref<SpawnerController> deck = Only<SpawnerController>();
    const auto groups = TileGroupsTopFirst();
    EXPECT_TRUE(On(*deck->GetLastBlockGroupController(0)));
    EXPECT_FALSE(On(*deck->GetLastBlockGroupController(1)));
    EXPECT_FALSE(On(*deck->GetLastBlockGroupController(2)));
    EXPECT_FALSE(On(*deck));
    EXPECT_TRUE(TilesOn(*groups[0]));
    EXPECT_FALSE(TilesOn(*groups[1]));
    // The hand starts over column 0's group.
    const glm::vec2 start = ScreenOf(deck->GetLastBlockGroupController(0)->GetTransform().GetPosition());
    EXPECT_NEAR(glm::length(glm::vec2(Hand()->GetTransform().GetPosition()) - start), 0.0f, 1.0f);

    // A group that the step does not name cannot be lifted.
    const hl::Ref<BlockGroupController> other = deck->GetLastBlockGroupController(2);
    pointer().PressAt(ScreenOf(other->GetTransform().GetPosition()));
    Frames(2);
    EXPECT_FALSE(other->GetDragObject()->isDragging);
    pointer().Release();
    Frames(2);

    Drop(deck->GetLastBlockGroupController(0), groups[0]);
    Frames(2);
    EXPECT_TRUE(On(*deck->GetLastBlockGroupController(1)));
    EXPECT_FALSE(On(*deck->GetLastBlockGroupController(2)));
    EXPECT_TRUE(TilesOn(*groups[1]));
    ASSERT_EQ(Only<TutorialManager>()->GetDataTutorial()->blockIndex, 1);

    Drop(deck->GetLastBlockGroupController(1), groups[1]);
    Frames(2);
    EXPECT_FALSE(Hand());
    EXPECT_TRUE(On(*deck));
    EXPECT_TRUE(On(*deck->GetLastBlockGroupController(2)));
}

TEST_F(FlowTutorial, LevelTwoEndsOnATapOnTheBox) {
    StartLevel(2);
    Seconds(0.6);
    const hl::Ref<SpawnerController> deck = Only<SpawnerController>();
    ASSERT_EQ(Only<TutorialManager>()->GetDataTutorial()->blockIndex, 1);
    Drop(deck->GetLastBlockGroupController(1), TileGroupsTopFirst()[0]);
    Frames(2);
    ASSERT_TRUE(Only<TutorialManager>()->GetDataTutorial()->isDeck);
    EXPECT_TRUE(On(*deck));
    EXPECT_FALSE(On(*deck->GetLastBlockGroupController(0)));
    const std::size_t before = deck->GetBlockGroupControllers().size();
    TapBox();
    Seconds(0.5);
    EXPECT_FALSE(Hand());
    EXPECT_GT(deck->GetBlockGroupControllers().size(), before);
}

// Level 2 from a fresh save, without coins: two taps on the box before the
// tutorial starts. The first loads step 0, which switches the deck off, so
// the second deals nothing and the nine groups are not used up. The start
// shows the box step on the normal box; its tap ends the tutorial, and every
// tile and the tops of the columns take contacts again.
TEST_F(FlowTutorial, TwoEarlyTapsOnTheBoxLeavePlayFree) {
    StartLevel(2);
    ASSERT_EQ(MoneyDatabase::GetMoney(), 0);
    const hl::Ref<SpawnerController> deck = Only<SpawnerController>();
    Seconds(0.1);
    TapBox();
    EXPECT_FALSE(On(*deck));
    Seconds(0.05);
    TapBox();
    Seconds(0.2);
    EXPECT_EQ(deck->GetIndexQueue(), 6);
    EXPECT_EQ(deck->GetBlockGroupControllers().size(), 6u);
    EXPECT_EQ(Only<TutorialManager>()->GetIndexStep(), 1);

    ASSERT_TRUE(RunUntil([this] { return Only<TutorialManager>()->GetDataTutorial()->isDeck; }, 0.5));
    ASSERT_TRUE(Hand());
    EXPECT_TRUE(On(*deck));
    EXPECT_FALSE(deck->GetCardboardController()->isBonusBox);
    TapBox();
    Seconds(2.0);
    EXPECT_FALSE(Hand());
    int tiles = 0;
    int on = 0;
    for (const hl::Ref<TileGroupController>& group : scene().FindObjectsOfType<TileGroupController>()) {
        for (const hl::Ref<TileController>& tile : group->GetTileControllers()) {
            ++tiles;
            on += On(*tile) ? 1 : 0;
        }
    }
    EXPECT_EQ(tiles, 12);
    EXPECT_EQ(on, tiles);
    for (int column = 0; column < 3; ++column) {
        EXPECT_TRUE(On(*deck->GetLastBlockGroupController(column))) << "column " << column;
    }
}

TEST_F(FlowTutorial, OtherLevelsHaveNoHand) {
    StartLevel(16);
    Seconds(1.0);
    EXPECT_FALSE(Hand());
    EXPECT_EQ(Only<TutorialManager>()->GetDataTutorial(), nullptr);
    EXPECT_TRUE(On(*Only<SpawnerController>()));
}

}  // namespace
}  // namespace flowtest
