/*
 * Checks the order of work within one frame, the time handed to systems, and the random number
 * generator. For the order, systems and a component write names to a shared log as they run, and
 * the log of a single frame is compared in full. The generator tests need no engine and rely on
 * fixed seeds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "scene_components.h"

using test::Log;
using ::testing::ElementsAre;

namespace {

class Marker : public hl::Component {
public:
    void Start() override { StartRoutine(Tick()); }
    void Update() override { Log().push_back("update"); }
    void OnDestroy() override { Log().push_back("destroy"); }
    hl::Routine Tick() {
        for (;;) {
            // Waits before its first entry, so the routine logs nothing in the frame that starts
            // it and once in each frame after.
            co_await hl::NextFrame();
            Log().push_back("routine");
        }
    }
};

class FrameTest : public test::EngineTest {};

TEST_F(FrameTest, PhasesRunInTheFrameOrder) {
    const auto phase = [](const char* name) { return [name](float) { Log().push_back(name); }; };
    // The systems are added in the reverse of the expected order, so the result can only come from
    // their phases, not from the order of adding.
    engine.AddSystem(hl::FramePhase::Render, phase("render"));
    engine.AddSystem(hl::FramePhase::Audio, phase("audio"));
    engine.AddSystem(hl::FramePhase::Animations, phase("animations"));
    engine.AddSystem(hl::FramePhase::Contacts, phase("contacts"));
    engine.AddSystem(hl::FramePhase::ColliderPointer, phase("collider pointer"));
    engine.AddSystem(hl::FramePhase::UIPointer, phase("ui pointer"));
    engine.AddSystem(hl::FramePhase::Input, phase("input"));
    auto marker = hl::CreateObject("Marker")->AddComponent<Marker>();
    engine.Frame();  // Start runs the routine up to its first wait
    Log().clear();
    // A delay of one frame makes the object fall due in the next frame, after its update and
    // routine have run, so all three entries land in the same log.
    hl::Destroy(marker->GetGameObject(), 1.0f / 60.0f);
    engine.Frame();
    EXPECT_THAT(Log(), ElementsAre("input", "ui pointer", "collider pointer", "contacts", "update", "routine",
                                   "animations", "destroy", "audio", "render"));
}

TEST_F(FrameTest, SystemsGetGameTimeAndCanBeRemoved) {
    std::vector<float> deltas;
    const int id = engine.AddSystem(hl::FramePhase::Animations, [&](float dt) { deltas.push_back(dt); });
    engine.Frame();
    hl::Time::SetTimeScale(0.5f);
    engine.Frame();
    engine.RemoveSystem(id);
    engine.Frame();
    EXPECT_THAT(deltas, ElementsAre(1.0f / 60.0f, 0.5f / 60.0f));
    EXPECT_EQ(hl::Time::FrameCount(), 3);
    // The scale stays at 0.5 after the system is removed, so game time is 1 + 0.5 + 0.5 = 2
    // frames, while unscaled time counts all 3.
    EXPECT_NEAR(hl::Time::GameTime(), 2.0 / 60.0, 1e-6);
    EXPECT_NEAR(hl::Time::UnscaledTime(), 3.0 / 60.0, 1e-6);
}

TEST(RandomNumbers, SeededHalfOpenAndRepeatable) {
    hl::Random a(7);
    hl::Random b(7);
    bool sawLow = false;
    bool sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const int value = a.NextInt(20, 200);
        EXPECT_EQ(value, b.NextInt(20, 200));
        ASSERT_GE(value, 20);
        ASSERT_LT(value, 200);
        sawLow |= value == 20;
        sawHigh |= value == 199;
        const float f = a.NextFloat(-1.0f, 1.0f);
        // The value is dropped; the draw keeps b in step with a, or the integers would differ from
        // the next round on.
        b.NextFloat(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    // Both 20 and 199 must turn up in the 2000 draws, which shows that the range reaches its
    // lowest value and the last one below its upper end.
    EXPECT_TRUE(sawLow);
    EXPECT_TRUE(sawHigh);
    // An empty range gives its lower end, and a range of one value can only give that value.
    EXPECT_EQ(a.NextInt(5, 5), 5);
    EXPECT_EQ(a.NextInt(-3, -2), -3);

    hl::Random::SetSeed(99);
    const int first = hl::Random::Range(0, 1000);
    hl::Random::SetSeed(99);
    EXPECT_EQ(hl::Random::Range(0, 1000), first);
}

}  // namespace
