#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace hl {
class Animator;
}

namespace huelink {

// Keeps a ragdoll's bodies still while its animator plays. The engine has no
// rigid bodies or joints, so both lists stay empty and only the animator is
// switched.
class Ragdoll : public hl::Component {
public:
    std::vector<hl::Ref<hl::Component>> Rigidbodies;
    std::vector<hl::Ref<hl::Component>> CharacterJoints;
    hl::Ref<hl::Animator> RagdollAnimator;

    void Start() override;
    void DeactivateRagdoll();
    void ActivateRagdoll();
};

}  // namespace huelink
