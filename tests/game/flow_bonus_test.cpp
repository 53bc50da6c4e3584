#include "Global/GlobalBonusDatabase.h"
#include "UI/FooterController.h"
#include "UI/GlobalBonusController.h"
#include "UI/PopupGlobalBonus.h"
#include "Utils/Shine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "flow_Fixture.h"

namespace flowtest {
namespace {

// The main scene of a later launch at a stored level (OpenMenuAt), waiting on its menu.
class FlowBonus : public FlowGame {
protected:
    hl::Ref<GlobalBonusController> Bonus(const GlobalBonusType type) {
        const hl::Ref<FooterController> footer = Only<FooterController>();
        return footer->globalBonus1->globalBonusType == type ? footer->globalBonus1 : footer->globalBonus2;
    }
    static bool Locked(const GlobalBonusController& bonus) {
        return bonus.levelMaxText->GetGameObject().IsActiveSelf() && !bonus.countContainer->GetGameObject().IsActiveSelf();
    }
};

struct LockCase {
    int level;
    GlobalBonusType type;
    bool locked;
    const char* label;
};

class FlowBonusLock : public FlowBonus, public testing::WithParamInterface<LockCase> {};

TEST_P(FlowBonusLock, ButtonUnlocksAtItsLevel) {
    OpenMenuAt(GetParam().level);
    const hl::Ref<GlobalBonusController> bonus = Bonus(GetParam().type);
    EXPECT_EQ(Locked(*bonus), GetParam().locked);
    EXPECT_EQ(bonus->levelMaxText->text, GetParam().label);
    EXPECT_EQ(bonus->GetComponent<hl::Button>()->IsInteractable(), !GetParam().locked);
}

INSTANTIATE_TEST_SUITE_P(Levels, FlowBonusLock,
                         testing::Values(LockCase{9, GlobalBonusType::ROTATE, true, "Level 10"},
                                         LockCase{10, GlobalBonusType::ROTATE, false, "Level 10"},
                                         LockCase{14, GlobalBonusType::CLEAR, true, "Level 15"},
                                         LockCase{15, GlobalBonusType::CLEAR, false, "Level 15"}));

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
    rotate->RefreshCount();
    EXPECT_TRUE(rotate->buyButton->IsInteractable());
    EXPECT_EQ(rotate->buyButton->GetComponent<hl::Image>()->color, glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(rotate->fadingBuyButton->color, glm::vec4(20.0f / 255.0f, 140.0f / 255.0f, 10.0f / 255.0f, 1.0f));
    EXPECT_TRUE(rotate->buyButton->GetComponent<Shine>());
}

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

TEST_F(FlowBonus, PopupArmsTheBonusFromTheEndOfItsSlide) {
    GlobalBonusDatabase::SetGlobalBonus(GlobalBonusType::CLEAR, 1);
    OpenMenuAt(15);
    const hl::Ref<PopupGlobalBonus> popup = Only<PopupGlobalBonus>();
    Bonus(GlobalBonusType::CLEAR)->OnClick();
    EXPECT_EQ(popup->title->text, "Clear");
    EXPECT_EQ(popup->subtitle->text, "Tap a block to clear it");
    EXPECT_EQ(popup->image->sprite->path, "Images/GlobalBonus/icon-bonus-2");
    EXPECT_EQ(popup->GetGlobalBonusType(), GlobalBonusType::CLEAR);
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

TEST_F(FlowBonus, NoCountLeftOpensNoPopup) {
    GlobalBonusDatabase::SetGlobalBonus(GlobalBonusType::ROTATE, 0);
    OpenMenuAt(10);
    Bonus(GlobalBonusType::ROTATE)->OnClick();
    Seconds(0.3);
    EXPECT_FALSE(Only<PopupGlobalBonus>()->IsOpen());
    EXPECT_FALSE(Only<PopupGlobalBonus>()->content->GetGameObject().IsActiveSelf());
}

}  // namespace
}  // namespace flowtest
