/*
 * Checks what happens at the end of a won level: the standing groups vanish, the rest of the queue
 * is dealt out, and each group dealt there becomes a coin that adds one to the money. Prepare
 * brings the deck to a chosen queue position, Pay starts the payout and marks its time, and the
 * tests read the callback time, the deal sounds and the money. The last tests cover the background
 * colour, first as a plain function and then on the camera of a loaded scene.
 */
#include "board_fixture.h"

#include "Board/CoinMove.h"
#include "Board/ThemeManager.h"
#include "Global/MoneyDatabase.h"

namespace boardtest {
namespace {

class Payout : public BoardScene {
protected:
    // Starts a level of `queueSize` groups and deals `deals` times in all.
    void Prepare(const int queueSize, const int deals) {
        Load(1, 1, Queue(queueSize));
        StartAndSettle();
        // Starts at 1 because StartAndSettle has already made one deal: Prepare(16, 3) ends at
        // position 9.
        for (int i = 1; i < deals; ++i) {
            Spawner().Spawn();
            Seconds(0.2f);
        }
    }
    // Runs the payout from now; records when onEnd came and the deals' frames.
    void Pay() {
        // Clears the sounds of the earlier deals, so DealTimes finds those of the payout alone.
        TakeSounds();
        MoneyDatabase::SetMoney(20);
        DataState::GameState = GameState::IS_WINNING;
        Mark();
        // Called inside a frame, before the fixture counts it.
        Spawner().PlayEndLevel([this] { endedAt = static_cast<float>(frame + 1 - mark) * kFrame; });
    }
    int Coins() { return static_cast<int>(scene().FindObjectsOfType<CoinMove>().size()); }
    // Taking the sounds empties the list, so this can be read once per payout; a second call would
    // not see the same deals.
    std::vector<float> DealTimes() {
        std::vector<float> times;
        for (const PlayedSound& sound : TakeSounds()) {
            if (sound.clip == "Sounds/open-box") {
                times.push_back(static_cast<float>(sound.frame - mark) * kFrame);
            }
        }
        return times;
    }

    // Negative means that onEnd has not come yet. The waits test for zero or more, so a test that
    // pays several times must set it back to -1 between runs.
    float endedAt = -1.0f;
};

TEST_F(Payout, SevenGroupsLeftAtPositionNinePaySevenCoins) {
    Prepare(16, 3);
    ASSERT_EQ(Spawner().GetIndexQueue(), 9);
    // A copy of the references, because the spawner's own list is emptied by the payout and the
    // test still has to see these groups destroyed.
    const std::vector<hl::Ref<BlockGroupController>> standing = Spawner().GetBlockGroupControllers();
    ASSERT_EQ(standing.size(), 9u);
    Pay();
    EXPECT_TRUE(Spawner().IsEmpty());  // the standing groups give nothing
    Seconds(0.2f);
    for (const hl::Ref<BlockGroupController>& group : standing) {
        EXPECT_FALSE(group);
    }
    Until([&] { return endedAt >= 0.0f; });
    EXPECT_NEAR(endedAt, 1.9f, kTolerance);
    const std::vector<float> deals = DealTimes();
    // Seven groups are left, 16 - 9, so they go out as 3, 3 and 1, a quarter of a second apart.
    ASSERT_EQ(deals.size(), 3u);
    EXPECT_NEAR(deals[0], 0.75f, kTolerance);
    EXPECT_NEAR(deals[1], 1.0f, kTolerance);
    EXPECT_NEAR(deals[2], 1.25f, kTolerance);
    // Positions 9 to 15 went into columns 0, 1, 2, 0, 1, 2, 0.
    int perColumn[3] = {0, 0, 0};
    for (const hl::Ref<BlockGroupController>& group : Spawner().GetBlockGroupControllers()) {
        ++perColumn[group->columnIndex];
    }
    EXPECT_EQ(perColumn[0], 3);
    EXPECT_EQ(perColumn[1], 2);
    EXPECT_EQ(perColumn[2], 2);
    Seconds(0.3f);
    EXPECT_EQ(Coins(), 7);
    for (const hl::Ref<BlockGroupController>& group : Spawner().GetBlockGroupControllers()) {
        EXPECT_NE(group->GetBlockControllerByIndex(0)->colorType, ColorType::HIDDEN);  // true colours again
    }
    Seconds(1.5f);
    EXPECT_EQ(Coins(), 0);
    for (const hl::Ref<BlockGroupController>& group : Spawner().GetBlockGroupControllers()) {
        EXPECT_NEAR(group->GetTransform().GetLocalScale().x, 0.0f, 1e-4f);  // left at scale 0, not destroyed
    }
    // Seven coins on top of the 20 that Pay sets. The money is read after the last coin has gone,
    // since the coins need time to arrive.
    EXPECT_EQ(MoneyDatabase::GetMoney(), 27);
}

TEST_F(Payout, EmptyCases) {
    struct Case {
        const char* what;
        int queueSize;
        int deals;
        bool clearColumns;
        float onEnd;
        int dealsPaid;
        int coins;
    };
    const Case cases[] = {
        {"no group on the columns", 16, 3, true, kFrame, 0, 0},  // at once, in the call
        {"the position at the end", 6, 2, false, 1.0f + kFrame, 0, 0},
        {"one group left", 16, 5, false, 1.25f + kFrame, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The six-group case holds back one deal, which is made below in a different game state.
        Prepare(c.queueSize, c.deals - (c.queueSize == 6 ? 1 : 0));
        if (c.queueSize == 6) {
            // In play, the deal that uses up the queue sets the position back to 0. Here it has to
            // stay at 6, so that the payout finds groups on the columns but none left to deal.
            DataState::GameState = GameState::IS_WINNING;  // the last deal out of play keeps its position
            Spawner().Spawn();
            Seconds(0.2f);
            ASSERT_EQ(Spawner().GetIndexQueue(), 6);
        }
        if (c.clearColumns) {
            // Seven groups are still queued in this case, yet with bare columns the payout ends at
            // once and pays nothing.
            Spawner().ClearSpawnerBoard();
            Seconds(0.2f);
        }
        Pay();
        Frames(1);
        Until([&] { return endedAt >= 0.0f; });
        EXPECT_NEAR(endedAt, c.onEnd, kTolerance);
        Seconds(2.0f);
        EXPECT_EQ(static_cast<int>(DealTimes().size()), c.dealsPaid);
        EXPECT_EQ(MoneyDatabase::GetMoney(), 20 + c.coins);
        endedAt = -1.0f;
    }
}

TEST_F(Payout, ACoinHopsUpAndRightBeforeItFlies) {
    Load(1, 1, Queue(3));
    // The hop differs from coin to coin within a range, so twenty coins test the limits better
    // than one.
    for (int i = 0; i < 20; ++i) {
        Spawner().CreateCoin({0.0f, 0.0f, 0.0f});
    }
    std::vector<glm::vec3> starts;
    for (const hl::Ref<CoinMove>& coin : scene().FindObjectsOfType<CoinMove>()) {
        starts.push_back(coin->GetTransform().GetLocalPosition());
    }
    Seconds(0.25f);
    const std::vector<hl::Ref<CoinMove>> coins = scene().FindObjectsOfType<CoinMove>();
    ASSERT_EQ(coins.size(), starts.size());
    for (std::size_t i = 0; i < coins.size(); ++i) {
        // Start and end are paired by index, which relies on both searches listing the coins in
        // the same order.
        const glm::vec3 hop = coins[i]->GetTransform().GetLocalPosition() - starts[i];
        EXPECT_GE(hop.x, 20.0f - 1e-3f);
        EXPECT_LT(hop.x, 200.0f);
        EXPECT_GE(hop.y, 20.0f - 1e-3f);
        EXPECT_LT(hop.y, 200.0f);
    }
}

TEST(Theme, BackgroundByLoopLevel) {
    struct Case {
        int loop;
        int r, g, b;
    };
    // The rows fit a division by 3 that rounds toward zero: 1, 2 and -2 give 0 and share the first
    // colour, and 3 to 5 give 1. 15 gives 5 and -3 gives -1, both outside 0 to 4, and they share
    // the last colour with 12.
    const Case cases[] = {{1, 240, 240, 240},  {2, 240, 240, 240},  {3, 230, 250, 250},  {5, 230, 250, 250},
                          {6, 230, 255, 230},  {8, 230, 255, 230},  {9, 255, 230, 255},  {11, 255, 230, 255},
                          {12, 255, 255, 230}, {15, 255, 255, 230}, {-2, 240, 240, 240}, {-3, 255, 255, 230}};
    for (const Case& c : cases) {
        const glm::vec4 colour = ThemeManager::GetThemeByLoopLevel(c.loop);
        EXPECT_NEAR(colour.r, static_cast<float>(c.r) / 255.0f, 1e-6f) << "loop level " << c.loop;
        EXPECT_NEAR(colour.g, static_cast<float>(c.g) / 255.0f, 1e-6f) << "loop level " << c.loop;
        EXPECT_NEAR(colour.b, static_cast<float>(c.b) / 255.0f, 1e-6f) << "loop level " << c.loop;
        EXPECT_EQ(colour.a, 1.0f);
    }
}

// Has its own name because gtest does not let TEST and TEST_F share a suite, and Theme is already
// a plain TEST.
class ThemeScene : public BoardScene {};

TEST_F(ThemeScene, TheCameraTakesTheColourOfTheStoredLevel) {
    for (const int stored : {16, 18, 12}) {
        Load(stored == 16 ? 1 : 3, 1, Queue(3));
        LevelDatabase::SetCurrentLevel(stored);
        // Loads the scene again after the level is stored, so that its start reads the new value.
        // 16 and 18 wrap to 1 and 3, while 12 stays as it is.
        engine().LoadSceneNow("BoardTest");
        Frames(1);
        const glm::vec4 expected = ThemeManager::GetThemeByLoopLevel(stored % 15);
        EXPECT_EQ(hl::Camera::Main()->backgroundColor, expected) << "stored level " << stored;
    }
}

}  // namespace
}  // namespace boardtest
