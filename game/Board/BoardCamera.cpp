/*
 * Reframes the board at Start and whenever the screen size differs from the last one framed,
 * moving the camera first and then the deck.
 */
#include "Board/BoardCamera.h"

#include "Board/BlockGroupController.h"
#include "Board/BoardFraming.h"
#include "Board/DragObject.h"
#include "Board/SpawnerController.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Scene.h"

namespace huelink {

void BoardCamera::Awake() { _camera = GetComponent<hl::Camera>(); }

void BoardCamera::Start() { Frame(); }

void BoardCamera::Update() {
    if (hl::Screen::Size() != _framedSize) {
        Frame();
    }
}

void BoardCamera::Frame() {
    // Stored before the camera test, so a missing camera does not make Update try again on every
    // frame.
    _framedSize = hl::Screen::Size();
    if (!_camera) {
        return;
    }
    const BoardFrame frame = FrameBoard(_camera->View(), BandsOf(glm::vec2(_framedSize)));
    GetTransform().SetPosition(frame.cameraPosition);

    const hl::Ref<SpawnerController> deck = GetScene().FindObjectOfType<SpawnerController>();
    if (!deck) {
        return;
    }
    hl::Transform& deckTransform = deck->GetTransform();
    // Must be taken before the deck moves, or it would be zero and the groups would return to
    // their old places.
    const glm::vec3 shift = frame.deckPosition - deckTransform.GetPosition();
    deckTransform.SetPosition(frame.deckPosition);
    for (const hl::Ref<BlockGroupController>& group : deck->GetBlockGroupControllers()) {
        if (group && group->GetDragObject()) {
            group->GetDragObject()->ShiftReturnPoint(shift);
        }
    }
}

}  // namespace huelink
