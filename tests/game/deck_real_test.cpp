#include "board_RealScene.h"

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
    Until([&] { return ColliderOn(); });

    // Bought with exactly 100 coins.
    MoneyDatabase::SetMoney(100);
    const hl::Ref<CardboardController> bonusBox = Spawner().GetCardboardController();
    TapBox();
    EXPECT_EQ(MoneyDatabase::GetMoney(), 0);
    Until([&] { return !bonusBox->isBonusBox; });
    EXPECT_EQ(Label(), "9");
    EXPECT_EQ(Spawner().GetBlockGroupsQueue()->size(), 9u);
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
    float endedAt = -1.0f;
    Spawner().PlayEndLevel([&] { endedAt = static_cast<float>(frame + 1 - mark) * kFrame; });
    Until([&] { return endedAt >= 0.0f; });
    EXPECT_NEAR(endedAt, 1.9f, kTolerance);
    Seconds(0.3f);
    EXPECT_EQ(scene().FindObjectsOfType<CoinMove>().size(), 7u);
    Seconds(1.5f);
    EXPECT_EQ(MoneyDatabase::GetMoney(), 12);
}

}  // namespace
}  // namespace boardtest
