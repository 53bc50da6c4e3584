/*
 * Simulates bursts of particles on the game clock. Awake() seeds the generator before Start() may
 * call Play(), which draws the directions; Update() then ages, moves and removes particles. Bursts
 * share one list, so overlapping ones end together only when the list is empty.
 */
#include "engine/graphics/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/content/FieldVisitor.h"
#include "engine/content/Time.h"
#include "engine/content/World.h"
#include "engine/scene/GameObject.h"

namespace hl {

void ParticleSystem::Awake() { _random.Seed(static_cast<std::uint32_t>(seed)); }

void ParticleSystem::Start() {
    if (playOnAwake) {
        Play();
    }
}

void ParticleSystem::Play() {
    _played = true;
    const glm::vec3 origin = GetTransform().GetPosition();
    for (int i = 0; i < count; ++i) {
        Particle particle;
        particle.position = origin;
        particle.velocity = RandomDirection() * startSpeed;
        _particles.push_back(particle);
    }
}

glm::vec4 ParticleSystem::ColorOf(const Particle& particle) const {
    // The share of life left: at lifetime 0.6 an age of 0.15 gives 0.75 of the alpha. A zero
    // lifetime gives 0 instead of a division by zero.
    const float left = lifetime > 0.0f ? std::clamp(1.0f - particle.age / lifetime, 0.0f, 1.0f) : 0.0f;
    return glm::vec4(color.r, color.g, color.b, color.a * left);
}

void ParticleSystem::Update() {
    const float dt = Time::DeltaTime();
    for (Particle& particle : _particles) {
        particle.age += dt;
        particle.velocity.y -= gravity * dt;
        particle.position += particle.velocity * dt;
    }
    // The small tolerance drops a particle on the frame it is due even if the summed float steps
    // fall just short of lifetime.
    std::erase_if(_particles, [this](const Particle& particle) { return particle.age >= lifetime - 1e-5f; });
    // Without _played, a system still waiting for its first Play() would destroy its object, since
    // its list is empty too.
    if (_played && _particles.empty() && destroyWhenDone) {
        Destroy(GetGameObject());
    }
}

// A unit vector within spreadAngle of the object's up, spread evenly over
// that cap of the sphere.
glm::vec3 ParticleSystem::RandomDirection() {
    const float spread = glm::radians(std::clamp(spreadAngle, 0.0f, 180.0f));
    const float cosMin = std::cos(spread);
    // Equal steps in z cover equal areas of a sphere, so drawing z, not the angle, avoids crowding
    // near up. At 90 degrees cosMin is 0 and a draw of 0.25 gives z = 0.75.
    const float z = 1.0f - _random.NextValue() * (1.0f - cosMin);  // cos of the angle from up
    const float around = _random.NextValue() * glm::two_pi<float>();
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    const glm::vec3 local(ring * std::cos(around), z, ring * std::sin(around));
    const glm::vec3 world = GetTransform().TransformDirection(local);
    const float length = glm::length(world);
    return length > 0.0f ? world / length : glm::vec3(0.0f, 1.0f, 0.0f);
}

void ParticleSystem::Fields(FieldVisitor& visitor) {
    visitor.Field("count", count, 0, kMaxParticleCount);
    visitor.Field("lifetime", lifetime, 0.0f, kMaxLifetime);
    visitor.Field("startSpeed", startSpeed);
    visitor.Field("startSize", startSize, 0.0f, kMaxStartSize);
    visitor.Color("color", color);
    visitor.Field("gravity", gravity);
    visitor.Field("spreadAngle", spreadAngle);
    visitor.Field("playOnAwake", playOnAwake);
    visitor.Field("destroyWhenDone", destroyWhenDone);
    visitor.Field("seed", seed);
}

}  // namespace hl
