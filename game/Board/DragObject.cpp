#include "Board/DragObject.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "Board/BlockGroupController.h"
#include "Board/BoardFraming.h"
#include "Board/SpawnerController.h"
#include "Board/TileGroupController.h"
#include "Global/DataState.h"
#include "Global/GlobalBonusDatabase.h"
#include "Sound/SoundManager.h"
#include "UI/AllTimeController.h"
#include "UI/FooterController.h"
#include "UI/PopupGlobalBonus.h"
#include "engine/anim/TransformAnimations.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

namespace huelink {

namespace {
constexpr char kWrongIconPath[] = "Prefabs/UI/WrongIcon";
constexpr float kVolume = 0.7f;
constexpr float kWrongVolume = 1.0f;
constexpr float kLiftForward = 2.0f;
constexpr float kReturnDuration = 0.1f;
constexpr float kRotateDuration = 0.15f;
constexpr float kHalfTurn = 180.0f;
constexpr float kIconScaleDuration = 0.15f;
constexpr float kIconLifetime = 1.0f;
}  // namespace

void DragObject::Awake() {
    _blockGroupController = GetComponent<BlockGroupController>();
    _popupGlobalBonus = GetScene().FindObjectOfType<PopupGlobalBonus>();
    _footerController = GetScene().FindObjectOfType<FooterController>();
    _soundManager = GetScene().FindObjectOfType<SoundManager>();
    wrongIconPrefab = hl::Resources::LoadTemplate(kWrongIconPath);
}

void DragObject::Start() { SetPosition(GetTransform().GetLocalPosition()); }

void DragObject::Update() {
    if (!isDragging) {
        return;
    }
    if (glm::distance(hl::Input::MousePosition(), _pressPoint) > TapSlopPixels()) {
        _isTap = false;
    }
    hl::Transform& transform = GetTransform();
    const glm::vec3 w = GetMouseWorldPosition();
    // At the lift height and the held scale, whatever animated the group since
    // the press (a deal's placement, a reveal's pulse).
    transform.SetPosition({w.x + _offset.x, kLiftHeight, w.z + _offset.z});
    transform.SetLocalScale(glm::vec3(kHeldScale));
    if (_blockGroupController) {
        _blockGroupController->FollowDrawnPoints();
    }
}

bool DragObject::HandlesPointer(const hl::PointerEventType type) const {
    return type == hl::PointerEventType::Down || type == hl::PointerEventType::Up;
}

void DragObject::SetPosition(const glm::vec3& position) {
    // A group dealt and pressed before its placement ended stays under the
    // finger: only its return point is taken.
    hl::Transform& transform = GetTransform();
    if (isDragging) {
        const hl::Transform* parent = transform.GetParent();
        _initialPosition = parent != nullptr ? parent->TransformPoint(position) : position;
        return;
    }
    transform.SetLocalPosition(position);
    _initialPosition = transform.GetPosition();
}

float DragObject::TapSlopPixels() {
    return std::max(kMinTapSlop, kTapSlop * static_cast<float>(hl::Screen::Height()) / kCanvasHeight);
}

glm::vec2 DragObject::FingerFor(const glm::vec3& point) const {
    const hl::Ref<hl::Camera> camera = hl::Camera::Main();
    if (!camera) {
        return glm::vec2(point);
    }
    // The lifted group drawn over the point stands where the camera's ray
    // through the point reaches the lift height.
    const glm::vec3 eye = camera->GetTransform().GetPosition();
    const glm::vec3 ray = point - eye;
    const glm::vec3 held = std::abs(ray.y) > 1e-6f ? eye + ray * ((kLiftHeight - eye.y) / ray.y)
                                                   : glm::vec3(point.x, kLiftHeight, point.z);
    // Pressed on its own screen point, the group keeps the finger's world
    // point, taken at the group's depth, kLiftForward behind it along z.
    const glm::vec3 forward = camera->GetTransform().TransformDirection({0.0f, 0.0f, 1.0f});
    glm::vec3 finger(held.x, held.y, held.z - kLiftForward);
    if (std::abs(forward.y) > 1e-6f) {
        finger.y += kLiftForward * forward.z / forward.y;
    }
    return glm::vec2(camera->WorldToScreenPoint(finger));
}

glm::vec3 DragObject::GetMouseWorldPosition() const {
    const hl::Ref<hl::Camera> camera = hl::Camera::Main();
    if (!camera) {
        return GetTransform().GetPosition();
    }
    const float depth = camera->WorldToScreenPoint(GetTransform().GetPosition()).z;
    const glm::vec2 pointer = hl::Input::MousePosition();
    return camera->ScreenToWorldPoint({pointer.x, pointer.y, depth});
}

void DragObject::OnPointerDown() {
    if (DataState::GameState != GameState::IN_GAME) {
        return;
    }
    // The pointer also finds the blocks' own colliders, which report to the
    // group: only a group whose collider is on may be pressed.
    _isPressBlocked = _blockGroupController && !_blockGroupController->IsColliderEnabled();
    if (_isPressBlocked) {
        return;
    }
    hl::Transform& transform = GetTransform();
    if (_popupGlobalBonus && _popupGlobalBonus->IsOpen()) {
        if (_popupGlobalBonus->GetGlobalBonusType() != GlobalBonusType::ROTATE) {
            return;
        }
        _popupGlobalBonus->Close();
        const glm::vec3 angles = transform.GetLocalEulerAngles() + glm::vec3(0.0f, kHalfTurn, 0.0f);
        hl::LocalRotate(transform, angles, kRotateDuration);
        GlobalBonusDatabase::ConsumeGlobalBonus(GlobalBonusType::ROTATE);
        if (_footerController) {
            _footerController->RefreshCounts();
        }
        return;
    }
    if (_soundManager) {
        _soundManager->PlaySound(SoundManager::Sound::SELECT_MATCH, false, 1.0f, kVolume);
    }
    isDragging = true;
    _pressPoint = hl::Input::MousePosition();
    _isTap = true;
    // A press while the group flies back after a refused release takes it
    // from there: the return move would pull it back down to the deck.
    _releaseAnim.Kill();
    _isPlayingReleaseAnim = false;
    const glm::vec3 p = transform.GetPosition();
    const glm::vec3 w = GetMouseWorldPosition();
    _offset.x = p.x - w.x;
    _offset.z = p.z + kLiftForward - w.z;
    transform.SetPosition({p.x, kLiftHeight, p.z + kLiftForward});
    transform.SetLocalScale(glm::vec3(kHeldScale));
    if (_blockGroupController) {
        _blockGroupController->Select();
        _blockGroupController->FollowDrawnPoints();
    }
}

void DragObject::OnPointerUp() {
    const bool wasDragging = isDragging;
    isDragging = false;
    if (_isPressBlocked) {
        _isPressBlocked = false;
        return;
    }
    if (!_blockGroupController) {
        return;
    }
    // The release is judged where the group is drawn, also when the last
    // move came after this frame's contacts were known.
    _blockGroupController->SenseWhereDrawn();
    // A tap places nothing, wherever the lift has put the group.
    const bool tapped =
        wasDragging && _isTap && glm::distance(hl::Input::MousePosition(), _pressPoint) <= TapSlopPixels();
    const hl::Ref<TileGroupController> target =
        tapped ? hl::Ref<TileGroupController>() : _blockGroupController->GetTileGroupController();
    if (target && target->CanPreview()) {
        _blockGroupController->AssignToTileGroup();
        if (_soundManager) {
            _soundManager->PlaySound(SoundManager::Sound::MERGE_MATCH, false, 1.0f, kVolume);
        }
        return;
    }
    if (_soundManager) {
        _soundManager->PlaySound(SoundManager::Sound::RELEASE_WRONG, false, 1.0f, kVolume);
    }
    DisplayWrongIcon(target);
    _blockGroupController->Deselect();
    if (_isPlayingReleaseAnim) {
        return;
    }
    _isPlayingReleaseAnim = true;
    hl::Transform& transform = GetTransform();
    transform.SetLocalScale(glm::vec3(SpawnerController::kDeckScale));
    const hl::Ref<DragObject> self(this);
    _releaseAnim = hl::Move(transform, _initialPosition, kReturnDuration).OnComplete([self] {
        if (self.Get() != nullptr) {
            self->_isPlayingReleaseAnim = false;
        }
    });
}

void DragObject::DisplayWrongIcon(const hl::Ref<TileGroupController>& tileGroupController) {
    if (!tileGroupController || tileGroupController->IsDone()) {
        return;
    }
    if (_soundManager) {
        _soundManager->PlaySound(SoundManager::Sound::WRONG_MATCH, false, 1.0f, kWrongVolume);
    }
    // A group of one tile has no middle tile: no icon then.
    const hl::Transform* middle = tileGroupController->GetMiddleTile();
    const hl::Ref<hl::Camera> camera = hl::Camera::Main();
    const hl::Ref<AllTimeController> header = GetScene().FindObjectOfType<AllTimeController>(true);
    if (middle == nullptr || !camera || !header || !header->content || !wrongIconPrefab) {
        return;
    }
    const glm::vec3 screen = camera->WorldToScreenPoint(middle->GetPosition());
    const hl::Ref<hl::GameObject> icon =
        hl::Instantiate(*wrongIconPrefab, screen, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &header->content->GetTransform());
    hl::Scale(icon->GetTransform(), 1.0f, kIconScaleDuration);
    GetScene().Destroy(*icon, kIconLifetime);
}

}  // namespace huelink
