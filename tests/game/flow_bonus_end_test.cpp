// A bonus popup open when the level ends closes with it: "Out of Moves!" and
// the win screen never show it, armed or not. Both ends come by real presses
// with the popup open: the give-up button beside it, and a press on the bonus
// right after the drop that fills the board's last tile group.

#include "Board/BoardController.h"
#include "Board/LinkGroupController.h"
#include "Global/GlobalBonusDatabase.h"
#include "UI/FooterController.h"
#include "UI/GlobalBonusController.h"
#include "UI/PopupGlobalBonus.h"
#include "screen_held.h"

using namespace huelink;

namespace {

using screentest::Placement;

enum class LevelEnd { GIVE_UP, WIN };

struct EndCase {
    const char* name;
    LevelEnd end;
    bool stillSliding;  // the level ends while the popup slides in
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

class BonusAtTheEnd : public screentest::HeldOverTiles, public ::testing::WithParamInterface<EndCase> {
protected:
    hl::Ref<GlobalBonusController> Rotate() {
        const hl::Ref<FooterController> footer = Only<FooterController>();
        return footer->globalBonus1->globalBonusType == GlobalBonusType::ROTATE ? footer->globalBonus1
                                                                                : footer->globalBonus2;
    }

    // Presses the bonus; with `settle`, waits until the popup has slid in.
    void OpenThePopup(const bool settle = true) {
        Click(*Rotate());
        if (settle) {
            Seconds(0.3);
        }
    }

    // Taps the box until the queue is used up and the give-up button is in.
    void EmptyTheQueue() {
        const hl::Ref<EndGameButtonController> giveUp = Only<EndGameButtonController>();
        for (int tap = 0; tap < 40 && !giveUp->IsShow(); ++tap) {
            TapBox();
            Seconds(0.4);
        }
        ASSERT_TRUE(RunUntil([&] { return giveUp->IsShow(); }, 3.0));
    }

    // Drops a fitting group on each tile group of the last step, the bonus
    // pressed right after the last drop; false when a group found no place.
    bool FillTheLastStep(const bool settle) {
        const hl::Ref<BoardController> board = Only<BoardController>();
        for (int step = 0; step < 2; ++step) {
            board->NextStepIndex();
            Seconds(1.5);
        }
        for (int look = 0; look < 60; ++look) {
            hl::Ref<TileGroupController> group;
            std::vector<Placement> placements;
            int open = 0;
            for (const hl::Ref<TileGroupController>& tiles : scene().FindObjectsOfType<TileGroupController>()) {
                if (tiles->IsDone()) {
                    continue;
                }
                ++open;
                if (!group && Raised(*tiles)) {
                    placements = FreePlacements(*tiles);
                    group = placements.empty() ? hl::Ref<TileGroupController>() : tiles;
                }
            }
            if (!group && open > 0) {
                Seconds(0.5);  // hidden groups rise once the groups that unlock them have burst
                continue;
            }
            if (!group) {
                return false;
            }
            glm::vec2 finger(0.0f);
            const hl::Ref<BlockGroupController> held =
                Hold(placements.front().orientation, finger, Fitting(*group, placements.front()));
            float left = 0.0f;
            if (!held) {
                return false;
            }
            Align(*held, *group, placements.front(), finger, left);
            pointer().Release();
            Frames(2);
            if (!group->IsDone()) {
                return false;
            }
            if (open == 1) {
                OpenThePopup(settle);  // the win comes when the last link group has burst
                return true;
            }
            Seconds(1.5);
        }
        return false;
    }

    // A group of a hidden link group keeps its tiles' colliders off until it rises.
    static bool Raised(const TileGroupController& group) {
        for (const hl::Ref<TileController>& tile : group.GetTileControllers()) {
            const hl::Ref<hl::BoxCollider> collider = tile->GetComponent<hl::BoxCollider>();
            if (!collider || !collider->IsOn()) {
                return false;
            }
        }
        return true;
    }

    // Colours the tiles accept, block by block: a forced colour where a tile has one.
    static std::vector<ColorType> Fitting(const TileGroupController& group, const Placement& placement) {
        std::vector<ColorType> colours{ColorType::RED, ColorType::GREEN, ColorType::BLUE};
        const auto tiles = InBlockOrder(group, placement.orientation);
        for (size_t t = 0; t < tiles.size(); ++t) {
            if (tiles[t]->GetForcedColor() != ColorType::NONE) {
                colours[static_cast<size_t>(placement.firstBlock) + t] = tiles[t]->GetForcedColor();
            }
        }
        return colours;
    }
};

TEST_P(BonusAtTheEnd, APopupOpenWhenTheLevelEndsClosesWithIt) {
    const EndCase& c = GetParam();
    GlobalBonusDatabase::SetGlobalBonus(GlobalBonusType::ROTATE, 5);
    StartAt({720, 1280}, 10);
    const hl::Ref<PopupGlobalBonus> popup = Only<PopupGlobalBonus>();
    if (c.end == LevelEnd::GIVE_UP) {
        EmptyTheQueue();
        OpenThePopup(!c.stillSliding);
        ASSERT_EQ(popup->IsOpen(), !c.stillSliding);
        Click(*Only<EndGameButtonController>());
        ASSERT_TRUE(RunUntilState(GameState::LOSE, 0.1)) << "the give-up button takes presses beside the popup";
    } else {
        ASSERT_TRUE(FillTheLastStep(!c.stillSliding));
        ASSERT_EQ(popup->IsOpen(), !c.stillSliding);
        ASSERT_EQ(DataState::GameState, GameState::IN_GAME);
        ASSERT_TRUE(RunUntilState(GameState::IS_WINNING, 2.0));
    }
    EXPECT_FALSE(popup->IsOpen()) << "disarmed as the level leaves play";
    if (c.end == LevelEnd::WIN) {
        ASSERT_TRUE(RunUntilState(GameState::WIN, 15.0));  // after the payout of the queue
    }
    Seconds(2.0);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(popup->GetGlobalBonusType(), GlobalBonusType::NONE);
    EXPECT_FALSE(popup->content->GetGameObject().IsActiveSelf()) << "still on the end screen";
    EXPECT_EQ(GlobalBonusDatabase::GetGlobalBonus(GlobalBonusType::ROTATE), 5) << "nothing spent";
}

INSTANTIATE_TEST_SUITE_P(Ends, BonusAtTheEnd,
                         ::testing::Values(EndCase{"GiveUp", LevelEnd::GIVE_UP, false},
                                           EndCase{"GiveUpWhileItSlidesIn", LevelEnd::GIVE_UP, true},
                                           EndCase{"Win", LevelEnd::WIN, false}),
                         [](const ::testing::TestParamInfo<EndCase>& param) { return param.param.name; });

}  // namespace
