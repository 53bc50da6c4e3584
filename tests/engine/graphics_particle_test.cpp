#include <gtest/gtest.h>

#include "engine/graphics/Graphics.h"
#include "engine/graphics/ParticleSystem.h"
#include "graphics_fixture.h"

namespace {

class ParticleTest : public test::GraphicsTest {
protected:
    hl::Ref<hl::ParticleSystem> System(const std::string& name) {
        return Find(name).GetComponent<hl::ParticleSystem>();
    }
};

TEST_F(ParticleTest, BurstLivesItsLifetimeThenRemovesItsObject) {
    Load("Particles");
    auto burst = System("Burst");
    EXPECT_FALSE(burst->IsPlaying());  // plays at its first frame
    runtime.Frame();
    ASSERT_EQ(burst->Particles().size(), 10u);

    // The frame's particle quads: the burst's ten and the twin's ten, fading.
    const hl::RenderList& frame = runtime.LastFrame();
    ASSERT_EQ(frame.particles.size(), 25u);  // with the five falling ones
    EXPECT_FLOAT_EQ(frame.particles[0].size, 0.3f);
    EXPECT_EQ(glm::vec3(frame.particles[0].color), glm::vec3(1, 0, 0));
    EXPECT_LT(frame.particles[0].color.a, 1.0f);

    // 0.5 s is 30 frames: alive through the 29th, gone at the 30th.
    runtime.RunFrames(28);
    EXPECT_TRUE(burst->IsPlaying());
    EXPECT_TRUE(burst);
    runtime.Frame();
    EXPECT_FALSE(burst->IsPlaying());
    EXPECT_FALSE(burst) << "destroyWhenDone removes the object at the end of the burst's last frame";
    // Without the flag the system stays.
    EXPECT_TRUE(System("Twin"));
    EXPECT_FALSE(System("Twin")->IsPlaying());
}

TEST_F(ParticleTest, SameSeedSameBurstAndParticlesFlyAtStartSpeed) {
    Load("Particles");
    runtime.RunFrames(5);
    const auto& a = System("Burst")->Particles();
    const auto& b = System("Twin")->Particles();
    ASSERT_EQ(a.size(), b.size());
    bool allSame = true;
    bool allAlike = true;
    for (std::size_t i = 0; i < a.size(); ++i) {
        allSame = allSame && a[i].position == b[i].position;
        allAlike = allAlike && a[i].velocity == a[0].velocity;
        EXPECT_NEAR(glm::length(a[i].velocity), 2.0f, 1e-4f);
        EXPECT_NEAR(glm::length(a[i].position - glm::vec3(1, 2, 3)), 2.0f * 5 / 60.0f, 1e-4f);
    }
    EXPECT_TRUE(allSame);
    EXPECT_FALSE(allAlike);
}

TEST_F(ParticleTest, GravityPullsDownAndSpreadFollowsTheObjectsUp) {
    Load("Particles");
    runtime.RunFrames(30);  // 0.5 s of flight: it starts and moves in the first frame
    for (const auto& particle : System("Falling")->Particles()) {
        EXPECT_NEAR(particle.velocity.y, -5.0f, 1e-3f);
        EXPECT_LT(particle.position.y, -1.0f);
    }
    // Turned 90 degrees about z, the object's up points along -x.
    auto upward = System("Upward");
    upward->Play();
    for (const auto& particle : upward->Particles()) {
        EXPECT_LT(particle.velocity.x, -0.98f);
    }
    // A system that never played stays, flag or not.
    EXPECT_TRUE(System("Idle"));
}

}  // namespace
