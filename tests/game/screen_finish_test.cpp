// The finish of the screen: the bursts take the colours that burst, the
// main menu shows no footer, the lose screen's buttons stand apart, every
// price pill carries a coin, and a button's shine stays on its button.

#include <functional>
#include <set>

#include "Board/BlockController.h"
#include "Board/CardboardController.h"
#include "Controllers/UI/LoseController.h"
#include "Global/GlobalBonusDatabase.h"
#include "UI/GlobalBonusController.h"
#include "Utils/Shine.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UI.h"
#include "engine/ui/UILayout.h"
#include "flow_fixture.h"

using namespace huelink;

namespace {

using FlowFinish = flowtest::FlowGame;

// Two opposite corners in screen pixels, with min no greater than max on either axis as long as
// the size is not negative.
struct Area {
    glm::vec2 min;
    glm::vec2 max;
};

// GetScreenRect gives a corner and a size, while the tests compare edges: x 10, y 20, width 30,
// height 40 becomes min (10, 20) and max (40, 60).
Area AreaOf(hl::RectTransform& rect) {
    const hl::PixelRect area = rect.GetScreenRect();
    return {{area.x, area.y}, {area.x + area.width, area.y + area.height}};
}

// Buttons whose edges just touch count as apart, because every comparison is strict.
bool Meets(const Area& a, const Area& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST_F(FlowFinish, BurstParticlesTakeTheColourOfTheBlocksThatBurst) {
    LevelDatabase::SetCurrentLevel(1);
    Launch();
    // Tuples are matched exactly, so a burst has to carry the very same float values as a block's
    // material. Alpha is left out on both sides.
    std::set<std::tuple<float, float, float>> blockColours;
    ASSERT_TRUE(RunUntilState(GameState::IN_GAME, 20.0));
    const hl::Ref<SpawnerController> deck = Only<SpawnerController>();
    // The colours are read before WinLevelOne plays the level, while the last group of each column
    // is still in the deck.
    for (int column = 0; column < 2; ++column) {
        for (const auto& block : deck->GetLastBlockGroupController(column)->GetBlockControllers()) {
            const glm::vec4 c = block->GetComponentInChildren<hl::MeshRenderer>()->GetSharedMaterial()->color;
            blockColours.insert({c.r, c.g, c.b});
        }
    }
    WinLevelOne();  // the second drop completes the link group: every tile bursts
    std::vector<hl::Ref<hl::ParticleSystem>> bursts;
    // The list is rebuilt at every poll, so it ends up with the systems found in the last one and
    // no duplicates. Waiting for three also keeps the colour check below from running over an
    // empty list.
    ASSERT_TRUE(RunUntil(
        [&] {
            bursts.clear();
            for (const auto& system : scene().FindObjectsOfType<hl::ParticleSystem>()) {
                if (system->GetGameObject().GetName() == "TileDestroyParticle") {
                    bursts.push_back(system);
                }
            }
            return bursts.size() >= 3;
        },
        2.0));
    for (const auto& burst : bursts) {
        EXPECT_TRUE(blockColours.contains({burst->color.r, burst->color.g, burst->color.b}))
            << "a burst in " << burst->color.r << ", " << burst->color.g << ", " << burst->color.b;
    }
}

TEST_F(FlowFinish, TheMainMenuShowsNoFooter) {
    OpenMenuAt(5);
    Seconds(1.0);
    ASSERT_EQ(DataState::GameState, GameState::MAIN_MENU);
    // The children are measured one by one, since a child can reach beyond its parent's rectangle.
    // A rectangle passes when its largest y is at or below 0, which puts all of it past that edge
    // of the screen.
    for (const auto& rect : Only<AllTimeController>()->footer->GetComponentsInChildren<hl::RectTransform>()) {
        EXPECT_LE(AreaOf(*rect).max.y, 0.0f) << rect->GetGameObject().GetName() << " shows on the menu";
    }
}

TEST_F(FlowFinish, LoseScreenButtonsStandApart) {
    LevelDatabase::SetCurrentLevel(3);
    MarkOpenedBefore();
    DataState::isFromNextLevel = true;
    Launch();
    ASSERT_TRUE(RunUntilState(GameState::IN_GAME));
    const hl::Ref<EndGameButtonController> giveUp = Only<EndGameButtonController>();
    giveUp->Show();
    Seconds(0.6);
    giveUp->OnClick();
    ASSERT_TRUE(RunUntilState(GameState::LOSE, 0.5));
    for (int frame = 0; frame < 150; ++frame) {  // through the lose screen's animations
        Frames(1);
        const hl::Ref<LoseController> lose = Only<LoseController>();
        // A button at scale zero covers nothing, so the comparison begins once the retry button
        // has started to grow. From then on it is repeated at every frame, as an overlap might
        // last only part of the animation.
        if (lose->retryButton->GetTransform().GetLocalScale().x > 0.0f) {
            EXPECT_FALSE(Meets(AreaOf(*lose->retryButton), AreaOf(*giveUp->GetComponent<hl::RectTransform>())))
                << "frame " << frame;
        }
    }
}

// Climbs the parent chain from the object's own transform, so the root counts as being under
// itself. Objects are matched by address, and running out of parents gives false.
bool IsUnder(const hl::GameObject& object, const hl::GameObject& root) {
    for (const hl::Transform* t = &object.GetTransform(); t != nullptr; t = t->GetParent()) {
        if (&t->GetGameObject() == &root) {
            return true;
        }
    }
    return false;
}

// An end screen's dim overlay lies over the footer's buttons, their red badges
// included, and over the give-up button: it is drawn after them, and it takes
// the pointer there.
enum class EndScreen { LOSE, WIN };

class FlowFinishOverlay : public FlowFinish, public testing::WithParamInterface<EndScreen> {};

TEST_P(FlowFinishOverlay, TheEndScreensOverlayDimsTheFooterAndTheGiveUpButton) {
    LevelDatabase::SetCurrentLevel(16);  // both bonuses unlocked, each with its red badge
    DataState::isFromNextLevel = true;
    Launch();
    ASSERT_TRUE(RunUntilState(GameState::IN_GAME));
    const hl::Ref<EndGameButtonController> giveUp = Only<EndGameButtonController>();
    giveUp->Show();
    Seconds(0.6);
    // Either branch ends with its end screen reached and overlay set to that screen's background;
    // the checks that follow are the same for both.
    hl::Ref<hl::Image> overlay;
    if (GetParam() == EndScreen::LOSE) {
        giveUp->OnClick();
        ASSERT_TRUE(RunUntilState(GameState::LOSE, 0.5));
        overlay = Only<LoseController>()->background;
    } else {
        Only<GameManager>()->Win(0.5f);
        ASSERT_TRUE(RunUntilState(GameState::WIN, 20.0));  // after the rest of the queue is paid out
        overlay = Only<WinController>()->background;
    }
    Seconds(1.0);
    const hl::GameObject& footer = Only<AllTimeController>()->footer->GetGameObject();
    // The position in this list stands for the drawing order: an element with a higher index is
    // drawn later, over those before it.
    const std::vector<hl::UIElement> elements = hl::CollectUIElements(scene());
    // Stays at -1 when no element draws the overlay's image, and the assertion after the loop then
    // stops the test before the index is used.
    int overlayAt = -1;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (elements[i].graphic == overlay.Get()) {
            overlayAt = static_cast<int>(i);
        }
    }
    ASSERT_GE(overlayAt, 0);
    int dimmed = 0;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const hl::GameObject& object = *elements[i].object;
        // An object can own an element at any depth, so membership is decided by ancestry; this is
        // how badges nested in the footer's buttons are included.
        if (IsUnder(object, footer) || IsUnder(object, giveUp->GetGameObject())) {
            ++dimmed;
            EXPECT_LT(static_cast<int>(i), overlayAt) << object.GetName() << " is drawn over the overlay";
        }
    }
    // At least seven elements must have been compared, so the order check cannot pass merely
    // because few or none were found.
    EXPECT_GT(dimmed, 6);
    // Drawing order says nothing about input, so the pointer is tested separately: at the centre
    // of each bonus the first object hit has to be the overlay's own.
    for (const auto& bonus : scene().FindObjectsOfType<GlobalBonusController>()) {
        const std::vector<hl::Ref<hl::GameObject>> hits =
            hl::RaycastUI(scene(), CentreOf(*bonus->GetComponent<hl::RectTransform>()));
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(hits.front().Get(), &overlay->GetGameObject()) << bonus->GetGameObject().GetName();
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, FlowFinishOverlay, testing::Values(EndScreen::LOSE, EndScreen::WIN),
                         [](const testing::TestParamInfo<EndScreen>& param) {
                             // Becomes the last part of the test's name, so a failure tells which
                             // end screen it came from.
                             return param.param == EndScreen::LOSE ? "Lose" : "Win";
                         });

TEST_F(FlowFinish, EveryPricePillCarriesACoin) {
    OpenMenuAt(16);
    int pills = 0;
    for (const auto& bonus : scene().FindObjectsOfType<GlobalBonusController>(true)) {
        bool coin = false;
        for (const auto& image : bonus->buyButton->GetComponentsInChildren<hl::Image>(true)) {
            // The coin is recognised by its sprite's file name, and an image without a sprite is
            // passed over before the name is read. Renaming that icon file means changing this
            // text too.
            coin = coin || (image->sprite && image->sprite->file.find("icon-coin") != std::string::npos);
        }
        EXPECT_TRUE(coin) << bonus->GetGameObject().GetName();
        ++pills;
    }
    // An exact count, so a bonus that is missing from the scene fails here although the loop had
    // nothing to say about it.
    EXPECT_EQ(pills, 2);

    // The bonus box's price, drawn on the box, has its coin beside it.
    const hl::Ref<CardboardController> box = Only<SpawnerController>()->GetCardboardController();
    ASSERT_TRUE(box && box->price);
    bool coin = false;
    // The search starts at the price's parent because the coin lies beside the price, not beneath
    // it.
    for (const auto& model :
         box->price->GetTransform().GetParent()->GetGameObject().GetComponentsInChildren<hl::MeshRenderer>(true)) {
        const glm::vec4 colour = model->GetSharedMaterial()->color;
        // This coin is a model, so it is told by its yellow: (1.0, 0.8, 0.1) passes, while white
        // fails on its blue of 1.0.
        coin = coin || (colour.r > 0.9f && colour.g > 0.7f && colour.b < 0.3f);
    }
    EXPECT_TRUE(coin) << "the bonus box's price has no coin";
}

// Runs a pause and a whole sweep of the button's shine; every frame the band
// is drawn, it lies inside the button.
void ExpectShineInside(FlowFinish& test, hl::RectTransform& button, const std::function<void()>& frame) {
    ASSERT_TRUE(button.GetComponent<Shine>()) << button.GetGameObject().GetName() << " shines";
    // One frame runs before the search, so that a band created during the component's first update
    // can be found.
    frame();
    // This plain pointer is kept through the whole loop, so the band must be the same living
    // object for the entire sweep.
    hl::RectTransform* band = nullptr;
    for (const auto& rect : button.GetComponentsInChildren<hl::RectTransform>()) {
        if (rect->GetGameObject().GetName() == "Shine") {
            band = rect.Get();
        }
    }
    ASSERT_NE(band, nullptr);
    (void)test;
    int shown = 0;
    for (int step = 0; step < 150; ++step) {
        frame();
        const Area area = AreaOf(*band);
        // A band without width is not drawn, as in the pause between sweeps; such frames are
        // neither checked nor counted.
        if (area.max.x - area.min.x <= 0.0f) {
            continue;
        }
        ++shown;
        // The button is measured anew at each step, so the band is compared with where the button
        // is in that same frame, even if it moves or changes size.
        const Area own = AreaOf(button);
        // Half a pixel of slack absorbs rounding: over a button from x 100 to 300, the band may
        // reach from 99.5 to 300.5.
        EXPECT_GE(area.min.x, own.min.x - 0.5f) << "frame " << step;
        EXPECT_LE(area.max.x, own.max.x + 0.5f) << "frame " << step;
        EXPECT_GE(area.min.y, own.min.y - 0.5f) << "frame " << step;
        EXPECT_LE(area.max.y, own.max.y + 0.5f) << "frame " << step;
    }
    // Of the 150 steps at least eleven must have shown the band; otherwise the bounds would have
    // been checked too rarely to mean anything.
    EXPECT_GT(shown, 10);
}

TEST_F(FlowFinish, AShineIsDrawnOnlyOverItsButton) {
    OpenMenuAt(5);
    SCOPED_TRACE("the play button");
    ExpectShineInside(*this, *Only<MainMenuController>()->playButton, [this] { Frames(1); });
}

// The low buttons too: the give-up pill and a bonus's price pill.
TEST_F(FlowFinish, AShineIsDrawnOnlyOverALowButton) {
    LevelDatabase::SetCurrentLevel(10);
    MoneyDatabase::SetMoney(500);
    GlobalBonusDatabase::SetGlobalBonus(GlobalBonusType::ROTATE, 0);  // its price pill shines
    DataState::isFromNextLevel = true;
    Launch();
    ASSERT_TRUE(RunUntilState(GameState::IN_GAME));
    const hl::Ref<EndGameButtonController> giveUp = Only<EndGameButtonController>();
    giveUp->Show();
    Seconds(0.6);
    {
        // The enclosing braces end this trace, so the label is not attached to failures of the
        // price pill below.
        SCOPED_TRACE("the give-up button");
        ExpectShineInside(*this, *giveUp->GetComponent<hl::RectTransform>(), [this] { Frames(1); });
    }
    for (const auto& bonus : scene().FindObjectsOfType<GlobalBonusController>()) {
        // Only this bonus had its stock set to 0 above, which is what makes its price pill shine.
        if (bonus->globalBonusType == GlobalBonusType::ROTATE) {
            SCOPED_TRACE("the rotate bonus's price pill");
            ExpectShineInside(*this, *bonus->buyButton->GetComponent<hl::RectTransform>(), [this] { Frames(1); });
        }
    }
}

}  // namespace
