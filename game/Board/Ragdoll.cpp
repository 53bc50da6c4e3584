#include "Board/Ragdoll.h"

#include "engine/graphics/Animator.h"

namespace huelink {

void Ragdoll::Start() {
    // No rigid bodies or joints exist to collect.
    Rigidbodies.clear();
    CharacterJoints.clear();
    RagdollAnimator = GetComponent<hl::Animator>();
    DeactivateRagdoll();
}

void Ragdoll::DeactivateRagdoll() {
    if (RagdollAnimator) {
        RagdollAnimator->SetEnabled(true);
    }
}

void Ragdoll::ActivateRagdoll() {
    if (RagdollAnimator) {
        RagdollAnimator->SetEnabled(false);
    }
}

}  // namespace huelink
