/*
 * Takes a group of tiles from preview through the drop to its removal. CanPreview and CanAssign
 * compare the blocks' colours with the tiles' forced ones. AssignBlockGroup marks the group done,
 * then either unlocks the groups below or bursts the done groups that have no links; Clear bursts
 * this group when the clear bonus is used on it. Both bursts run PlayTileAnimation, whose callback
 * takes the group out of its link group before destroying it. Awake has to collect the tiles
 * first, and their order matters, since tile i is matched with block i.
 */
#include "Board/TileGroupController.h"

#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include "Board/BlockController.h"
#include "Board/BlockGroupController.h"
#include "Board/LinkController.h"
#include "Board/LinkGroupController.h"
#include "Board/TileController.h"
#include "Global/GlobalBonusDatabase.h"
#include "Sound/SoundManager.h"
#include "UI/FooterController.h"
#include "UI/PopupGlobalBonus.h"
#include "engine/anim/TransformAnimations.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/content/Time.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace huelink {

namespace {
constexpr float kCompletionDelay = 0.15f;
constexpr float kPopUpScale = 1.4f;
constexpr float kPopUpDuration = 0.07f;
constexpr float kPopBackDuration = 0.07f;
constexpr float kPopOutDuration = 0.09f;
constexpr float kPopVolume = 0.7f;
constexpr char kTileDestroyParticlePath[] = "Prefabs/ParticleSystem/TileDestroyParticle";

// Whether a turn about the vertical axis, in degrees, is a quarter turn.
bool IsQuarterTurn(float degrees) {
    // fmod keeps the sign, so negative angles are shifted up: -270 becomes 90 and counts as a
    // quarter turn, as does 450. 270 does not.
    degrees = std::fmod(degrees, 360.0f);
    if (degrees < 0.0f) {
        degrees += 360.0f;
    }
    return std::fabs(degrees - 90.0f) <= 0.00009f;
}
}  // namespace

void TileGroupController::Awake() {
    _popupGlobalBonus = GetScene().FindObjectOfType<PopupGlobalBonus>();
    _soundManager = GetScene().FindObjectOfType<SoundManager>();
    _footerController = GetScene().FindObjectOfType<FooterController>();
    _tileControllers = GetComponentsInChildren<TileController>();
    _linkGroupController = GetComponentInParent<LinkGroupController>();
    _tileDestroyParticle = hl::Resources::LoadTemplate(kTileDestroyParticlePath);
    // The orientation is read once; turning the group later does not change it.
    if (IsQuarterTurn(GetTransform().GetEulerAngles().y)) {
        _oritentationType = OrientationType::COLUMN;
    }
}

bool TileGroupController::HandlesPointer(const hl::PointerEventType type) const {
    return type == hl::PointerEventType::Down;
}

void TileGroupController::OnPointerDown() {
    // A press acts only while the popup is open for the clear bonus and is ignored otherwise.
    if (_popupGlobalBonus && _popupGlobalBonus->IsOpen() &&
        _popupGlobalBonus->GetGlobalBonusType() == GlobalBonusType::CLEAR) {
        Clear();
    }
}

// A group without tiles counts as covered.
bool TileGroupController::IsTotallyPreFill() const {
    for (const hl::Ref<TileController>& tile : _tileControllers) {
        if (!tile->IsPreFill()) {
            return false;
        }
    }
    return true;
}

// A done group is never previewed. Otherwise only a tile with both a block and a different forced
// colour refuses; a tile without a block does not.
bool TileGroupController::CanPreview() const {
    if (_isDone) {
        return false;
    }
    for (const hl::Ref<TileController>& tile : _tileControllers) {
        const hl::Ref<BlockController> block = tile->GetBlockController();
        if (block && tile->GetForcedColor() != ColorType::NONE && tile->GetForcedColor() != block->colorType) {
            return false;
        }
    }
    return true;
}

// If the preview is refused, the tiles keep the colours they had. Otherwise a tile without a block
// is set to NONE, which clears an earlier preview unless its forced colour takes over.
void TileGroupController::PreviewBlockGroup() {
    if (!CanPreview()) {
        return;
    }
    for (const hl::Ref<TileController>& tile : _tileControllers) {
        const hl::Ref<BlockController> block = tile->GetBlockController();
        tile->SetColor(block ? block->colorType : ColorType::NONE, true);
    }
}

void TileGroupController::AssignBlockGroup(std::function<void()> onEnd) {
    // Set before anything else, since ManageWithNoLinks passes over groups that are not done.
    _isDone = true;
    // Each tile reports its own landing, and the flag, shared by all copies of the callback, lets
    // only the first through. With three landing blocks onEnd runs once, not three times; if no
    // tile has a block, it does not run.
    const std::shared_ptr<bool> called = std::make_shared<bool>(false);
    const std::function<void()> once = [called, onEnd] {
        if (*called) {
            return;
        }
        *called = true;
        if (onEnd) {
            onEnd();
        }
    };
    for (const hl::Ref<TileController>& tile : _tileControllers) {
        if (tile) {
            tile->Assign(once);
        }
    }
    if (_linkGroupController && _linkGroupController->IsDone()) {
        const hl::Ref<LinkGroupController> linkGroup = _linkGroupController;
        // The unlock comes after 0.15 s, while the blocks still need 0.25 s to settle, so it does
        // not wait for onEnd. The handle is tested again because the link group may be gone by
        // then.
        StartRoutine(DelayTask(kCompletionDelay, [linkGroup] {
            if (linkGroup) {
                linkGroup->UnlockGroupsBelow();
            }
        }));
    } else {
        ManageWithNoLinks();
    }
}

hl::Routine TileGroupController::DelayTask(const float duration, std::function<void()> onEnd) {
    return hl::Delay(duration, std::move(onEnd));
}

// Looks through the groups of the link group, not just this one, and bursts those that are done
// and have no link.
void TileGroupController::ManageWithNoLinks() {
    if (!_linkGroupController) {
        return;
    }
    const hl::Ref<LinkGroupController> linkGroup = _linkGroupController;
    for (const hl::Ref<TileGroupController>& group : linkGroup->GetOthersTileGroupControllers(nullptr)) {
        if (!group || !group->IsDone() || !group->HasNoLink()) {
            continue;
        }
        const hl::Ref<TileGroupController> removed = group;
        // The routine runs on the group that bursts. Its callback comes after the animation, so
        // the list is not changed while this loop walks it, and the group leaves the link group
        // before it is destroyed.
        group->StartRoutine(group->PlayTileAnimation(
            [linkGroup, removed] {
                linkGroup->RemoveTileGroupController(removed);
                removed->GetScene().Destroy(removed->GetGameObject());
            },
            kBurstStep));
    }
}

namespace {

// The colour a tile shows as it bursts: the block settled in it, else its own model's.
std::optional<glm::vec4> BurstColour(const TileController& tile) {
    hl::Ref<hl::MeshRenderer> model = tile.model;
    if (const hl::Ref<BlockController> block = tile.GetComponentInChildren<BlockController>()) {
        model = block->GetComponentInChildren<hl::MeshRenderer>();
    }
    // Without a colour the burst keeps the particle's own.
    if (!model || !model->GetSharedMaterial()) {
        return std::nullopt;
    }
    // Alpha is set to 1, so a tile with a transparent material still bursts opaque.
    return glm::vec4(glm::vec3(model->GetSharedMaterial()->color), 1.0f);
}

}  // namespace

// Tile i starts at kBurstStep + (i + 1) * duration. With duration equal to kBurstStep, the first
// tile pops after two steps, the second after three. onEnd depends on the last tile's tween, so a
// group without tiles does not call it.
hl::Routine TileGroupController::PlayTileAnimation(const std::function<void()> onEnd, const float duration) {
    // The waits follow one clock from the start, so that frame rounding does
    // not add up from tile to tile.
    const double start = hl::Time::GameTime();
    double due = kBurstStep;
    co_await hl::WaitForSeconds(static_cast<float>(start + due - hl::Time::GameTime()));
    // A copy, so that changes to the member during the waits cannot disturb the loop.
    const std::vector<hl::Ref<TileController>> tiles = _tileControllers;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        due += duration;
        co_await hl::WaitForSeconds(static_cast<float>(start + due - hl::Time::GameTime()));
        const hl::Ref<TileController>& tile = tiles[i];
        // The tile may have been destroyed during a wait.
        if (!tile) {
            continue;
        }
        if (_soundManager) {
            _soundManager->PlaySound(SoundManager::Sound::MERGE_MATCH, false, 1.0f, kPopVolume);
        }
        const bool isLast = i + 1 == tiles.size();
        const std::shared_ptr<hl::Template> particle = _tileDestroyParticle;
        // Read before the tween starts and stored by value, so the burst does not depend on the
        // block or its material at the end.
        const std::optional<glm::vec4> colour = BurstColour(*tile);
        hl::Transform& transform = tile->GetTransform();
        // The particle appears when the tile has shrunk to nothing, 0.07 + 0.07 + 0.09 = 0.23 s
        // after its pop began; for the last tile, onEnd follows directly.
        hl::Tweens::NewSequence()
            .Append(hl::Scale(transform, kPopUpScale, kPopUpDuration))
            .Append(hl::Scale(transform, 1.0f, kPopBackDuration))
            .Append(hl::Scale(transform, 0.0f, kPopOutDuration))
            .SetTarget(tile->GetGameObject().Watch())
            .OnComplete([&transform, particle, colour, isLast, onEnd] {
                if (particle) {
                    const hl::Ref<hl::GameObject> burst =
                        hl::Instantiate(*particle, transform.GetPosition(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
                    const hl::Ref<hl::ParticleSystem> system = burst->GetComponent<hl::ParticleSystem>();
                    if (system && colour) {
                        system->color = *colour;
                    }
                }
                if (isLast && onEnd) {
                    onEnd();
                }
            });
    }
}

// Collects links tile by tile without removing duplicates, so use the result to test for links
// rather than to count distinct ones. Without a link group it is empty, and HasNoLink is then
// true.
std::vector<hl::Ref<LinkController>> TileGroupController::GetLinkControllers() const {
    std::vector<hl::Ref<LinkController>> links;
    if (!_linkGroupController) {
        return links;
    }
    for (const hl::Ref<TileController>& tile : _tileControllers) {
        for (const hl::Ref<LinkController>& link : _linkGroupController->GetLinksControllersByTile(tile)) {
            if (link) {
                links.push_back(link);
            }
        }
    }
    return links;
}

bool TileGroupController::HasNoLink() const { return GetLinkControllers().empty(); }

// Frees the neighbours at once, then takes one bonus and starts the burst; the group itself stays
// in the link group until the burst ends.
void TileGroupController::Clear() {
    if (_linkGroupController) {
        for (const hl::Ref<TileController>& tile : _tileControllers) {
            for (const hl::Ref<LinkController>& link : _linkGroupController->GetLinksControllersByTile(tile)) {
                if (!link) {
                    continue;
                }
                // The tile at the other end loses the colour forced on it, unless it has a block.
                // The forced colour is reset first, because SetColor would otherwise show it
                // again.
                if (link->tile1 == tile && link->tile2 && !link->tile2->GetBlockController()) {
                    link->tile2->SetForcedColor(ColorType::NONE);
                    link->tile2->SetColor(ColorType::NONE, false);
                }
                if (link->tile2 == tile && link->tile1 && !link->tile1->GetBlockController()) {
                    link->tile1->SetForcedColor(ColorType::NONE);
                    link->tile1->SetColor(ColorType::NONE, false);
                }
                link->Clear();
            }
        }
    }
    if (_popupGlobalBonus) {
        _popupGlobalBonus->Close();
    }
    const int count = GlobalBonusDatabase::GetGlobalBonus(GlobalBonusType::CLEAR);
    // The count does not drop below zero: 3 becomes 2, and 0 stays 0. It is stored before the
    // footer refreshes its numbers.
    GlobalBonusDatabase::SetGlobalBonus(GlobalBonusType::CLEAR, count > 0 ? count - 1 : count);
    if (_footerController) {
        _footerController->RefreshCounts();
    }
    const hl::Ref<TileGroupController> self(this);
    StartRoutine(PlayTileAnimation(
        [self] {
            const hl::Ref<LinkGroupController> linkGroup = self->_linkGroupController;
            if (linkGroup) {
                // Removal comes first, so that the checks below judge only the groups that remain;
                // clearing the last unfinished group can thus complete the link group. Destruction
                // comes last because the steps before it still use this group.
                linkGroup->RemoveTileGroupController(self);
                if (linkGroup->IsDone()) {
                    linkGroup->UnlockGroupsBelow();
                }
                self->ManageWithNoLinks();
            }
            self->GetScene().Destroy(self->GetGameObject());
        },
        kBurstStep));
}

void TileGroupController::DisableColliders() {
    for (const hl::Ref<TileController>& tile : _tileControllers) {
        if (tile) {
            tile->DisableCollider();
        }
    }
}

void TileGroupController::EnableColliders() {
    for (const hl::Ref<TileController>& tile : _tileControllers) {
        if (tile) {
            tile->EnableCollider();
        }
    }
}

// Returns the second tile, which is the middle one in a group of three, and null if there are
// fewer than two.
hl::Transform* TileGroupController::GetMiddleTile() const {
    if (_tileControllers.size() < 2 || !_tileControllers[1]) {
        return nullptr;
    }
    return &_tileControllers[1]->GetTransform();
}

bool TileGroupController::IsHidden() const { return _linkGroupController && _linkGroupController->isHidden; }

// Each tile needs a block of the same index, so a block group with too few blocks is refused. A
// colour that differs from the forced one refuses the drop only when both groups have the same
// orientation.
bool TileGroupController::CanAssign(const BlockGroupController& blockGroupController) const {
    for (std::size_t i = 0; i < _tileControllers.size(); ++i) {
        const hl::Ref<BlockController> block = blockGroupController.GetBlockControllerByIndex(static_cast<int>(i));
        if (!block) {
            return false;
        }
        const ColorType forced = _tileControllers[i]->GetForcedColor();
        if (forced != ColorType::NONE && forced != block->colorType &&
            blockGroupController.orientationType == _oritentationType) {
            return false;
        }
    }
    return true;
}

}  // namespace huelink
