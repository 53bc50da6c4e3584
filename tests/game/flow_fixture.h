#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Board/BlockGroupController.h"
#include "Board/SpawnerController.h"
#include "Board/TileGroupController.h"
#include "Controllers/UI/InGameController.h"
#include "Controllers/UI/LoseController.h"
#include "Controllers/UI/MainMenuController.h"
#include "Controllers/UI/WinController.h"
#include "Global/Constants.h"
#include "Global/DataState.h"
#include "Global/GameManager.h"
#include "Global/LevelDatabase.h"
#include "Global/LoadingManager.h"
#include "Global/MoneyDatabase.h"
#include "UI/AllTimeController.h"
#include "UI/EndGameButtonController.h"
#include "engine/content/Resources.h"
#include "engine/content/Time.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/AnalyticsRecording.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/HapticsRecording.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene_fixture.h"

namespace flowtest {

using namespace huelink;

constexpr float kFrame = 1.0f / 60.0f;

// The real game from its loading scene, headless on fixed 1/60 s frames, with
// a fresh store and recording analytics and haptics.
class FlowGame : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        hl::Random::SetSeed(11);
        hl::Resources::SetContentRoot(HUELINK_CONTENT_DIR);
        auto analytics = std::make_unique<hl::RecordingAnalytics>();
        _analytics = analytics.get();
        hl::SetAnalytics(std::move(analytics));
        auto haptics = std::make_unique<hl::RecordingHaptics>();
        _haptics = haptics.get();
        hl::SetHaptics(std::move(haptics));
        LoadingManager::Instance.Reset();
        _runtime = std::make_unique<hl::Runtime>(hl::RuntimeSettings{});
    }

    void TearDown() override {
        _runtime.reset();
        LoadingManager::Instance.Reset();
        SceneTest::TearDown();
    }

    // A launch after the first one: the first-opening mark is stored.
    static void MarkOpenedBefore() { hl::Store().SetInt(Constants::firstOpenKey, 0); }

    void Launch() { _runtime->GetEngine().LoadSceneNow("Loading"); }

    // Launches at `level` as a later opening (the menu shows) and runs into
    // the main scene's first frames.
    void OpenMenuAt(const int level) {
        LevelDatabase::SetCurrentLevel(level);
        MarkOpenedBefore();
        Launch();
        ASSERT_TRUE(RunUntil([this] { return SceneName() == "MainScene"; }));
        Frames(2);
    }

    void Frames(const int count) { driver().Frames(count); }
    void Seconds(const double seconds) { driver().Seconds(seconds); }
    // Runs frames until `done` holds; false when it did not within `seconds`.
    bool RunUntil(const std::function<bool()>& done, const double seconds = 10.0) {
        return driver().RunUntil(done, seconds);
    }
    bool RunUntilState(const GameState state, const double seconds = 10.0) {
        return RunUntil([state] { return DataState::GameState == state; }, seconds);
    }

    hl::Scene& scene() { return _runtime->GetEngine().GetScene(); }
    const std::string& SceneName() { return scene().GetName(); }
    hl::ScriptedPointer& pointer() { return _runtime->GetPointer(); }
    Driver driver() { return Driver(*_runtime); }

    template <class T>
    hl::Ref<T> Only() {
        return OnlyIn<T>(scene(), SceneName());
    }

    // Presses and releases on the element's centre; runs the two frames.
    void Click(hl::RectTransform& rect) { driver().Click(rect); }
    void Click(const hl::Component& component) { Click(*component.GetComponent<hl::RectTransform>()); }
    void Click(const hl::GameObject& object) { Click(*object.GetComponent<hl::RectTransform>()); }

    void TapBox() { driver().TapBox(*Only<SpawnerController>()); }

    // Presses the group, moves the finger until the group stands over the
    // middle tile of `target`, releases, and lets the drop settle.
    void Drop(const hl::Ref<BlockGroupController>& group, const hl::Ref<TileGroupController>& target) {
        driver().Drop(group, target);
    }

    // The tile groups of the board, the one highest on the screen first.
    std::vector<hl::Ref<TileGroupController>> TileGroupsTopFirst() {
        std::vector<hl::Ref<TileGroupController>> groups = scene().FindObjectsOfType<TileGroupController>();
        std::sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
            return ScreenOf(a->GetMiddleTile()->GetPosition()).y > ScreenOf(b->GetMiddleTile()->GetPosition()).y;
        });
        return groups;
    }

    // Level 1 as its tutorial plays it: column 0's group on the top tile
    // group, then column 1's on the bottom one.
    void WinLevelOne() {
        ASSERT_TRUE(RunUntilState(GameState::IN_GAME));
        Seconds(0.5);
        const auto groups = TileGroupsTopFirst();
        ASSERT_EQ(groups.size(), 2u);
        const hl::Ref<SpawnerController> deck = Only<SpawnerController>();
        Drop(deck->GetLastBlockGroupController(0), groups[0]);
        Seconds(1.0);
        Drop(deck->GetLastBlockGroupController(1), groups[1]);
    }

    static std::string TextOf(const hl::Ref<hl::Text>& text) { return text ? text->text : "<none>"; }

    const std::vector<hl::AnalyticsEvent>& Events() const { return _analytics->Events(); }
    const std::vector<hl::HapticPattern>& Haptics() const { return _haptics->Played(); }

    std::unique_ptr<hl::Runtime> _runtime;

private:
    hl::RecordingAnalytics* _analytics = nullptr;
    hl::RecordingHaptics* _haptics = nullptr;
};

inline hl::AnalyticsEvent Started(const std::string& level) {
    return {hl::AnalyticsEvent::Kind::GameStarted, level, false, 0};
}
inline hl::AnalyticsEvent Finished(const bool completed, const std::string& level) {
    return {hl::AnalyticsEvent::Kind::GameFinished, level, completed, 0};
}

}  // namespace flowtest
