#include "Tutorial/TutorialManager.h"

#include "Board/BlockGroupController.h"
#include "Board/LinkController.h"
#include "Board/SpawnerController.h"
#include "Board/TileController.h"
#include "Board/TileGroupController.h"
#include "Global/LevelDatabase.h"
#include "Tutorial/HandController.h"
#include "engine/content/Resources.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"

namespace {

hl::Ref<BlockGroupController> FindBlockGroup(const hl::Scene& scene, const int column) {
    for (const hl::Ref<BlockGroupController>& group : scene.FindObjectsOfType<BlockGroupController>()) {
        if (group->columnIndex == column) {
            return group;
        }
    }
    return nullptr;
}

hl::Ref<TileGroupController> FindTileGroup(const hl::Scene& scene, const int tileGroupIndex) {
    const hl::Ref<LinkController> link = scene.FindObjectOfType<LinkController>();
    if (!link || (tileGroupIndex != 1 && tileGroupIndex != 2)) {
        return nullptr;
    }
    const hl::Ref<TileController> tile = tileGroupIndex == 2 ? link->tile2 : link->tile1;
    return tile ? tile->GetComponentInParent<TileGroupController>() : nullptr;
}

}  // namespace

void TutorialManager::Awake() {
    const int level = LevelDatabase::GetCurrentLevel();
    if (level == 1) {
        _dataTutorials = {DataTutorial(0, 1, false), DataTutorial(1, 2, false)};
    } else if (level == 2) {
        _dataTutorials = {DataTutorial(1, 1, false), DataTutorial(0, 0, true)};
    }
}

void TutorialManager::OnStart() {
    _isStarted = true;
    LoadStep();
}

void TutorialManager::LoadStep() {
    // Moves made before the tutorial starts do not use up its steps.
    if (_dataTutorials.empty() || !_isStarted) {
        return;
    }
    if (_indexStep >= static_cast<int>(_dataTutorials.size())) {
        End();
        return;
    }
    const DataTutorial step = _dataTutorials[static_cast<std::size_t>(_indexStep)];
    _indexStep += 1;
    // A move made before the tutorial started may have used this step's group
    // or filled its tile group: the tutorial ends and play goes on freely.
    const hl::Ref<TileGroupController> target = FindTileGroup(GetScene(), step.tileGroupIndex);
    if (!step.isDeck && (!FindBlockGroup(GetScene(), step.blockIndex) || !target || target->IsDone())) {
        _indexStep = static_cast<int>(_dataTutorials.size());
        End();
        return;
    }
    DisableAllColliders();
    RemoveHand();
    AddHand(step.blockIndex, step.tileGroupIndex, step.isDeck);
}

void TutorialManager::End() {
    RemoveHand();
    if (_isOver) {
        return;
    }
    _isOver = true;
    EnableAllColliders();
    // Covered block groups and hidden tile groups stay closed, as the board keeps them.
    for (const hl::Ref<BlockGroupController>& group : GetScene().FindObjectsOfType<BlockGroupController>()) {
        if (group->IsHidden()) {
            group->DisableCollider();
        }
    }
    for (const hl::Ref<TileGroupController>& tiles : GetScene().FindObjectsOfType<TileGroupController>()) {
        if (tiles->IsHidden()) {
            tiles->DisableColliders();
        }
    }
}

void TutorialManager::AddHand(const int blockI, const int tileGroupI, const bool isD) {
    const hl::Scene& scene = GetScene();
    const hl::Ref<BlockGroupController> group = FindBlockGroup(scene, blockI);
    const hl::Ref<TileGroupController> tiles = FindTileGroup(scene, tileGroupI);
    const hl::Ref<SpawnerController> deck = scene.FindObjectOfType<SpawnerController>();
    glm::vec3 start(0.0f);
    if (group) {
        const glm::vec3 screen = hl::Camera::Main()->WorldToScreenPoint(group->GetTransform().GetPosition());
        start = {screen.x, screen.y, 0.0f};
    }
    if (!_handPrefab) {
        _handPrefab = hl::Resources::LoadTemplate("Prefabs/Tutorial/Hand");
    }
    _hand = hl::Instantiate(*_handPrefab, start, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &GetTransform());
    const hl::Ref<HandController> hand = _hand->GetComponent<HandController>();
    if (isD) {
        if (deck) {
            deck->EnableCollider();
            hand->SetSelectOnly(deck->GetTransform());
        }
        return;
    }
    if (group) {
        group->EnableCollider();
    }
    if (tiles) {
        tiles->EnableColliders();
        const auto& tileList = tiles->GetTileControllers();
        if (tileList.size() > 1) {
            hand->SetTarget(tileList[1]->GetTransform());
        }
    }
}

void TutorialManager::RemoveHand() {
    if (_hand) {
        GetScene().Destroy(*_hand);
    }
    _hand.Reset();
}

void TutorialManager::DisableAllColliders() {
    const hl::Scene& scene = GetScene();
    if (const hl::Ref<SpawnerController> deck = scene.FindObjectOfType<SpawnerController>()) {
        deck->DisableCollider();
    }
    for (const hl::Ref<BlockGroupController>& group : scene.FindObjectsOfType<BlockGroupController>()) {
        group->DisableCollider();
    }
    for (const hl::Ref<TileGroupController>& tiles : scene.FindObjectsOfType<TileGroupController>()) {
        tiles->DisableColliders();
    }
}

void TutorialManager::EnableAllColliders() {
    const hl::Scene& scene = GetScene();
    if (const hl::Ref<SpawnerController> deck = scene.FindObjectOfType<SpawnerController>()) {
        deck->EnableCollider();
    }
    for (const hl::Ref<BlockGroupController>& group : scene.FindObjectsOfType<BlockGroupController>()) {
        group->EnableCollider();
    }
    for (const hl::Ref<TileGroupController>& tiles : scene.FindObjectsOfType<TileGroupController>()) {
        tiles->EnableColliders();
    }
}

const DataTutorial* TutorialManager::GetDataTutorial() const {
    if (_dataTutorials.empty() || _indexStep == 0) {
        return nullptr;
    }
    return &_dataTutorials[static_cast<std::size_t>(_indexStep - 1)];
}
