/*
 * Repeats the main deck checks on the real templates, so that the geometry, colliders and timing
 * of the actual scene are tested together. Most input goes through the scripted pointer at screen
 * points worked out from the scene, which means a tap has to hit the box as a finger would. The
 * tests follow a queue through to a bought bonus box, try releases away from the box, and run the
 * payout at the end of a level.
 */
#include "board_real_scene.h"

#include "Board/CardboardController.h"
#include "Board/CoinMove.h"
#include "Global/MoneyDatabase.h"
#include "engine/graphics/TextMesh.h"

namespace boardtest {
namespace {

// The game's deck and box templates, on level 1's board.
class RealDeck : public RealScene {
protected:
    std::size_t Dealt() { return Spawner().GetBlockGroupControllers().size(); }
    std::string Label() { return Spawner().countText->text; }
    bool ColliderOn() { return Find("Deck").GetComponent<hl::BoxCollider>()->IsEnabled(); }
};

TEST_F(RealDeck, ASixteenGroupQueueDealsThroughToTheBonusBox) {
    Load(1, 1, Queue(16));
    StartLevel();
    // Used as the zero point for the next two waits, so the test does not depend on how long the
    // box takes to open.
    const float first = Until([&] { return Dealt() == 1u; });
    EXPECT_NEAR(Until([&] { return Dealt() == 2u; }) - first, 0.05f, kTolerance);
    EXPECT_NEAR(Until([&] { return Dealt() == 3u; }) - first, 0.10f, kTolerance);
    Seconds(0.6f);
    EXPECT_EQ(Label(), "13");
    for (const char* label : {"10", "7", "4", "1"}) {
        TapBox();
        Seconds(0.2f);
        EXPECT_EQ(Label(), label);
    }
    const hl::Ref<CardboardController> box = Spawner().GetCardboardController();
    TapBox();
    const float ended = Until([&] { return !ColliderOn(); });
    EXPECT_EQ(Dealt(), 16u);
    EXPECT_EQ(Spawner().GetIndexQueue(), 0);
    EXPECT_FALSE(Spawner().countText->GetTransform().GetParent()->GetGameObject().IsActiveSelf());
    const float bonus = Until([&] { return !(Spawner().GetCardboardController() == box); });
    EXPECT_NEAR(bonus - ended, 0.5f, kTolerance);
    // The collider is off while the boxes change places, so a tap made earlier would not reach the
    // bonus box.
    Until([&] { return ColliderOn(); });

    // Bought with exactly 100 coins.
    MoneyDatabase::SetMoney(100);
    const hl::Ref<CardboardController> bonusBox = Spawner().GetCardboardController();
    TapBox();
    // The price is taken with the tap itself, while the new groups come later, once the box stops
    // being a bonus box.
    EXPECT_EQ(MoneyDatabase::GetMoney(), 0);
    Until([&] { return !bonusBox->isBonusBox; });
    EXPECT_EQ(Label(), "9");
    EXPECT_EQ(Spawner().GetBlockGroupsQueue()->size(), 9u);
}

// A press on the box that slides off onto a column's top group or onto the
// board and is released there deals nothing; one that comes back deals.
TEST_F(RealDeck, AReleaseOffTheBoxDealsNothingWhereverItEnds) {
    Load(1, 1, Queue(30));
    StartAndSettle();
    hl::ScriptedPointer& pointer = runtime.GetPointer();
    const glm::vec2 box = ScreenOf(BoxPoint(Spawner()));
    struct Target {
        std::string name;
        glm::vec2 screen;
    };
    const std::vector<hl::Ref<TileGroupController>> tileGroups = scene().FindObjectsOfType<TileGroupController>();
    std::vector<Target> targets;
    targets.reserve(3 + tileGroups.size());
    for (int column = 0; column < 3; ++column) {
        targets.push_back(
            {"column " + std::to_string(column) + "'s top group", ScreenOf(Top(column)->GetTransform().GetPosition())});
    }
    for (const hl::Ref<TileGroupController>& group : tileGroups) {
        targets.push_back(
            {"tile group " + group->GetGameObject().GetName(), ScreenOf(group->GetMiddleTile()->GetPosition())});
    }
    // Three targets are the column tops, so more than three proves that at least one tile group
    // was found and the board part is really tested.
    ASSERT_GT(targets.size(), 3u);
    for (const Target& target : targets) {
        SCOPED_TRACE(target.name);
        pointer.PressAt(box);
        pointer.MoveTo(target.screen, 4);
        pointer.Wait(2);
        pointer.Release();
        // One press, 4 frames of movement, 2 of waiting and one release make 8 steps, so 9 frames
        // play them out with one to spare.
        Frames(9);
        Seconds(0.3f);
        // Stays at the opening deal's three for every target, since the loop goes on from the same
        // state and a single wrong deal would show in all later rounds.
        EXPECT_EQ(Dealt(), 3u);
        EXPECT_EQ(Spawner().GetIndexQueue(), 3);
    }
    // Onto a group and back onto the box: a deal.
    pointer.PressAt(box);
    // Index 1 is the top group of column 1, as the columns were added first.
    pointer.MoveTo(targets[1].screen, 4);
    pointer.Wait(2);
    pointer.MoveTo(box, 4);
    pointer.Wait(2);
    pointer.Release();
    Frames(15);
    Seconds(0.3f);
    EXPECT_EQ(Dealt(), 6u);
}

TEST_F(RealDeck, SevenGroupsLeftPaySevenCoins) {
    Load(1, 1, Queue(16));
    StartAndSettle();
    for (int i = 0; i < 2; ++i) {
        Spawner().Spawn();
        Seconds(0.2f);
    }
    ASSERT_EQ(Spawner().GetIndexQueue(), 9);
    MoneyDatabase::SetMoney(5);
    DataState::GameState = GameState::IS_WINNING;
    Mark();
    // Set by the callback, which holds it by reference; the wait below lets the callback run
    // before this goes out of scope.
    float endedAt = -1.0f;
    Spawner().PlayEndLevel([&] { endedAt = static_cast<float>(frame + 1 - mark) * kFrame; });
    Until([&] { return endedAt >= 0.0f; });
    EXPECT_NEAR(endedAt, 1.9f, kTolerance);
    Seconds(0.3f);
    EXPECT_EQ(scene().FindObjectsOfType<CoinMove>().size(), 7u);
    Seconds(1.5f);
    // 5 coins at the start plus one for each of the 7 groups left, 16 - 9.
    EXPECT_EQ(MoneyDatabase::GetMoney(), 12);
}

}  // namespace
}  // namespace boardtest
