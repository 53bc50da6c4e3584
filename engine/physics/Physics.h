#pragma once

#include <vector>

namespace hl {

// Colliders of objects on this layer take contacts but never pointer events
// (nor do they hide what lies behind them from the pointer).
constexpr int kIgnorePointerLayer = 2;

class BoxCollider;
class Engine;
class InputState;
class Scene;

// Box colliders (BoxCollider.h) and the two systems that use them.
//
// Contacts, each frame after the collider pointer events:
// - Two colliders touch while their world boxes overlap (boxes that only
//   touch do not). Only pairs in which at least one collider is a trigger
//   count; two solid boxes raise nothing. Colliders of one object never
//   touch each other; a parent and its child do.
// - A contact begins with OnTriggerEnter(other collider) and ends with
//   OnTriggerExit, sent to every component of both objects (disabled ones
//   too), the collider made first and its object first. Ends come before
//   begins; within each, pairs go in the order their colliders were made.
// - A collider that is switched off, or whose object goes inactive, drops
//   its contacts without an event; back on, it begins them again. Switching
//   colliders off to stop presses thus never looks like boxes parting.
// - A destroyed collider ends its contacts with OnTriggerExit to the
//   components that are not destroyed: the other side hears that a block has
//   left; when both sides go (a block destroyed with the tile it sits in)
//   nobody does. `other` may then be destroyed: its fields stay readable.
//
// Pointer, each frame after the UI pointer events:
// - The object under the pointer is that of the nearest collider that is on
//   (trigger or not) and that the main camera's ray through the pointer
//   enters within the camera's clip range.
// - Exit / enter as that object changes, whether or not the button is held
//   (a collider switched off under the pointer exits); then the press, to
//   the object under the pointer when the first button goes down, unless the
//   pointer is over the UI; then the release, to the object that got the
//   press, wherever the pointer is. A press target destroyed before the
//   release gets nothing.
// - Each event goes to the object's components that handle it
//   (Component::HandlesPointer), else to its nearest ancestor that does.
//   Enter and exit climb only through ancestors without a collider of their
//   own: crossing a child's collider is not crossing its parent's.
//
// Contacts brought up to date in the middle of a frame (UpdateContacts):
// - The pairs with one of the given colliders begin and end at once as the
//   frame's contact pass would have them, under the rules above; the pass
//   then raises nothing more for them. A pointer handler thus sees the
//   contacts of what moved after the last pass (in the last frame's
//   per-frame steps). Called from a contact handler, it does nothing.

// Registers the collider types with content.
void RegisterPhysicsTypes();

// Adds the collider pointer events and the trigger contacts to the frame.
void InstallPhysics(Engine& engine, const InputState& input);

// The contacts of `colliders` in `scene`, brought up to date now; nothing
// where no engine with physics runs the scene.
void UpdateContacts(const Scene& scene, const std::vector<const BoxCollider*>& colliders);

}  // namespace hl
