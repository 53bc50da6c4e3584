#pragma once

#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Random.h"
#include "engine/scene/Component.h"

namespace hl {

// A burst of camera-facing squares. Play() emits `count` particles at the
// object's world position, each flying off at `startSpeed` in a random
// direction within `spreadAngle` degrees of the object's up (180: every
// way), falling by `gravity` units/s², fading out over `lifetime` seconds of
// game time. The directions come from the system's own generator seeded by
// `seed`, so a burst looks the same on every run.
//
// Content fields: "count", "lifetime", "startSpeed", "startSize", "color",
// "gravity", "spreadAngle", "playOnAwake" (plays at the object's first
// frame), "destroyWhenDone" (destroys the object once the burst is over),
// "seed".
class ParticleSystem : public Component {
public:
    // The most particles one burst may emit; content asking for more is refused.
    static constexpr int kMaxParticleCount = 10000;
    // Content's lifetime (seconds) and start size (units) go from 0 to these.
    static constexpr float kMaxLifetime = 60.0f;
    static constexpr float kMaxStartSize = 100.0f;

    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        float age = 0.0f;
    };

    int count = 12;
    float lifetime = 0.6f;
    float startSpeed = 3.0f;
    float startSize = 0.15f;
    glm::vec4 color{1.0f};
    float gravity = 0.0f;
    float spreadAngle = 180.0f;
    bool playOnAwake = true;
    bool destroyWhenDone = false;
    int seed = 1;

    // Emits a new burst; particles of an earlier one fly on.
    void Play();
    bool IsPlaying() const { return !_particles.empty(); }
    const std::vector<Particle>& Particles() const { return _particles; }
    // A particle's colour now: `color` with its alpha faded by its age.
    glm::vec4 ColorOf(const Particle& particle) const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void Fields(FieldVisitor& visitor) override;

private:
    glm::vec3 RandomDirection();

    std::vector<Particle> _particles;
    Random _random;
    bool _played = false;
};

}  // namespace hl
