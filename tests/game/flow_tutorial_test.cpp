#include <tuple>

#include "Board/CardboardController.h"
#include "Board/DragObject.h"
#include "Board/LinkController.h"
#include "Board/TileController.h"
#include "Tutorial/HandController.h"
#include "Tutorial/TutorialManager.h"
#include "engine/graphics/Screen.h"
#include "flow_fixture.h"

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

// A player who follows the hand, at two window shapes: pressed where the hand
// starts, moved to where it ends and let go there, each drag lands its group
// on the tile group that the step names; level 2's tap where the hand pulses
// deals and ends the tutorial.
class FollowTheHand : public FlowTutorial, public ::testing::WithParamInterface<std::tuple<int, glm::ivec2>> {
protected:
    glm::vec2 HandPoint() { return glm::vec2(Hand()->GetTransform().GetPosition()); }

    // The tile group that the step aims at: above tile1 or tile2 of the first link.
    hl::Ref<TileGroupController> Named(const DataTutorial& step) {
        const hl::Ref<LinkController> link = scene().FindObjectOfType<LinkController>();
        const hl::Ref<TileController> tile = step.tileGroupIndex == 2 ? link->tile2 : link->tile1;
        return tile->GetComponentInParent<TileGroupController>();
    }

    // Follows the hand through every step of `level`, in a window of
    // `shape` that becomes `resizeTo` once the first hand shows.
    void FollowEveryStep(const int level, const glm::ivec2 shape, const glm::ivec2 resizeTo) {
        hl::RuntimeSettings settings;
        settings.size = shape;
        _runtime.reset();
        _runtime = std::make_unique<hl::Runtime>(settings);
        StartLevel(level);
        const hl::Ref<TutorialManager> tutorial = Only<TutorialManager>();
        const hl::Ref<SpawnerController> deck = Only<SpawnerController>();
        int moves = 0;
        // Each step's hand appears with the step, where it starts.
        while (RunUntil([this] { return static_cast<bool>(Hand()); }, 1.0)) {
            ASSERT_LT(moves, 2);
            if (moves == 0 && resizeTo != shape) {
                Seconds(0.5);
                hl::Screen::SetSize(resizeTo);
                Frames(3);
            }
            const DataTutorial step = *tutorial->GetDataTutorial();
            const glm::vec2 start = HandPoint();
            const hl::Ref<HandController> hand = Hand();
            if (step.isDeck) {
                const std::size_t before = deck->GetBlockGroupControllers().size();
                pointer().Click(start);
                Seconds(0.5);
                EXPECT_GT(deck->GetBlockGroupControllers().size(), before) << "the tap where the hand pulses deals";
            } else {
                const hl::Ref<TileGroupController> target = Named(step);
                const hl::Ref<BlockGroupController> group = deck->GetLastBlockGroupController(step.blockIndex);
                Seconds(1.6);  // the hand has ended its move and waits there
                const glm::vec2 end = HandPoint();
                Seconds(0.2);  // the next pass has begun: the hand is back at its start
                ASSERT_LT(glm::distance(HandPoint(), start), 1.0f);
                pointer().PressAt(start);
                pointer().MoveTo(end, 30);
                pointer().Wait(6);
                pointer().Release();
                Frames(40);  // the script's 38 frames, then the release's
                EXPECT_TRUE(target->IsDone()) << "step " << moves << ": the drop where the hand ends was refused";
                EXPECT_NE(deck->GetLastBlockGroupController(step.blockIndex), group);
            }
            ++moves;
            if (HasFailure()) {
                return;
            }
            // The hand of the next step, if any, is a new one.
            ASSERT_TRUE(RunUntil([&] { return Hand() != hand; }, 0.6));
        }
        EXPECT_EQ(moves, 2);
        EXPECT_EQ(tutorial->GetIndexStep(), 2);
        EXPECT_FALSE(Hand()) << "the tutorial is over";
    }
};

TEST_P(FollowTheHand, ADragFromTheHandsStartToItsEndLandsEveryTutorialMove) {
    const auto [level, shape] = GetParam();
    FollowEveryStep(level, shape, shape);
}

// The window changes shape while the first step's hand is shown: the hand is
// placed again for the new screen, and following it still lands every move.
TEST_P(FollowTheHand, AfterTheWindowChangesShapeTheHandStillLeadsToEveryMove) {
    const auto [level, shape] = GetParam();
    const glm::ivec2 other = shape.x > shape.y ? glm::ivec2(405, 877) : glm::ivec2(1280, 720);
    FollowEveryStep(level, shape, other);
}

INSTANTIATE_TEST_SUITE_P(LevelsAndWindows, FollowTheHand,
                         ::testing::Combine(::testing::Values(1, 2),
                                            ::testing::Values(glm::ivec2(405, 720), glm::ivec2(1280, 720))),
                         [](const ::testing::TestParamInfo<FollowTheHand::ParamType>& param) {
                             const glm::ivec2 shape = std::get<1>(param.param);
                             return "Level" + std::to_string(std::get<0>(param.param)) + "_" + std::to_string(shape.x) +
                                    "x" + std::to_string(shape.y);
                         });

}  // namespace
}  // namespace flowtest
