/*
 * Drives the footer's two bonus buttons, their buy buttons and the popup that arms a bonus, from
 * stored values to what the screen shows. Level, balance and bonus counts go into the store before
 * the scene loads, so the buttons start out from them. A test then presses, buys or lands a coin,
 * and compares the store with the widgets. DataState::GameState decides whether a press may open
 * the popup, so the popup tests bring the game into play first. Waits are in frames or seconds
 * because the popup and the shake of a refused buy are animated.
 */
#include "Global/GlobalBonusDatabase.h"
#include "UI/FooterController.h"
#include "UI/GlobalBonusController.h"
#include "UI/PopupGlobalBonus.h"
#include "Utils/Shine.h"
#include "engine/platform/KeyValueEntry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "flow_fixture.h"

using namespace huelink;

namespace flowtest {
namespace {

// The main scene of a later launch at a stored level (OpenMenuAt), waiting on its menu.
class FlowBonus : public FlowGame {
protected:
    // Picks the button by the type it carries, not by its place in the footer. The type of the
    // second button is not checked: it is the answer whenever the first one does not match.
    hl::Ref<GlobalBonusController> Bonus(const GlobalBonusType type) {
        const hl::Ref<FooterController> footer = Only<FooterController>();
        return footer->globalBonus1->globalBonusType == type ? footer->globalBonus1 : footer->globalBonus2;
    }
    // Locked takes both signs together: the text naming the unlock level is shown and the count is
    // hidden.
    static bool Locked(const GlobalBonusController& bonus) {
        return bonus.levelMaxText->GetGameObject().IsActiveSelf() &&
               !bonus.countContainer->GetGameObject().IsActiveSelf();
    }
};

// One button at one stored level. The label names the level that unlocks the button, not the
// stored one, so it is the same on both sides of the threshold.
struct LockCase {
    int level;
    GlobalBonusType type;
    bool locked;
    const char* label;
};

class FlowBonusLock : public FlowBonus, public testing::WithParamInterface<LockCase> {};

// Checks the lock in three places that have to agree: the visible texts, the wording of the label
// and whether the button takes presses.
TEST_P(FlowBonusLock, ButtonUnlocksAtItsLevel) {
    OpenMenuAt(GetParam().level);
    const hl::Ref<GlobalBonusController> bonus = Bonus(GetParam().type);
    EXPECT_EQ(Locked(*bonus), GetParam().locked);
    EXPECT_EQ(bonus->levelMaxText->text, GetParam().label);
    EXPECT_EQ(bonus->GetComponent<hl::Button>()->IsInteractable(), !GetParam().locked);
}

// Each type is tried one level below its threshold and right on it: ROTATE at 9 and 10, CLEAR at
// 14 and 15. A comparison that is off by one fails one case of the pair.
INSTANTIATE_TEST_SUITE_P(Levels, FlowBonusLock,
                         testing::Values(LockCase{9, GlobalBonusType::ROTATE, true, "Level 10"},
                                         LockCase{10, GlobalBonusType::ROTATE, false, "Level 10"},
                                         LockCase{14, GlobalBonusType::CLEAR, true, "Level 15"},
                                         LockCase{15, GlobalBonusType::CLEAR, false, "Level 15"}));

// The price of ROTATE is 100, so 99 and 100 coins are the two sides of the limit. With a count of
// 0 the buy button is visible in both cases; what changes is its colour, its shine and whether it
// takes presses.
TEST_F(FlowBonus, BuyButtonShinesGreenOnlyWhenAffordable) {
    GlobalBonusDatabase::SetGlobalBonus(GlobalBonusType::ROTATE, 0);
    MoneyDatabase::SetMoney(99);
    OpenMenuAt(10);
    const hl::Ref<GlobalBonusController> rotate = Bonus(GlobalBonusType::ROTATE);
    EXPECT_TRUE(rotate->buyButton->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(rotate->buyButton->IsInteractable());
    EXPECT_FALSE(rotate->buyButton->GetComponent<Shine>());
    EXPECT_EQ(rotate->fadingBuyButton->color, glm::vec4(120.0f / 255.0f, 120.0f / 255.0f, 120.0f / 255.0f, 1.0f));

    MoneyDatabase::SetMoney(100);
    // The balance was written straight to the database, so the button is told to look at it again.
    rotate->RefreshCount();
    EXPECT_TRUE(rotate->buyButton->IsInteractable());
    EXPECT_EQ(rotate->buyButton->GetComponent<hl::Image>()->color, glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(rotate->fadingBuyButton->color, glm::vec4(20.0f / 255.0f, 140.0f / 255.0f, 10.0f / 255.0f, 1.0f));
    EXPECT_TRUE(rotate->buyButton->GetComponent<Shine>());
}

// 160 coins less the price of 100 leave 60, and the count goes from 0 to 1. With one bonus in
// stock the buy button gives way to the red count badge.
TEST_F(FlowBonus, BuyingSpendsThePriceAndShowsTheCount) {
    GlobalBonusDatabase::SetGlobalBonus(GlobalBonusType::ROTATE, 0);
    MoneyDatabase::SetMoney(160);
    OpenMenuAt(10);
    Only<AllTimeController>()->OnStart();  // the header shows
    Frames(1);
    const hl::Ref<GlobalBonusController> rotate = Bonus(GlobalBonusType::ROTATE);
    rotate->OnBuyBonus();
    EXPECT_EQ(MoneyDatabase::GetMoney(), 60);
    EXPECT_EQ(GlobalBonusDatabase::GetGlobalBonus(GlobalBonusType::ROTATE), 1);
    EXPECT_FALSE(rotate->buyButton->GetGameObject().IsActiveSelf());
    EXPECT_EQ(rotate->countContainer->color, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(rotate->countText->text, "1");
    EXPECT_EQ(TextOf(Only<AllTimeController>()->moneyText), "60");
}

// The balance's mark on the buy buttons never goes stale, and a buy that the
// balance does not cover is refused as the bonus box refuses one: a failure
// haptic, a shake, and nothing stored.
class FlowBonusBalance : public FlowBonus {
protected:
    // Starts stored level 15 (both buttons unlocked) with `money` and no bonus left.
    void StartLevelFifteen(const int money) {
        // The values must be stored before Launch, as the scene builds its buttons and header from
        // them. Both counts are 0 so that both buttons offer a purchase.
        LevelDatabase::SetCurrentLevel(15);
        MoneyDatabase::SetMoney(money);
        GlobalBonusDatabase::SetGlobalBonus(GlobalBonusType::ROTATE, 0);
        GlobalBonusDatabase::SetGlobalBonus(GlobalBonusType::CLEAR, 0);
        Launch();
        ASSERT_TRUE(RunUntilState(GameState::IN_GAME));
    }

    // Every entry of the store, as text.
    static std::string StoreText() {
        // Joins the integer, float and text value of each entry whatever its kind, so a change in
        // any of the three alters the result. Two snapshots are equal only if the entries also
        // come in the same order.
        std::string text;
        for (const hl::KeyValueEntry& entry : hl::Store().Entries()) {
            text += entry.key + "=" + std::to_string(entry.intValue) + std::to_string(entry.floatValue) +
                    entry.stringValue + "\n";
        }
        return text;
    }

    // A buy that the balance cannot cover: the buy button is shown but not
    // interactable; pressing it anyway (OnBuyBonus) shakes it, plays the
    // failure haptic once, and changes nothing in the store or the header.
    void ExpectRefusedBuy(const GlobalBonusType type) {
        // The caller must have the type unlocked, its count at 0 and the balance below its price;
        // the last check relies on the count still reading 0.
        const hl::Ref<GlobalBonusController> bonus = Bonus(type);
        EXPECT_TRUE(bonus->buyButton->GetGameObject().IsActiveSelf());
        EXPECT_FALSE(bonus->buyButton->IsInteractable());
        EXPECT_FALSE(bonus->buyButton->GetComponent<Shine>());
        const std::string before = StoreText();
        const std::string header = TextOf(Only<AllTimeController>()->moneyText);
        // Haptics are compared with the number already played, so those from earlier steps of the
        // test do not matter.
        const std::size_t haptics = Haptics().size();
        const glm::quat rest = bonus->buyButton->GetTransform().GetLocalRotation();

        bonus->OnBuyBonus();
        // Three frames in, the shake has turned the button away from its rest rotation but is not
        // over, which is what the second press below needs.
        Frames(3);
        EXPECT_NE(bonus->buyButton->GetTransform().GetLocalRotation(), rest) << "the buy button shakes";
        bonus->OnBuyBonus();  // again during the shake: no second haptic
        ASSERT_EQ(Haptics().size(), haptics + 1);
        EXPECT_EQ(Haptics().back(), hl::HapticPattern::Failure);
        // Long enough for the shake to end. The rotation must come back to exactly the rest value,
        // or repeated refusals would leave the button tilted.
        Seconds(0.6);
        EXPECT_EQ(bonus->buyButton->GetTransform().GetLocalRotation(), rest);
        EXPECT_EQ(StoreText(), before);
        EXPECT_EQ(TextOf(Only<AllTimeController>()->moneyText), header);
        EXPECT_EQ(bonus->countText->text, "0");
    }
};

// 300 coins: CLEAR for 250 leaves 50, and ROTATE (100) can no longer be bought.
TEST_F(FlowBonusBalance, BuyingClearThenRotateIsRefused) {
    StartLevelFifteen(300);
    // ROTATE can be bought at this point, so the refusal further down comes from the coins spent
    // on CLEAR and not from the starting balance.
    EXPECT_TRUE(Bonus(GlobalBonusType::ROTATE)->buyButton->IsInteractable());
    Bonus(GlobalBonusType::CLEAR)->OnBuyBonus();
    ASSERT_EQ(MoneyDatabase::GetMoney(), 50);
    ASSERT_EQ(GlobalBonusDatabase::GetGlobalBonus(GlobalBonusType::CLEAR), 1);
    EXPECT_EQ(TextOf(Only<AllTimeController>()->moneyText), "50");
    ExpectRefusedBuy(GlobalBonusType::ROTATE);
    EXPECT_EQ(MoneyDatabase::GetMoney(), 50);
}

// 150 coins: the bonus box for 100 leaves 50, and ROTATE can no longer be bought.
TEST_F(FlowBonusBalance, BuyingTheBonusBoxThenRotateIsRefused) {
    StartLevelFifteen(150);
    EXPECT_TRUE(Bonus(GlobalBonusType::ROTATE)->buyButton->IsInteractable());
    const hl::Ref<SpawnerController> deck = Only<SpawnerController>();
    // The bonus box is called up directly instead of being played for. The tap must wait until it
    // has arrived, because tapping it is what makes the purchase.
    deck->SpawnCardBoardBonus();
    Seconds(1.3);  // the bonus box arrives
    TapBox();
    ASSERT_EQ(MoneyDatabase::GetMoney(), 50);
    ExpectRefusedBuy(GlobalBonusType::ROTATE);
    EXPECT_EQ(MoneyDatabase::GetMoney(), 50);
}

// Coins that land on the counter make a buy button affordable at once.
TEST_F(FlowBonusBalance, ButtonsFollowEveryCoin) {
    // 99 coins are one short of ROTATE. The single coin below makes 100, which covers ROTATE but
    // not CLEAR at 250, so one button has to change and the other must not.
    StartLevelFifteen(99);
    const hl::Ref<GlobalBonusController> rotate = Bonus(GlobalBonusType::ROTATE);
    const hl::Ref<GlobalBonusController> clear = Bonus(GlobalBonusType::CLEAR);
    ASSERT_FALSE(rotate->buyButton->IsInteractable());
    // No RefreshCount follows: the landing coin itself has to bring the buttons up to date.
    Only<AllTimeController>()->AddMoney();
    EXPECT_EQ(MoneyDatabase::GetMoney(), 100);
    EXPECT_TRUE(rotate->buyButton->IsInteractable());
    EXPECT_TRUE(rotate->buyButton->GetComponent<Shine>());
    EXPECT_FALSE(clear->buyButton->IsInteractable());
    rotate->OnBuyBonus();
    EXPECT_EQ(MoneyDatabase::GetMoney(), 0);
    EXPECT_EQ(GlobalBonusDatabase::GetGlobalBonus(GlobalBonusType::ROTATE), 1);
    EXPECT_FALSE(clear->buyButton->IsInteractable());
}

// A locked button keeps its buy button hidden when the balance changes.
TEST_F(FlowBonusBalance, LockedButtonShowsNoBuyButton) {
    LevelDatabase::SetCurrentLevel(9);
    // 500 coins cover either price, so it is the lock and not the balance that has to keep the buy
    // button hidden.
    MoneyDatabase::SetMoney(500);
    GlobalBonusDatabase::SetGlobalBonus(GlobalBonusType::ROTATE, 0);
    Launch();
    ASSERT_TRUE(RunUntilState(GameState::IN_GAME));
    const hl::Ref<GlobalBonusController> rotate = Bonus(GlobalBonusType::ROTATE);
    ASSERT_TRUE(Locked(*rotate));
    Only<AllTimeController>()->AddMoney();
    EXPECT_FALSE(rotate->buyButton->GetGameObject().IsActiveSelf());
}

// The type is set at the press, but IsOpen turns true only when the slide has ended. Closing
// mirrors this: the popup counts as open until the slide out is over, and then the type goes back
// to NONE and the content is switched off.
TEST_F(FlowBonus, PopupArmsTheBonusFromTheEndOfItsSlide) {
    GlobalBonusDatabase::SetGlobalBonus(GlobalBonusType::CLEAR, 1);
    LevelDatabase::SetCurrentLevel(15);
    DataState::isFromNextLevel = true;  // the level starts at once: a bonus acts only in play
    Launch();
    ASSERT_TRUE(RunUntilState(GameState::IN_GAME));
    const hl::Ref<PopupGlobalBonus> popup = Only<PopupGlobalBonus>();
    Bonus(GlobalBonusType::CLEAR)->OnClick();
    EXPECT_EQ(popup->title->text, "Clear");
    EXPECT_EQ(popup->subtitle->text, "Tap a block to clear it");
    EXPECT_EQ(popup->image->sprite->path, "Images/GlobalBonus/icon-bonus-2");
    EXPECT_EQ(popup->GetGlobalBonusType(), GlobalBonusType::CLEAR);
    // The checks bracket the end of the slide. After 6 frames it is still running; after 6 + 4 =
    // 10 it is over, one frame past the nine that 0.15 s takes.
    Frames(6);
    EXPECT_FALSE(popup->IsOpen());
    Frames(4);
    EXPECT_TRUE(popup->IsOpen());
    popup->Close();
    Frames(6);
    EXPECT_TRUE(popup->IsOpen());
    Frames(4);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(popup->GetGlobalBonusType(), GlobalBonusType::NONE);
    EXPECT_FALSE(popup->content->GetGameObject().IsActiveSelf());
}

// A bonus pressed again while the popup slides shut ends in one state: shown
// and armed with its type, the close button working, the board live again.
enum class CloseBy { CLOSE_BUTTON, SPENT_ROTATION };

class FlowBonusReopen : public FlowBonus, public testing::WithParamInterface<CloseBy> {};

// Each pass opens the popup, starts closing it, presses the bonus again some frames later and then
// proves that the popup and the board still work. All passes share one launch, so a state left
// wrong by one pass also shows in the next.
TEST_P(FlowBonusReopen, APressDuringTheCloseSlideOpensThePopupArmed) {
    // The eleven passes may spend a rotation each, so the stock has to outlast them; at 0 the
    // button would no longer open the popup.
    GlobalBonusDatabase::SetGlobalBonus(GlobalBonusType::ROTATE, 50);
    LevelDatabase::SetCurrentLevel(10);
    DataState::isFromNextLevel = true;
    Launch();
    ASSERT_TRUE(RunUntilState(GameState::IN_GAME));
    Seconds(1.0);
    const hl::Ref<PopupGlobalBonus> popup = Only<PopupGlobalBonus>();
    const hl::Ref<GlobalBonusController> rotate = Bonus(GlobalBonusType::ROTATE);
    const hl::Ref<SpawnerController> deck = Only<SpawnerController>();
    // The close slide lasts 0.15 s: nine frames.
    for (int offset = 0; offset <= 10; ++offset) {
        SCOPED_TRACE("pressed " + std::to_string(offset) + " frames into the close slide");
        Click(*rotate);
        Seconds(0.3);
        ASSERT_TRUE(popup->IsOpen());
        if (GetParam() == CloseBy::CLOSE_BUTTON) {
            Click(*popup->closeButton);
        } else {
            // With ROTATE armed, a tap on a block group uses the bonus up and so closes the popup.
            // The index runs 0, 1, 2, 0 and so on, which spreads the taps over three groups.
            const hl::Ref<BlockGroupController> group = deck->GetLastBlockGroupController(offset % 3);
            driver().Click(ScreenOf(group->GetTransform().GetPosition()));
        }
        // Offsets 0 to 10 press at the start of the slide, at every frame of it and just after its
        // end.
        Frames(offset);
        Click(*rotate);
        Seconds(0.5);
        EXPECT_TRUE(popup->content->GetGameObject().IsActiveSelf());
        EXPECT_TRUE(popup->IsOpen());
        EXPECT_EQ(popup->GetGlobalBonusType(), GlobalBonusType::ROTATE);
        // Anchors from (0, 0) to (1, 1) mean that the content fills its parent: it has reached its
        // place and was not left partway by the interrupted slide.
        EXPECT_EQ(popup->content->GetAnchorMin(), glm::vec2(0.0f, 0.0f));
        EXPECT_EQ(popup->content->GetAnchorMax(), glm::vec2(1.0f, 1.0f));

        // Its close button closes it, and the box deals again.
        Click(*popup->closeButton);
        Seconds(0.3);
        EXPECT_FALSE(popup->IsOpen());
        EXPECT_FALSE(popup->content->GetGameObject().IsActiveSelf());
        EXPECT_EQ(popup->GetGlobalBonusType(), GlobalBonusType::NONE);
        // The queue index moves when the box deals, so a changed index shows that taps reach the
        // box again after the popup has gone.
        const int queued = deck->GetIndexQueue();
        TapBox();
        Seconds(0.3);
        EXPECT_NE(deck->GetIndexQueue(), queued) << "the box deals";
    }
}

INSTANTIATE_TEST_SUITE_P(Closes, FlowBonusReopen, testing::Values(CloseBy::CLOSE_BUTTON, CloseBy::SPENT_ROTATION),
                         [](const testing::TestParamInfo<CloseBy>& param) {
                             // GoogleTest would otherwise number the cases. Names may hold only
                             // letters, digits and underscores.
                             return param.param == CloseBy::CLOSE_BUTTON ? "CloseButton" : "SpentRotation";
                         });

// The bonus buttons open their popup only while the level is played.
TEST_F(FlowBonus, BonusButtonsOpenThePopupOnlyInPlay) {
    GlobalBonusDatabase::SetGlobalBonus(GlobalBonusType::ROTATE, 5);
    LevelDatabase::SetCurrentLevel(10);
    DataState::isFromNextLevel = true;
    Launch();
    ASSERT_TRUE(RunUntilState(GameState::IN_GAME));
    const hl::Ref<PopupGlobalBonus> popup = Only<PopupGlobalBonus>();
    const hl::Ref<GlobalBonusController> rotate = Bonus(GlobalBonusType::ROTATE);
    // IN_GAME has to come last: it leaves the popup open, which would upset the checks of any
    // state after it.
    for (const GameState state : {GameState::MAIN_MENU, GameState::IS_WINNING, GameState::WIN, GameState::IS_LOSING,
                                  GameState::LOSE, GameState::IN_GAME}) {
        SCOPED_TRACE(static_cast<int>(state));
        DataState::GameState = state;
        rotate->OnClick();
        // Play is restored before the wait, so a press that had wrongly been accepted would have
        // time to slide the popup in and be seen.
        DataState::GameState = GameState::IN_GAME;
        Seconds(0.3);
        EXPECT_EQ(popup->IsOpen(), state == GameState::IN_GAME);
        EXPECT_EQ(popup->content->GetGameObject().IsActiveSelf(), state == GameState::IN_GAME);
    }
    popup->Close();
    Seconds(0.3);

    // On "Out of Moves!" a real click on the button opens nothing.
    const hl::Ref<EndGameButtonController> giveUp = Only<EndGameButtonController>();
    // Tapping deals the queue out until the give-up button appears; the limit of 30 keeps a box
    // that never runs out from hanging the test.
    for (int tap = 0; tap < 30 && !giveUp->IsShow(); ++tap) {
        TapBox();
        Seconds(0.4);
    }
    ASSERT_TRUE(RunUntil([&] { return giveUp->IsShow(); }, 3.0));
    Click(*giveUp);
    ASSERT_TRUE(RunUntilState(GameState::LOSE, 0.1));
    Seconds(2.0);
    Click(*rotate);
    Seconds(0.3);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(popup->content->GetGameObject().IsActiveSelf());
    EXPECT_EQ(GlobalBonusDatabase::GetGlobalBonus(GlobalBonusType::ROTATE), 5);
}

TEST_F(FlowBonus, NoCountLeftOpensNoPopup) {
    GlobalBonusDatabase::SetGlobalBonus(GlobalBonusType::ROTATE, 0);
    OpenMenuAt(10);
    Bonus(GlobalBonusType::ROTATE)->OnClick();
    // The wait is longer than the slide, so a popup that had begun to open would be in place by
    // now.
    Seconds(0.3);
    EXPECT_FALSE(Only<PopupGlobalBonus>()->IsOpen());
    EXPECT_FALSE(Only<PopupGlobalBonus>()->content->GetGameObject().IsActiveSelf());
}

}  // namespace
}  // namespace flowtest
