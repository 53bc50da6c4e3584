/*
 * Holds the tile groups and links of one cluster and takes them down together. Links add
 * themselves at their Start, while tile groups are collected once in Awake. UnlockGroupsBelow
 * shrinks the links and starts a burst for the tile groups; the first burst to call back reaches
 * CompleteRemoval, which reveals the listed link groups and destroys this one. OnDestroy then
 * moves the board to its next step if the board is complete.
 */
#include "Board/LinkGroupController.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "Board/BoardController.h"
#include "Board/LinkController.h"
#include "Board/Text3DManager.h"
#include "Board/TileController.h"
#include "Board/TileGroupController.h"
#include "engine/anim/TransformAnimations.h"
#include "engine/content/FieldVisitor.h"
#include "engine/scene/Scene.h"

namespace huelink {

namespace {
constexpr float kLinkShrinkDuration = 0.1f;
constexpr float kSpawnMoveDuration = 0.15f;
constexpr float kSpawnScaleDuration = 0.15f;
}  // namespace

void LinkGroupController::Awake() {
    // The list starts empty here and is filled through AddLinkController as the links start.
    _linkControllers.clear();
    _tileGroupControllers = GetComponentsInChildren<TileGroupController>();
    _text3DManager = GetScene().FindObjectOfType<Text3DManager>();
}

void LinkGroupController::Start() {
    if (!isHidden) {
        return;
    }
    for (const hl::Ref<TileController>& tile : GetComponentsInChildren<TileController>()) {
        // Tiles of a hidden group take no input until Spawn enables their colliders again.
        tile->DisableCollider();
    }
}

void LinkGroupController::OnDestroy() {
    const hl::Ref<BoardController> board = GetScene().FindObjectOfType<BoardController>();
    // The step advances on destruction, not when the bursts begin, so the group's removal comes
    // first.
    if (board && board->IsComplete()) {
        board->NextStepIndex();
    }
}

void LinkGroupController::AddLinkController(hl::Ref<LinkController> linkController) {
    _linkControllers.push_back(std::move(linkController));
}

// The argument is taken by value, so it stays valid for the Destroy below even if the caller
// passed an element of the list being erased from. A link that is not listed is still destroyed.
void LinkGroupController::RemoveLinkController(hl::Ref<LinkController> linkController) {
    const auto found = std::find(_linkControllers.begin(), _linkControllers.end(), linkController);
    if (found != _linkControllers.end()) {
        _linkControllers.erase(found);
    }
    if (linkController.Get() != nullptr) {
        GetScene().Destroy(linkController->GetGameObject());
    }
}

// Only forgets the tile group; its object is left alone. An unlisted group changes nothing.
void LinkGroupController::RemoveTileGroupController(const hl::Ref<TileGroupController>& tileGroupControllerRemoved) {
    const auto found =
        std::find(_tileGroupControllers.begin(), _tileGroupControllers.end(), tileGroupControllerRemoved);
    if (found != _tileGroupControllers.end()) {
        _tileGroupControllers.erase(found);
    }
}

std::vector<hl::Ref<LinkController>> LinkGroupController::GetLinksControllersByTile(
    const hl::Ref<TileController>& tileController) const {
    std::vector<hl::Ref<LinkController>> links;
    for (const hl::Ref<LinkController>& link : _linkControllers) {
        // A link counts whichever end the tile is on, so both directions are found.
        if (link.Get() != nullptr && (link->tile1 == tileController || link->tile2 == tileController)) {
            links.push_back(link);
        }
    }
    return links;
}

std::vector<hl::Ref<TileGroupController>> LinkGroupController::GetOthersTileGroupControllers(
    const hl::Ref<TileGroupController>& exceptElement) const {
    std::vector<hl::Ref<TileGroupController>> groups;
    for (const hl::Ref<TileGroupController>& group : _tileGroupControllers) {
        // A null exceptElement excludes nothing. With groups A, B and C, passing B gives A and C,
        // and passing null gives all three.
        if (exceptElement.Get() == nullptr || !(group == exceptElement)) {
            groups.push_back(group);
        }
    }
    return groups;
}

bool LinkGroupController::IsDone() const {
    // An empty list counts as done, because all_of is true over no elements.
    return std::all_of(_tileGroupControllers.begin(), _tileGroupControllers.end(),
                       [](const hl::Ref<TileGroupController>& group) { return group->IsDone(); });
}

void LinkGroupController::UnlockGroupsBelow() {
    // Without a reward text manager the group still completes, without its text.
    if (_text3DManager) {
        _text3DManager->Spawn();
    }
    for (const hl::Ref<LinkController>& link : _linkControllers) {
        if (link) {
            // Links only shrink here; they stay in the list and are not destroyed one by one.
            hl::Scale(link->GetTransform(), 0.0f, kLinkShrinkDuration);
        }
    }
    // With no tile groups there is no burst to call back, so the removal is run directly.
    if (_tileGroupControllers.empty()) {
        CompleteRemoval();
        return;
    }
    const hl::Ref<LinkGroupController> self(this);
    for (const hl::Ref<TileGroupController>& group : _tileGroupControllers) {
        if (!group) {
            continue;
        }
        // Each burst carries the same callback. With three groups the first call does the removal,
        // and the later ones find self gone or _isRemoving set.
        StartRoutine(group->PlayTileAnimation(
            [self] {
                if (self) {
                    self->CompleteRemoval();
                }
            },
            TileGroupController::kBurstStep));
    }
}

void LinkGroupController::CompleteRemoval() {
    if (_isRemoving) {
        return;
    }
    // Set before the unlocks, so a second burst can't spawn the same link groups twice.
    _isRemoving = true;
    for (const hl::Ref<LinkGroupController>& unlocked : linkGroupControllersUnlock) {
        if (unlocked) {
            unlocked->Spawn();
        }
    }
    GetScene().Destroy(GetGameObject());
}

void LinkGroupController::Spawn() {
    const hl::Ref<LinkGroupController> self(this);
    // Colours and colliders are handled only after the move ends, so tiles can't be touched while
    // still travelling to height 0.
    hl::LocalMoveY(GetTransform(), 0.0f, kSpawnMoveDuration).OnComplete([self] {
        for (const hl::Ref<TileGroupController>& group : self->_tileGroupControllers) {
            if (!group) {
                continue;
            }
            // OutElastic overshoots full size and swings back before it settles at 1.
            hl::Scale(group->GetTransform(), 1.0f, kSpawnScaleDuration).SetEase(hl::Ease::OutElastic);
            for (const hl::Ref<TileController>& tile : group->GetTileControllers()) {
                if (tile) {
                    tile->SetColor(ColorType::NONE, false);
                    tile->EnableCollider();
                }
            }
        }
        for (const hl::Ref<LinkController>& link : self->GetComponentsInChildren<LinkController>()) {
            link->SetFillColor(ColorType::NONE);
            link->SetBackgroundColor(ColorType::NONE);
        }
    });
}

hl::Routine LinkGroupController::DelayTask(const float duration, std::function<void()> onEnd) {
    // The routine is returned, not started here, so running it is left to the caller.
    return hl::Delay(duration, std::move(onEnd));
}

// Covers only the authored values; the links and tile groups are gathered at run time.
void LinkGroupController::Fields(hl::FieldVisitor& v) {
    v.Field("index", index);
    v.Field("isHidden", isHidden);
    v.Field("linkGroupControllersUnlock", linkGroupControllersUnlock);
}

}  // namespace huelink
