#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace hl {

// The short animations an Animator plays when a trigger is set, loaded by
// resource path ("Animations/Cardboard" is Animations/Cardboard.json):
//
//     { "clips": [
//         { "trigger": "Open", "target": "Lid", "property": "rotation",
//           "keys": [ { "time": 0, "value": [0, 0, 0] }, { "time": 0.25, "value": [-75, 0, 0] } ] } ] }
//
// "target" is a path of child names below the animator's object ("Lid/Hinge"),
// "" (or absent) for the object itself. "property" is the local "position",
// "rotation" (Euler degrees) or "scale". Keys are in time order; the value
// moves in a straight line from key to key.
struct AnimationKey {
    float time = 0.0f;
    glm::vec3 value{0.0f};
};

enum class AnimatedProperty { Position, Rotation, Scale };

struct AnimationClip {
    std::string trigger;
    std::string target;
    AnimatedProperty property = AnimatedProperty::Position;
    std::vector<AnimationKey> keys;  // at least one

    float Duration() const { return keys.back().time; }
    // The value at `time` seconds: the first key before it, the last after.
    glm::vec3 Evaluate(float time) const;
};

class AnimatorController {
public:
    std::string name;  // the resource path
    std::vector<AnimationClip> clips;

    // Throws ContentError naming the file and the field.
    static std::shared_ptr<AnimatorController> Load(const std::string& path);
};

void RegisterAnimatorControllerLoader();

}  // namespace hl
