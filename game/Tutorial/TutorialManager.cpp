#include "Tutorial/TutorialManager.h"

#include "Board/BlockGroupController.h"
#include "Board/CardboardController.h"
#include "Board/DragObject.h"
#include "Board/LinkController.h"
#include "Board/SpawnerController.h"
#include "Board/TileController.h"
#include "Board/TileGroupController.h"
#include "Global/LevelDatabase.h"
#include "Tutorial/HandController.h"
#include "engine/content/ContentError.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Scene.h"

namespace huelink {

namespace {
constexpr char kHandPath[] = "Prefabs/Tutorial/Hand";
}  // namespace

void TutorialManager::Awake() {
    _dataTutorials.clear();
    switch (LevelDatabase::GetCurrentLevel()) {
    case 1: _dataTutorials = {DataTutorial(0, 1, false), DataTutorial(1, 2, false)}; break;
    case 2: _dataTutorials = {DataTutorial(1, 1, false), DataTutorial(0, 0, true)}; break;
    default: break;
    }
}

void TutorialManager::OnStart() {
    _isStarted = true;
    LoadStep();
}

void TutorialManager::LoadStep() {
    if (_dataTutorials.empty()) {
        return;
    }
    // A move made before the start loads step 0 as any move does. From the
    // start on, a step whose move can no longer be made is passed over, so
    // that play always goes on.
    const int count = static_cast<int>(_dataTutorials.size());
    while (_isStarted && _indexStep < count && !CanPlay(_dataTutorials[_indexStep])) {
        ++_indexStep;
    }
    if (_indexStep >= count) {
        EndTutorial();
        return;
    }
    DisableAllColliders();
    const DataTutorial step = _dataTutorials[_indexStep];
    RemoveHand();
    AddHand(step.blockIndex, step.tileGroupIndex, step.isDeck);
    ++_indexStep;
}

void TutorialManager::Update() {
    // The move of the step on screen can be lost while it is shown: its
    // group covered by a deal, its tile group's colours forced by a move made
    // before the start, the box turned into the bonus box.
    if (!_isStarted || _isOver || _indexStep == 0) {
        return;
    }
    if (!CanStillPlay()) {
        LoadStep();
        return;
    }
    FollowScreenSize();
}

void TutorialManager::FollowScreenSize() {
    // The hand acts out its move in screen points: a new window size places
    // it again, a frame later, once the camera and the deck have followed.
    if (!_hand || hl::Screen::Size() == _handScreenSize) {
        _isReplacingHand = false;
        return;
    }
    if (!_isReplacingHand) {
        _isReplacingHand = true;
        return;
    }
    _isReplacingHand = false;
    const DataTutorial step = _dataTutorials[_indexStep - 1];
    RemoveHand();
    AddHand(step.blockIndex, step.tileGroupIndex, step.isDeck);
}

void TutorialManager::EndTutorial() {
    // Once: later ends would switch on colliders that the board keeps off
    // for a while (an emptied deck, link groups still hidden).
    if (_isOver) {
        return;
    }
    _isOver = true;
    RemoveHand();
    EnableAllColliders();
}

void TutorialManager::AddHand(const int blockI, const int tileGroupI, const bool isD) {
    const hl::Ref<BlockGroupController> blockGroup = FindBlockGroup(blockI);
    const hl::Ref<TileGroupController> tileGroup = FindTileGroup(tileGroupI);
    const hl::Ref<SpawnerController> deck = GetScene().FindObjectOfType<SpawnerController>();
    _stepBlockGroup = blockGroup;
    _stepTileGroup = tileGroup;

    const hl::Ref<hl::Camera> camera = hl::Camera::Main();
    glm::vec3 start = GetTransform().GetPosition();
    if (camera && blockGroup) {
        start = camera->WorldToScreenPoint(blockGroup->GetTransform().GetPosition());
    } else if (camera && deck) {
        start = camera->WorldToScreenPoint(deck->GetTransform().GetPosition());
    }
    if (!_handPrefab) {
        LoadHandPrefab();
    }
    _hand = hl::Instantiate<HandController>(*_handPrefab, start, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &GetTransform());
    _handScreenSize = hl::Screen::Size();

    if (isD) {
        if (deck) {
            deck->EnableCollider();
            _hand->SetSelectOnly(deck->GetTransform());
        }
        return;
    }
    if (blockGroup) {
        blockGroup->EnableCollider();
    }
    if (tileGroup) {
        tileGroup->EnableColliders();
        const hl::Transform* middle = tileGroup->GetMiddleTile();
        const hl::Transform& target = middle != nullptr ? *middle : tileGroup->GetTransform();
        // The drop is taken where the group is drawn, above the finger: the
        // hand ends where the finger must be for that.
        glm::vec2 heldOffset(0.0f);
        const hl::Ref<DragObject> drag = blockGroup ? blockGroup->GetDragObject() : hl::Ref<DragObject>();
        if (camera && drag) {
            heldOffset =
                glm::vec2(camera->WorldToScreenPoint(target.GetPosition())) - drag->FingerFor(target.GetPosition());
        }
        _hand->SetTarget(target, heldOffset);
    }
}

void TutorialManager::LoadHandPrefab() {
    _handPrefab = hl::Resources::LoadTemplate(kHandPath);
    if (!_handPrefab->GetRoot().GetComponent<HandController>()) {
        throw hl::ContentError(std::string(kHandPath) + ".json: the root carries no HandController");
    }
}

void TutorialManager::RemoveHand() {
    if (_hand) {
        GetScene().Destroy(_hand->GetGameObject());
    }
    _hand = hl::Ref<HandController>();
}

void TutorialManager::DisableAllColliders() {
    if (const hl::Ref<SpawnerController> deck = GetScene().FindObjectOfType<SpawnerController>()) {
        deck->DisableCollider();
    }
    for (const hl::Ref<BlockGroupController>& group : GetScene().FindObjectsOfType<BlockGroupController>()) {
        group->DisableCollider();
    }
    for (const hl::Ref<TileGroupController>& group : GetScene().FindObjectsOfType<TileGroupController>()) {
        group->DisableColliders();
    }
}

void TutorialManager::EnableAllColliders() {
    if (const hl::Ref<SpawnerController> deck = GetScene().FindObjectOfType<SpawnerController>()) {
        deck->EnableCollider();
    }
    for (const hl::Ref<BlockGroupController>& group : GetScene().FindObjectsOfType<BlockGroupController>()) {
        if (!group->IsHidden()) {
            group->EnableCollider();
        }
    }
    for (const hl::Ref<TileGroupController>& group : GetScene().FindObjectsOfType<TileGroupController>()) {
        group->EnableColliders();
    }
}

const DataTutorial* TutorialManager::GetDataTutorial() const {
    if (_dataTutorials.empty() || _indexStep == 0) {
        return nullptr;
    }
    return &_dataTutorials[static_cast<std::size_t>(_indexStep - 1)];
}

hl::Ref<BlockGroupController> TutorialManager::FindBlockGroup(const int blockI) const {
    // A dropped group stays in the scene while its blocks settle, and a
    // covered one lies under the top: neither is the column's group.
    const hl::Ref<SpawnerController> deck = GetScene().FindObjectOfType<SpawnerController>();
    return deck ? deck->GetLastBlockGroupController(blockI) : hl::Ref<BlockGroupController>();
}

hl::Ref<TileGroupController> TutorialManager::FindTileGroup(const int tileGroupI) const {
    if (tileGroupI != 1 && tileGroupI != 2) {
        return {};
    }
    const hl::Ref<LinkController> link = GetScene().FindObjectOfType<LinkController>();
    if (!link) {
        return {};
    }
    const hl::Ref<TileController> tile = tileGroupI == 2 ? link->tile2 : link->tile1;
    return tile ? tile->GetComponentInParent<TileGroupController>() : hl::Ref<TileGroupController>();
}

bool TutorialManager::CanPlay(const DataTutorial& step) const {
    if (step.isDeck) {
        return CanDeal();
    }
    return CanDrop(FindBlockGroup(step.blockIndex), FindTileGroup(step.tileGroupIndex));
}

bool TutorialManager::CanStillPlay() const {
    const DataTutorial& step = _dataTutorials[static_cast<std::size_t>(_indexStep - 1)];
    return step.isDeck ? CanDeal() : CanDrop(_stepBlockGroup, _stepTileGroup);
}

bool TutorialManager::CanDeal() const {
    // A tap on the bonus box buys or is refused; it does not deal.
    const hl::Ref<SpawnerController> deck = GetScene().FindObjectOfType<SpawnerController>();
    if (!deck) {
        return false;
    }
    const hl::Ref<CardboardController> box = deck->GetCardboardController();
    return box && (!box->isBonusBox || box->IsOpening());
}

bool TutorialManager::CanDrop(const hl::Ref<BlockGroupController>& blockGroup,
                              const hl::Ref<TileGroupController>& tileGroup) const {
    // The group must still be the top of its column, and the tile group must
    // still take its colours as the group lies.
    return blockGroup && tileGroup && !blockGroup->IsHidden() &&
           FindBlockGroup(blockGroup->columnIndex) == blockGroup && !tileGroup->IsDone() &&
           blockGroup->orientationType == tileGroup->GetOrientationType() && tileGroup->CanAssign(*blockGroup);
}

}  // namespace huelink
