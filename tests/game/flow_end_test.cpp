/*
 * Takes levels to their end, won, given up or reloaded, and checks what is stored, reported and
 * shown. The win screen stores the next level and the reward at once and only then counts the
 * reward up, so the store and the header differ for a while, and many waits are set around that
 * moment. The stored values, DataState and the LevelHandlers instance outlive a scene, so tests
 * that load the scene several times reset them before each load.
 */
#include <algorithm>
#include <set>

#include "engine/ui/Button.h"
#include "flow_fixture.h"

using namespace huelink;

namespace flowtest {
namespace {

using FlowWin = FlowGame;

// Drops the first character of the label and parses the rest, so a one-character prefix followed
// by 17 gives 17. During the count-up this is the number shown at that moment, not the final
// reward. Without digits after the prefix std::stoi throws.
int RewardOf(const WinController& win) {
    const std::string label = win.moneyContainer->GetComponentInChildren<hl::Text>(true)->text;
    return std::stoi(label.substr(1));
}

// Follows one win from the last move to the start of level 2. The balance is split up afterwards:
// what was gained beyond the starting 40 is the reward of 15 to 19 plus up to 5 coins for the
// queue's rest.
TEST_F(FlowWin, WonLevelPaysRaisesTheLevelAndContinuesToTheNext) {
    MoneyDatabase::SetMoney(40);
    Launch();
    WinLevelOne();
    ASSERT_TRUE(RunUntilState(GameState::IS_WINNING, 2.0));
    ASSERT_TRUE(RunUntil(
        [this] {
            for (const hl::Ref<hl::GameObject>& root : scene().GetRootObjects()) {
                if (root->GetName() == "VictoryConfetti") {
                    return true;
                }
            }
            return false;
        },
        0.1));
    ASSERT_TRUE(RunUntilState(GameState::WIN, 5.0));
    EXPECT_EQ(LevelDatabase::GetCurrentLevel(), 2);
    // The event of a win carries the level already raised, so winning level 1 reports "2".
    EXPECT_EQ(Events().back(), Finished(true, "2"));
    const hl::Ref<WinController> win = Only<WinController>();
    // The count-up ends 1.4 s after the win; the continue button is full 2.15 s after it.
    Seconds(1.5);
    const int reward = RewardOf(*win);
    EXPECT_GE(reward, 15);
    EXPECT_LE(reward, 19);
    const int coins = MoneyDatabase::GetMoney() - 40 - reward;
    EXPECT_GE(coins, 0);  // the payout of the queue's rest
    EXPECT_LE(coins, 5);
    EXPECT_EQ(TextOf(Only<AllTimeController>()->moneyText), std::to_string(MoneyDatabase::GetMoney()));
    // 1.5 s of the 2.15 s have gone by, so the button needs about 0.65 s more, well inside the
    // limit of 1 s.
    ASSERT_TRUE(RunUntil([&] { return win->continueButton->GetTransform().GetLocalScale().x >= 1.0f; }, 1.0));

    Click(*win->continueButton);
    ASSERT_TRUE(RunUntil([this] { return SceneName() == "Loading"; }, 0.1));
    ASSERT_TRUE(RunUntilState(GameState::IN_GAME, 4.0));
    EXPECT_EQ(Events().back(), Started("2"));
    EXPECT_EQ(TextOf(Only<AllTimeController>()->levelText), "Level 2");
    EXPECT_EQ(LevelHandlers::GetDataLevel()->level, 2);
}

// Stored level 16 and 120 coins: the level and the reward are stored at
// once; the count-up shows the reward, and the header takes it in at its end.
TEST_F(FlowWin, WinScreenStoresTheLevelAndTheRewardAtOnceAndCountsItUp) {
    LevelDatabase::SetCurrentLevel(16);
    MoneyDatabase::SetMoney(120);
    Launch();
    ASSERT_TRUE(RunUntilState(GameState::IN_GAME));
    const hl::Ref<WinController> win = Only<WinController>();
    const hl::Ref<AllTimeController> header = Only<AllTimeController>();
    // Win is called directly, without playing the level, so no payout of the queue mixes with the
    // reward and the balance grows by the reward alone.
    win->Win();
    win->Win();  // a second call changes nothing
    EXPECT_EQ(DataState::GameState, GameState::WIN);
    EXPECT_EQ(LevelDatabase::GetCurrentLevel(), 17);
    const int stored = MoneyDatabase::GetMoney();
    EXPECT_GE(stored, 120 + 15);
    EXPECT_LE(stored, 120 + 19);
    EXPECT_EQ(Events().back(), Finished(true, "17"));
    // One start and one finish: the second call to Win has reported nothing.
    EXPECT_EQ(Events().size(), 2u);
    // The count-up never goes back and never passes the reward; the header
    // shows the balance without the reward until it ends.
    std::vector<int> shown;
    // At 1.3 s the count-up, which ends at 1.4 s, is still running, so the header must show the
    // old balance although the store already holds the new one.
    Seconds(1.3);
    EXPECT_EQ(TextOf(header->moneyText), "120");
    ASSERT_TRUE(RunUntil(
        [&] {
            // The condition also takes a sample at every check, up to the one where the header
            // changes. The samples must never fall, and the last must be the full reward.
            shown.push_back(RewardOf(*win));
            return TextOf(header->moneyText) != "120";
        },
        0.5));
    const int reward = RewardOf(*win);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(shown.back(), reward);
    EXPECT_EQ(MoneyDatabase::GetMoney(), 120 + reward);
    EXPECT_EQ(stored, 120 + reward);
    EXPECT_EQ(TextOf(header->moneyText), std::to_string(120 + reward));
    EXPECT_LT(win->continueButton->GetTransform().GetLocalScale().x, 1.0f);
    // About 1.4 s have passed when the header changes; 0.8 s more makes 2.2 s, just past the 2.15
    // s at which the button is full.
    Seconds(0.8);
    EXPECT_FLOAT_EQ(win->continueButton->GetTransform().GetLocalScale().x, 1.0f);
    EXPECT_EQ(LevelDatabase::GetCurrentLevel(), 17);
}

// The header's reload button is live on the win screen: pressed at any
// moment of the count-up, it starts the next level with the whole reward
// stored, as when the count-up ends.
TEST_F(FlowWin, AReloadDuringTheCountUpKeepsEveryCoin) {
    // The moments run from the very start of the count-up to just before its end at 1.38 s, with
    // 1.5 s as the case where it has already finished.
    const double kMoments[] = {0.0, 0.3, 0.66, 0.9, 1.2, 1.38, 1.5};
    int reward = -1;
    for (const double moment : kMoments) {
        SCOPED_TRACE("reload " + std::to_string(moment) + " s after the win");
        LevelDatabase::SetCurrentLevel(16);
        MoneyDatabase::SetMoney(120);
        // Level, balance, design and state are put back, so that every pass wins the same level
        // from the same 120 coins.
        LevelHandlers::ResetInstance();
        DataState::GameState = GameState::MAIN_MENU;
        DataState::isFromNextLevel = true;  // the level starts without the menu
        Launch();
        ASSERT_TRUE(RunUntilState(GameState::IN_GAME));
        // Seeded after the launch and right before Win, so random draws made while the level was
        // set up cannot shift the reward.
        hl::Random::SetSeed(5);  // the same reward every time
        Only<WinController>()->Win();
        // The first pass sets the reward that the later ones are measured against; -1 marks that
        // none has been taken yet.
        if (reward < 0) {
            reward = MoneyDatabase::GetMoney() - 120;
        }
        Seconds(moment);
        Click(*Only<AllTimeController>()->reloadButton);
        ASSERT_TRUE(RunUntil([this] { return SceneName() == "Loading"; }, 0.1));
        ASSERT_TRUE(RunUntil([this] { return SceneName() == "MainScene"; }));
        EXPECT_EQ(LevelDatabase::GetCurrentLevel(), 17);
        EXPECT_EQ(MoneyDatabase::GetMoney(), 120 + reward);
        Frames(2);
        EXPECT_EQ(TextOf(Only<AllTimeController>()->moneyText), std::to_string(120 + reward));
    }
    EXPECT_GE(reward, 15);
    EXPECT_LE(reward, 19);
}

// At the top of the 32-bit range the level and the balance stop there
// instead of wrapping to the bottom.
TEST_F(FlowWin, LevelAndMoneyStopAtTheTopOfTheRange) {
    struct Case {
        int level;
        int money;
        int levelAfter;
    };
    // The first case reaches the top exactly: 2147483646 + 1 for the level, and for the balance
    // the smallest reward of 15 on top of 2147483647 - 15. In the second every reward goes past
    // the top, and in the third both values start there.
    const Case cases[] = {
        {2147483646, 2147483647 - 15, 2147483647},
        {2147483647, 2147483647 - 3, 2147483647},
        {2147483647, 2147483647, 2147483647},
    };
    for (const Case& c : cases) {
        LevelDatabase::SetCurrentLevel(c.level);
        MoneyDatabase::SetMoney(c.money);
        LevelHandlers::ResetInstance();
        DataState::GameState = GameState::MAIN_MENU;
        _runtime->GetEngine().LoadSceneNow("MainScene");
        Frames(1);
        // Play is declared by hand after the first frame, so Win can be called at once without
        // going through the menu.
        DataState::GameState = GameState::IN_GAME;
        const hl::Ref<WinController> win = Only<WinController>();
        win->Win();
        EXPECT_EQ(LevelDatabase::GetCurrentLevel(), c.levelAfter) << c.level;
        EXPECT_EQ(Events().back(), Finished(true, std::to_string(c.levelAfter)));
        Seconds(1.5);
        EXPECT_EQ(MoneyDatabase::GetMoney(), 2147483647) << c.money;
        const hl::Ref<AllTimeController> header = Only<AllTimeController>();
        // The header counts coins on from its own copy of the balance, so the copy is renewed
        // before the extra coin lands.
        header->RefreshCurrentMoneyVar();
        header->AddMoney();  // a coin landing on a full counter
        EXPECT_EQ(MoneyDatabase::GetMoney(), 2147483647);
        EXPECT_EQ(TextOf(header->moneyText), "2147483647");
    }
}

// Stops as soon as five different rewards have turned up. If they are equally likely, the chance
// that 40 wins miss one is at most 5 × 0.8^40, about 0.07%. Comparing whole sets also catches a
// value outside the range.
TEST_F(FlowWin, RewardTakesEveryValueFromFifteenToNineteen) {
    std::set<int> seen;
    for (int run = 0; run < 40 && seen.size() < 5; ++run) {
        LevelHandlers::ResetInstance();
        DataState::GameState = GameState::MAIN_MENU;
        _runtime->GetEngine().LoadSceneNow("MainScene");
        Frames(1);
        DataState::GameState = GameState::IN_GAME;
        const hl::Ref<WinController> win = Only<WinController>();
        win->Win();
        Seconds(1.5);
        seen.insert(RewardOf(*win));
    }
    EXPECT_EQ(seen, (std::set<int>{15, 16, 17, 18, 19}));
}

using FlowLose = FlowGame;

TEST_F(FlowLose, GiveUpLosesOutOfMovesAndRetryReplaysTheLevel) {
    LevelDatabase::SetCurrentLevel(3);
    MarkOpenedBefore();
    DataState::isFromNextLevel = true;  // as after a level
    Launch();
    ASSERT_TRUE(RunUntilState(GameState::IN_GAME));
    Seconds(0.5);
    const hl::Ref<EndGameButtonController> giveUp = Only<EndGameButtonController>();
    // The queue runs out: the box closes and the give-up button slides in.
    for (int tap = 0; tap < 10 && !giveUp->IsShow(); ++tap) {
        TapBox();
        Seconds(1.0);
    }
    ASSERT_TRUE(RunUntil([&] { return giveUp->IsShow(); }, 3.0));
    Click(*giveUp);
    // The list is compared whole: dealing the queue out has played no haptic, and giving up plays
    // exactly one.
    EXPECT_EQ(Haptics(), std::vector<hl::HapticPattern>{hl::HapticPattern::Failure});
    ASSERT_TRUE(RunUntilState(GameState::LOSE, 0.1));
    const hl::Ref<LoseController> lose = Only<LoseController>();
    EXPECT_EQ(TextOf(lose->titleText), "Out of Moves!");
    // A lost level reports its own number, unlike a won one, and the stored level stays, so the
    // retry starts level 3 again.
    EXPECT_EQ(Events().back(), Finished(false, "3"));
    EXPECT_EQ(LevelDatabase::GetCurrentLevel(), 3);
    Seconds(1.8);
    EXPECT_FLOAT_EQ(lose->retryButton->GetTransform().GetLocalScale().x, 1.0f);

    Click(*lose->retryButton);
    ASSERT_TRUE(RunUntilState(GameState::IN_GAME, 4.0));
    EXPECT_EQ(Events().back(), Started("3"));
}

TEST_F(FlowLose, GiveUpIgnoresClicksWhileItSlidesIn) {
    Launch();
    ASSERT_TRUE(RunUntilState(GameState::IN_GAME));
    const hl::Ref<EndGameButtonController> giveUp = Only<EndGameButtonController>();
    giveUp->Show();
    Seconds(0.2);
    giveUp->OnClick();
    Frames(2);
    EXPECT_EQ(DataState::GameState, GameState::IN_GAME);
    Seconds(0.4);
    giveUp->Hide();
    giveUp->OnClick();
    Frames(2);
    EXPECT_EQ(DataState::GameState, GameState::IN_GAME);
}

using FlowHeader = FlowGame;

TEST_F(FlowHeader, ReloadRestartsTheStoredLevelOnAFreshDesign) {
    Launch();
    ASSERT_TRUE(RunUntilState(GameState::IN_GAME));
    // Holding the old design also keeps its memory in use, so the new one cannot get the same
    // address and pass for the old one in the comparison below.
    const std::shared_ptr<DataLevel> before = LevelHandlers::GetDataLevel();
    Click(*Only<AllTimeController>()->reloadButton);
    ASSERT_TRUE(RunUntil([this] { return SceneName() == "Loading"; }, 0.1));
    ASSERT_TRUE(RunUntil([this] { return SceneName() == "MainScene"; }, 2.0));
    ASSERT_TRUE(RunUntilState(GameState::IN_GAME, 4.0));
    // Two starts and nothing between them: a reload does not count as a lost level.
    EXPECT_EQ(Events(), (std::vector<hl::AnalyticsEvent>{Started("1"), Started("1")}));
    EXPECT_NE(LevelHandlers::GetDataLevel(), before);
}

TEST_F(FlowHeader, CoinsCountOnFromTheCachedBalanceWithOnePulse) {
    MoneyDatabase::SetMoney(10);
    Launch();
    ASSERT_TRUE(RunUntilState(GameState::IN_GAME));
    const hl::Ref<AllTimeController> header = Only<AllTimeController>();
    // The balance changes in the database behind the header's back. After the refresh the header
    // goes on from 5, and three coins make 8.
    MoneyDatabase::SetMoney(5);  // a purchase of this level
    header->RefreshCurrentMoneyVar();
    header->AddMoney();
    header->AddMoney();
    Frames(3);
    header->AddMoney();  // during the pulse: counted, no second pulse
    EXPECT_EQ(MoneyDatabase::GetMoney(), 8);
    EXPECT_EQ(TextOf(header->moneyText), "8");
    // Six frames after the first coin the pulse is at its peak of 1.25, and after twelve it is
    // back at 1. The last check, at frame eighteen, is where a second pulse queued behind the
    // first would peak.
    Frames(3);
    EXPECT_NEAR(header->moneyContainer->GetTransform().GetLocalScale().x, 1.25f, 0.01f);
    Frames(6);
    EXPECT_FLOAT_EQ(header->moneyContainer->GetTransform().GetLocalScale().x, 1.0f);
    Frames(6);
    EXPECT_FLOAT_EQ(header->moneyContainer->GetTransform().GetLocalScale().x, 1.0f);
}

}  // namespace
}  // namespace flowtest
