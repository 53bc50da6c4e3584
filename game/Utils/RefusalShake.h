#pragma once

namespace hl {
class Transform;
class Tween;
}  // namespace hl

namespace huelink {

// The shake of a purchase refused for want of coins (the bonus box, a global
// bonus's buy button): the rotation for 0.5 s, strength 5, vibrato 5, no
// randomness, fading out.
hl::Tween& ShakeRefusal(hl::Transform& transform);

}  // namespace huelink
