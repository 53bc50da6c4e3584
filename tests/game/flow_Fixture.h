/*
 * Runs the whole game without a window, from the loading scene on, and gives tests the means to
 * steer it and watch it. SetUp puts the recorders in place before the runtime exists, and a test
 * then launches, advances frames and acts through the scripted pointer. Pointer actions are queued
 * and take effect as frames run, so the helpers for clicks and drops also run the frames they
 * need. Analytics and haptics are collected in recorders that the test reads through Events and
 * Haptics.
 */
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
#include "SceneFixture.h"
#include "UI/AllTimeController.h"
#include "UI/EndGameButtonController.h"
#include "engine/content/Resources.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/AnalyticsRecording.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/HapticsRecording.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace flowtest {

constexpr float kFrame = 1.0f / 60.0f;

// The real game from its loading scene, headless on fixed 1/60 s frames, with
// a fresh store and recording analytics and haptics.
class FlowGame : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // A fixed seed makes random choices repeat from run to run.
        hl::Random::SetSeed(11);
        hl::SetHapticsEnabled(true);
        hl::Resources::SetContentRoot(HUELINK_CONTENT_DIR);
        auto analytics = std::make_unique<hl::RecordingAnalytics>();
        // The plain pointer is taken before the move, because SetAnalytics takes over ownership.
        // It stays usable until TearDown replaces the recorder.
        _analytics = analytics.get();
        hl::SetAnalytics(std::move(analytics));
        auto haptics = std::make_unique<hl::RecordingHaptics>();
        _haptics = haptics.get();
        hl::SetHaptics(std::move(haptics));
        // This instance is static and outlives a test, so it is reset here and again in TearDown.
        LoadingManager::Instance.Reset();
        _runtime = std::make_unique<hl::Runtime>(hl::RuntimeSettings{});
    }

    void TearDown() override {
        // The runtime goes first, while the recorders are still installed, so nothing it does on
        // the way down meets a service that has been removed.
        _runtime.reset();
        // The time scale is global; a test that ends while it is changed would otherwise slow down
        // or stop the next one.
        hl::Time::SetTimeScale(1.0f);
        hl::SetHapticsEnabled(true);
        hl::SetAnalytics(nullptr);
        hl::SetHaptics(nullptr);
        LoadingManager::Instance.Reset();
        SceneTest::TearDown();
    }

    // A launch after the first one: the first-opening mark is stored.
    static void MarkOpenedBefore() { hl::Store().SetInt(Constants::firstOpenKey, 0); }

    void Launch() { _runtime->GetEngine().LoadSceneNow("Loading"); }

    // Launches at `level` as a later opening (the menu shows) and runs into
    // the main scene's first frames.
    void OpenMenuAt(const int level) {
        // The level and the first-opening mark have to be stored before Launch, since the game
        // reads them as it starts.
        LevelDatabase::SetCurrentLevel(level);
        MarkOpenedBefore();
        Launch();
        // A failed ASSERT leaves this helper only. The calling test goes on unless it checks for a
        // fatal failure itself.
        ASSERT_TRUE(RunUntil([this] { return SceneName() == "MainScene"; }));
        Frames(2);
    }

    void Frames(const int count) {
        for (int i = 0; i < count; ++i) {
            _runtime->Frame();
        }
    }
    // Rounds to the nearest frame: 0.51 s is 30.6 frames and runs 31.
    void Seconds(const double seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0))); }

    // Runs frames until `done` holds; false when it did not within `seconds`.
    bool RunUntil(const std::function<bool()>& done, const double seconds = 10.0) {
        const int frames = static_cast<int>(seconds * 60.0);
        for (int i = 0; i < frames; ++i) {
            // Tested before each frame, so a condition that already holds costs no frame. The
            // check after the loop covers the last one: 10 s allow 600 frames.
            if (done()) {
                return true;
            }
            _runtime->Frame();
        }
        return done();
    }
    bool RunUntilState(const GameState state, const double seconds = 10.0) {
        return RunUntil([state] { return DataState::GameState == state; }, seconds);
    }

    hl::Scene& scene() { return _runtime->GetEngine().GetScene(); }
    const std::string& SceneName() { return scene().GetName(); }
    hl::ScriptedPointer& pointer() { return _runtime->GetPointer(); }

    template <class T>
    hl::Ref<T> Only() {
        return OnlyIn<T>(scene(), SceneName());
    }

    // Presses and releases on the element's centre; runs the two frames.
    void Click(hl::RectTransform& rect) {
        const hl::PixelRect area = rect.GetScreenRect();
        pointer().Click({area.x + area.width * 0.5f, area.y + area.height * 0.5f});
        Frames(2);
    }
    // The element must carry a RectTransform, as it is used without a check here and in the
    // overload below.
    void Click(const hl::Component& component) { Click(*component.GetComponent<hl::RectTransform>()); }
    void Click(const hl::GameObject& object) { Click(*object.GetComponent<hl::RectTransform>()); }

    void TapBox() {
        const hl::Ref<SpawnerController> deck = Only<SpawnerController>();
        // Aims at the centre of the collider, the part that receives the press, which need not be
        // where the object's own position is.
        pointer().Click(ScreenOf(deck->GetComponent<hl::BoxCollider>()->WorldBox().center));
        Frames(2);
    }

    // Presses the group, moves the finger until the group stands over the
    // middle tile of `target`, releases, and lets the drop settle.
    void Drop(const hl::Ref<BlockGroupController>& group, const hl::Ref<TileGroupController>& target) {
        glm::vec2 finger = ScreenOf(group->GetTransform().GetPosition());
        pointer().PressAt(finger);
        Frames(1);
        // Steers by feedback: each pass measures how far the held group is from the tile on the
        // screen and moves the finger by that much. This way the helper needs no knowledge of the
        // offset between finger and group. After 60 passes it lets go wherever the group is, and
        // it stops early if the group disappears.
        for (int i = 0; i < 60 && group; ++i) {
            const glm::vec3 tile = target->GetMiddleTile()->GetPosition();
            const glm::vec3 held = group->GetTransform().GetPosition();
            // Puts the held group at the height of the tile before projecting it, because its
            // lifted height would shift the point on the screen.
            const glm::vec2 error = ScreenOf(tile) - ScreenOf({held.x, tile.y, held.z});
            // Within 2 pixels is close enough, but this is accepted from the fifth pass on, so
            // that the group has had some frames to follow the finger.
            if (glm::length(error) < 2.0f && i > 3) {
                break;
            }
            const float step = std::min(glm::length(error), 60.0f);
            // Moves at most 60 pixels per pass: an error of 150 is covered in steps of 60, 60 and
            // 30 if the group follows exactly. Zero is handled apart because normalizing a zero
            // vector gives no valid direction.
            finger += glm::length(error) > 0.0f ? glm::normalize(error) * step : glm::vec2(0.0f);
            pointer().MoveTo(finger, 1);
            Frames(1);
        }
        pointer().Wait(2);
        pointer().Release();
        Frames(3);
    }

    // The tile groups of the board, the one highest on the screen first.
    std::vector<hl::Ref<TileGroupController>> TileGroupsTopFirst() {
        std::vector<hl::Ref<TileGroupController>> groups = scene().FindObjectsOfType<TileGroupController>();
        std::sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
            // Screen y grows upward here, so the larger value comes first.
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
        // The indices below rely on exactly two groups, with the top one at 0 and the bottom one
        // at 1.
        ASSERT_EQ(groups.size(), 2u);
        const hl::Ref<SpawnerController> deck = Only<SpawnerController>();
        Drop(deck->GetLastBlockGroupController(0), groups[0]);
        Seconds(1.0);
        // Returns a few frames after this drop without waiting for the win, so the caller has to
        // wait for the state it needs.
        Drop(deck->GetLastBlockGroupController(1), groups[1]);
    }

    // A missing text gives a readable value in the failure message instead of a null access.
    static std::string TextOf(const hl::Ref<hl::Text>& text) { return text ? text->text : "<none>"; }

    const std::vector<hl::AnalyticsEvent>& Events() const { return _analytics->Events(); }
    const std::vector<hl::HapticPattern>& Haptics() const { return _haptics->Played(); }

    std::unique_ptr<hl::Runtime> _runtime;

private:
    // Neither pointer owns its recorder, so neither may be used after TearDown has removed them.
    hl::RecordingAnalytics* _analytics = nullptr;
    hl::RecordingHaptics* _haptics = nullptr;
};

inline hl::AnalyticsEvent Started(const std::string& level) {
    return {hl::AnalyticsEvent::Kind::GameStarted, level, false, 0};
}
inline hl::AnalyticsEvent Finished(const bool completed, const std::string& level) {
    // The arguments come in a different order from the event's fields, where the level stands
    // before the completed flag.
    return {hl::AnalyticsEvent::Kind::GameFinished, level, completed, 0};
}

}  // namespace flowtest
