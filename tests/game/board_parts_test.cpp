/*
 * Checks small scene parts one by one on a loaded board. The first three tests build bare objects,
 * add a component and run a frame or two before reading the result; the last starts the board and
 * uses a block from column 0. The components act as frames run, so the frame steps between setup
 * and checks have to stay.
 */
#include "board_fixture.h"

#include "Board/LookAtCamera.h"
#include "Board/MaskObject.h"
#include "Board/Ragdoll.h"
#include "engine/graphics/Material.h"

using namespace huelink;

namespace boardtest {
namespace {

class SceneParts : public BoardScene {};

TEST_F(SceneParts, LookAtCameraFacesTheWayTheCameraLooksNotTheCamera) {
    Load(1, 1, {"RGB"});
    const hl::Ref<hl::GameObject> object = scene().CreateObject("Facing");
    object->GetTransform().SetPosition({6.0f, 0.0f, 4.0f});
    object->AddComponent<LookAtCamera>();
    hl::Transform& camera = hl::Camera::Main()->GetTransform();
    // Turning the camera between rounds shows that the object follows it; a facing set once at the
    // start would fail at the second, yawed pose.
    for (const glm::vec3 angles : {glm::vec3(90.0f, 0.0f, 0.0f), glm::vec3(60.0f, 30.0f, 0.0f)}) {
        camera.SetEulerAngles(angles);
        Frames(2);
        EXPECT_NEAR(glm::dot(object->GetTransform().Forward(), camera.Forward()), 1.0f, 1e-4f);
        EXPECT_NEAR(glm::dot(object->GetTransform().Up(), camera.Up()), 1.0f, 1e-4f);
    }
}

TEST_F(SceneParts, MaskObjectMovesOnlyTheListedRenderersToTheMaskQueue) {
    Load(1, 1, {"RGB"});
    const hl::Ref<hl::GameObject> listed = scene().CreateObject("Listed");
    const hl::Ref<hl::MeshRenderer> masked = listed->AddComponent<hl::MeshRenderer>();
    masked->SetSharedMaterial(BlockHelper::GetMaterialByColor(ColorType::RED, false));
    const hl::Ref<hl::GameObject> other = scene().CreateObject("Other");
    const hl::Ref<hl::MeshRenderer> plain = other->AddComponent<hl::MeshRenderer>();
    plain->SetSharedMaterial(BlockHelper::GetMaterialByColor(ColorType::RED, false));
    const hl::Ref<hl::GameObject> holder = scene().CreateObject("Mask");
    const hl::Ref<MaskObject> mask = holder->AddComponent<MaskObject>();
    mask->ObjMasked = {listed};
    holder->AddComponent<MaskObject>();  // an empty list changes nothing
    Frames(1);
    EXPECT_EQ(masked->DrawRenderQueue(), 3002);
    EXPECT_EQ(plain->DrawRenderQueue(), hl::Material::kOpaqueQueue);
    // Both renderers were given this same red material, so the queue must change for the one
    // renderer and not in the shared material, or everything red would move with it.
    EXPECT_EQ(BlockHelper::GetMaterialByColor(ColorType::RED, false)->renderQueue, hl::Material::kOpaqueQueue);
}

TEST_F(SceneParts, RagdollHasNothingToCollect) {
    Load(1, 1, {"RGB"});
    const hl::Ref<Ragdoll> ragdoll = scene().CreateObject("Ragdoll")->AddComponent<Ragdoll>();
    Frames(1);
    EXPECT_TRUE(ragdoll->Rigidbodies.empty());
    EXPECT_TRUE(ragdoll->CharacterJoints.empty());
    EXPECT_FALSE(ragdoll->RagdollAnimator);
}

TEST_F(SceneParts, BlocksShrinkWhileHeldAndTheLaterCallDecides) {
    Load(1, 1, {"RGB", "GGG", "BBB"});
    StartAndSettle();
    const hl::Ref<BlockController> block = Top(0)->GetBlockControllerByIndex(1);
    const glm::vec3 initial = block->GetTransform().GetLocalScale();
    block->Select();
    Seconds(0.1f);
    EXPECT_NEAR(block->GetTransform().GetLocalScale().x, initial.x * 0.75f, 1e-4f);
    // The scale changes overlap here: Deselect gets 0.05 s, Select one frame, then Deselect comes
    // again. If the interrupted shrink went on running, the block could end at 0.75 of its scale
    // instead of all of it.
    block->Deselect();
    Seconds(0.05f);
    block->Select();
    Frames(1);
    block->Deselect();
    Seconds(0.2f);
    EXPECT_NEAR(block->GetTransform().GetLocalScale().x, initial.x, 1e-4f);
}

}  // namespace
}  // namespace boardtest
