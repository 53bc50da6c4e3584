/*
 * Follows the bonus box from its arrival after the queue has run out to the purchase that refills
 * it. Paying happens at the tap, while the new groups arrive half a second later, and several
 * tests tap again inside that gap. The fixture waits until the box is in place, so the tests start
 * from an empty deck with the bonus box ready.
 */
#include "board_fixture.h"

#include <set>

#include "Board/CardboardController.h"
#include "Global/MoneyDatabase.h"
#include "engine/graphics/TextMesh.h"
#include "engine/platform/HapticsRecording.h"

namespace boardtest {
namespace {

// A queue of three: the first deal uses it up, and the bonus box is in place
// 0.5 + 0.75 + 0.4 s after that deal.
class BonusBox : public BoardScene {
protected:
    void SetUp() override {
        BoardScene::SetUp();
        hl::SetHaptics(std::make_unique<hl::RecordingHaptics>());
        Load(1, 1, {"RGB", "GGG", "BBB"});
        StartAndSettle();
        Seconds(1.7f);
        box = Spawner().GetCardboardController();
        TakeSounds();
    }
    // Counts every haptic played since SetUp. The cast holds because SetUp installed the recording
    // version.
    int Failures() { return static_cast<int>(static_cast<hl::RecordingHaptics&>(hl::Haptics()).Played().size()); }

    hl::Ref<CardboardController> box;
};

TEST_F(BonusBox, ArrivesPulsingWithTheDeckBackOn) {
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isBonusBox);
    EXPECT_FALSE(box->IsOpening());
    EXPECT_TRUE(Find("Deck").GetComponent<hl::BoxCollider>()->IsEnabled());
    const float a = box->GetTransform().GetLocalScale().x;
    Seconds(0.2f);
    // The scale is sampled at two moments 0.2 s apart; a box at rest would give the same value
    // twice.
    EXPECT_NE(box->GetTransform().GetLocalScale().x, a);
}

TEST_F(BonusBox, HundredCoinsBuyNineGroupsOfThreeColours) {
    MoneyDatabase::SetMoney(100);
    TapBox();
    EXPECT_EQ(MoneyDatabase::GetMoney(), 0);
    EXPECT_TRUE(box->IsOpening());
    EXPECT_EQ(Spawner().GetBlockGroupsQueue()->size(), 3u);  // nothing dealt, nothing new yet
    const float refilled = Until([&] { return !box->isBonusBox; });
    EXPECT_NEAR(refilled, 0.5f + kFrame, kTolerance);
    const BlockGroupList& queue = *Spawner().GetBlockGroupsQueue();
    ASSERT_EQ(queue.size(), 9u);
    // The same list as the cached design's first step.
    EXPECT_EQ(LevelHandlers::GetDataLevel()->GetCurrentStep(0)->blockGroups.get(),
              Spawner().GetBlockGroupsQueue().get());
    const std::set<ColorType> bonus = {ColorType::BLUE, ColorType::GREEN, ColorType::ORANGE, ColorType::RED,
                                       ColorType::YELLOW};
    for (const std::shared_ptr<BlockGroup>& group : queue) {
        // Each group holds three blocks, so a set of three means that no colour repeats.
        const std::set<ColorType> colours(group->colorTypes->begin(), group->colorTypes->end());
        EXPECT_EQ(colours.size(), 3u);
        for (const ColorType c : colours) {
            EXPECT_TRUE(bonus.count(c) == 1);
        }
    }
    EXPECT_EQ(Spawner().countText->text, "9");
    EXPECT_TRUE(Spawner().countText->GetTransform().GetParent()->GetGameObject().IsActiveSelf());
    // From then on it deals like a normal box: 6, 3, then the queue ends again.
    TapBox();
    Seconds(0.2f);
    EXPECT_EQ(Spawner().countText->text, "6");
    TapBox();
    Seconds(0.2f);
    EXPECT_EQ(Spawner().countText->text, "3");
    TapBox();
    Seconds(0.2f);
    EXPECT_FALSE(Spawner().countText->GetTransform().GetParent()->GetGameObject().IsActiveSelf());
    EXPECT_EQ(Failures(), 0);
}

TEST_F(BonusBox, NinetyNineCoinsShakeTheDeckOnceAtATime) {
    // One coin short of the price: nothing is paid, the box stays shut, and the player gets a
    // haptic and a shake instead.
    MoneyDatabase::SetMoney(99);
    hl::Transform& deck = Find("Deck").GetTransform();
    TapBox();
    EXPECT_EQ(Failures(), 1);
    EXPECT_EQ(MoneyDatabase::GetMoney(), 99);
    EXPECT_FALSE(box->IsOpening());
    Seconds(0.1f);
    TapBox();  // during the shake
    EXPECT_EQ(Failures(), 1);
    // By now 0.6 s have passed since the first tap, so the shake is over, the deck is back at zero
    // rotation and a new tap counts again.
    Seconds(0.5f);
    EXPECT_NEAR(glm::length(deck.GetLocalEulerAngles()), 0.0f, 1e-3f);
    TapBox();
    EXPECT_EQ(Failures(), 2);
}

TEST_F(BonusBox, ASecondTapWhileTheBoughtBoxOpensDealsTheUsedUpQueueAgain) {
    MoneyDatabase::SetMoney(150);
    TapBox();
    const std::size_t before = Spawner().GetBlockGroupControllers().size();
    Seconds(0.1f);
    TapBox();
    // This is 0.3 s after the purchase and still before the refill, so the three new groups can
    // only come from the old queue.
    Seconds(0.2f);
    // The old queue from its start: "RGB" first.
    EXPECT_EQ(Spawner().GetBlockGroupControllers().size(), before + 3);
    EXPECT_EQ(Spawner().GetBlockGroupControllers()[before]->GetBlockControllerByIndex(0)->GetSavedColor(),
              ColorType::RED);
    // 150 - 100 leaves 50, so the second tap was not charged.
    EXPECT_EQ(MoneyDatabase::GetMoney(), 50);
    Seconds(0.5f);
    EXPECT_FALSE(box->isBonusBox);
    EXPECT_EQ(Spawner().GetBlockGroupsQueue()->size(), 9u);
    // The extra deal had moved the index on, and the refill must set it back to 0, or the first
    // bought groups would be passed over.
    EXPECT_EQ(Spawner().GetIndexQueue(), 0);
}

TEST_F(BonusBox, ADealStillRunningWhenTheRefillComesTakesTheNewGroups) {
    MoneyDatabase::SetMoney(100);
    TapBox();
    // Three frames before the refill the tap still starts a deal on the old queue, but its groups
    // are taken from the new one: the index ends at 3 and 9 - 3 leaves 6.
    Seconds(0.5f - 3 * kFrame);
    TapBox();  // its deal spans the refill
    Seconds(0.3f);
    EXPECT_EQ(Spawner().GetIndexQueue(), 3);
    EXPECT_EQ(Spawner().countText->text, "6");
}

}  // namespace
}  // namespace boardtest
