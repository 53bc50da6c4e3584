#include "AutoplayMoves.h"

#include <map>

#include <algorithm>
#include <cmath>
#include <vector>

#include "AutoplayPlanner.h"
#include "Board/BlockGroupController.h"
#include "Board/CardboardController.h"
#include "Board/DragObject.h"
#include "Board/SpawnerController.h"
#include "Board/TileController.h"
#include "Board/TileGroupController.h"
#include "Controllers/UI/LoseController.h"
#include "Controllers/UI/MainMenuController.h"
#include "Controllers/UI/WinController.h"
#include "Global/DataState.h"
#include "Global/MoneyDatabase.h"
#include "UI/EndGameButtonController.h"
#include "engine/content/Engine.h"
#include "engine/content/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kFingerSpeed = 70.0f;  // pixels a frame
constexpr int kMaxDragFrames = 90;
constexpr double kSettle = 0.9;  // after a drop or a refusal
constexpr double kAfterTap = 0.6;
constexpr double kLook = 0.25;          // when nothing can be done yet
constexpr double kTutorialStart = 0.6;  // the guided tutorial starts 0.5 s into a level
constexpr int kRiskyDrop = -120;        // a planner score this low forces a rare colour
constexpr int kPlentyLeft = 12;         // groups still in the box

hl::Scene& CurrentScene() { return hl::Engine::Current().GetScene(); }

bool AtFullSize(const hl::Component& component) {
    return component.GetTransform().GetLocalScale().x >= 0.999f && component.GetGameObject().IsActiveInHierarchy();
}

// A tile group that a player can see and play: one that a hidden link group
// keeps below the board, shrunk, is not.
bool InView(const TileGroupController& tiles) {
    return std::abs(tiles.GetTransform().GetLossyScale().x - 1.0f) < 0.001f &&
           tiles.GetGameObject().IsActiveInHierarchy();
}

}  // namespace

AutoplayMoves::AutoplayMoves(hl::Runtime& runtime, const std::uint32_t seed) : _runtime(runtime), _random(seed) {}

void AutoplayMoves::WaitFor(const double seconds) { _waitUntil = hl::Time::GameTime() + seconds; }

bool AutoplayMoves::Waiting() const { return hl::Time::GameTime() < _waitUntil; }

void AutoplayMoves::Click(const glm::vec2& screen) { _runtime.GetPointer().Click(screen); }

void AutoplayMoves::ClickRect(hl::RectTransform& rect) { Click(CentreOf(rect)); }

AutoplayMoves::Outcome AutoplayMoves::Step() {
    if (DataState::GameState != GameState::IN_GAME) {
        _inGameSince = -1.0;
    }
    if (!_runtime.GetPointer().IsDone()) {
        return Outcome::None;
    }
    if (_phase == Phase::Settling && !Waiting()) {
        // A drop that ends the level still counts as a move.
        _phase = Phase::Idle;
        if (_dragged) {
            // Still in its column: the drop was refused.
            _refused.insert({_dragged.Get(), _target.Get()});
            return Outcome::None;
        }
        _refused.clear();
        return Outcome::Moved;
    }
    hl::Scene& scene = CurrentScene();
    switch (DataState::GameState) {
    case GameState::MAIN_MENU: {
        _reported = false;
        const hl::Ref<MainMenuController> menu = scene.FindObjectOfType<MainMenuController>();
        if (!menu || DataState::isFromNextLevel || !menu->content->IsActiveInHierarchy()) {
            _menuSeen = false;
            return Outcome::None;
        }
        if (!_menuSeen) {
            _menuSeen = true;
            WaitFor(1.2);  // the play button slides in
            return Outcome::None;
        }
        if (!Waiting()) {
            ClickRect(*menu->playButton);
            WaitFor(5.0);
        }
        return Outcome::None;
    }
    case GameState::IN_GAME:
        if (_inGameSince < 0.0) {
            // A move before the tutorial has started would not be one of its moves.
            _inGameSince = hl::Time::GameTime();
            WaitFor(kTutorialStart);
        }
        return StepInGame();
    case GameState::WIN: {
        const hl::Ref<WinController> win = scene.FindObjectOfType<WinController>();
        if (!_reported && win && AtFullSize(*win->continueButton)) {
            _reported = true;
            return Outcome::Won;
        }
        return Outcome::None;
    }
    case GameState::LOSE: {
        const hl::Ref<LoseController> lose = scene.FindObjectOfType<LoseController>();
        if (!_reported && lose && AtFullSize(*lose->retryButton)) {
            _reported = true;
            return Outcome::Lost;
        }
        return Outcome::None;
    }
    default: return Outcome::None;
    }
}

void AutoplayMoves::LeaveLevel() {
    hl::Scene& scene = CurrentScene();
    if (DataState::GameState == GameState::WIN) {
        ClickRect(*scene.FindObjectOfType<WinController>()->continueButton);
    } else if (DataState::GameState == GameState::LOSE) {
        ClickRect(*scene.FindObjectOfType<LoseController>()->retryButton);
    }
    _phase = Phase::Idle;
    _refused.clear();
    _dragged.Reset();
    _target.Reset();
}

AutoplayMoves::Outcome AutoplayMoves::StepInGame() {
    switch (_phase) {
    case Phase::Dragging: Drag(); return Outcome::None;
    case Phase::Settling: return Outcome::None;
    case Phase::Idle: break;
    }
    if (Waiting()) {
        return Outcome::None;
    }
    if (StartDrag()) {
        return Outcome::None;
    }
    if (TapBox(false) || TapBox(true) || PressGiveUp()) {
        return Outcome::None;
    }
    WaitFor(kLook);
    return Outcome::None;
}

bool AutoplayMoves::StartDrag() {
    hl::Scene& scene = CurrentScene();
    const hl::Ref<SpawnerController> spawner = scene.FindObjectOfType<SpawnerController>();
    if (!spawner || spawner->IsSpawning()) {
        return false;
    }
    const AutoplayPlanner planner(*spawner);
    const std::vector<hl::Ref<TileGroupController>> tileGroups = scene.FindObjectsOfType<TileGroupController>();
    const std::map<const TileController*, ColorType> asItStands;
    struct Move {
        hl::Ref<BlockGroupController> group;
        hl::Ref<TileGroupController> tiles;
        int firstBlock;
    };
    std::vector<Move> best;
    int bestScore = 0;
    for (int column = 0; column < 3; ++column) {
        const hl::Ref<BlockGroupController> group = spawner->GetLastBlockGroupController(column);
        // A group whose collider is off cannot be pressed (the tutorial keeps
        // all but its own move off).
        if (!group || group->IsHidden() || !group->IsColliderEnabled()) {
            continue;
        }
        const AutoplayPlanner::Shape shape = AutoplayPlanner::ShapeOf(*group);
        for (const hl::Ref<TileGroupController>& tiles : tileGroups) {
            AutoplayPlanner::Cover cover;
            if (!InView(*tiles) || _refused.count({group.Get(), tiles.Get()}) != 0 ||
                !planner.FindCover(shape, *tiles, asItStands, cover)) {
                continue;
            }
            const int score = planner.Score(*group, *tiles, cover, tileGroups);
            if (best.empty() || score > bestScore) {
                bestScore = score;
                best.clear();
            }
            if (score == bestScore) {
                best.push_back({group, tiles, cover.blockOnTile.front()});
            }
        }
    }
    if (best.empty()) {
        return false;
    }
    // Every drop would leave a tile group that nothing can fill: more groups
    // from the box are worth a tap.
    if (bestScore <= AutoplayPlanner::kDooms / 2 && TapBox(false)) {
        return true;
    }
    // A drop that forces a colour few dealt groups had is worth a tap first
    // while the box still holds plenty.
    const int left = spawner->GetBlockGroupsQueue()
                         ? static_cast<int>(spawner->GetBlockGroupsQueue()->size()) - spawner->GetIndexQueue()
                         : 0;
    if (bestScore < kRiskyDrop && left >= kPlentyLeft && TapBox(false)) {
        return true;
    }
    const Move& move = best[static_cast<std::size_t>(_random.NextInt(0, static_cast<int>(best.size())))];
    _dragged = move.group;
    _target = move.tiles;
    _firstBlock = move.firstBlock;
    _finger = Steering(ScreenOf(move.group->GetTransform().GetPosition()), kFingerSpeed);
    _runtime.GetPointer().PressAt(_finger.Finger());
    _phase = Phase::Dragging;
    return true;
}

void AutoplayMoves::Drag() {
    const TileController* first = nullptr;
    if (_target && !_target->GetTileControllers().empty()) {
        first = _target->GetTileControllers().front().Get();
    }
    const AutoplayPlanner::Shape shape = _dragged ? AutoplayPlanner::ShapeOf(*_dragged) : AutoplayPlanner::Shape{};
    if (!_dragged || first == nullptr || _firstBlock >= static_cast<int>(shape.offsets.size()) ||
        _finger.Frames() >= kMaxDragFrames) {
        _runtime.GetPointer().Release();
        _phase = Phase::Settling;
        WaitFor(kSettle);
        return;
    }
    // The held group's centre goes where its chosen block lies on the first tile.
    const glm::vec3 tile = first->GetTransform().GetPosition();
    const glm::vec2 aim = AutoplayPlanner::Ground(*first) - shape.offsets[static_cast<std::size_t>(_firstBlock)];
    const glm::vec3 held = _dragged->GetTransform().GetPosition();
    // The tiles take the group where it is drawn: its centre drawn over the aim.
    if (_finger.Step(_runtime.GetPointer(), ScreenOf({aim.x, tile.y, aim.y}) - ScreenOf(held))) {
        // Let go on the next frame: the release is judged where the group
        // is drawn now, before it glides on or the board moves.
        _runtime.GetPointer().Release();
        _phase = Phase::Settling;
        WaitFor(kSettle);
    }
}

bool AutoplayMoves::TapBox(const bool forPurchase) {
    const hl::Ref<SpawnerController> spawner = CurrentScene().FindObjectOfType<SpawnerController>();
    if (!spawner || spawner->IsSpawning()) {
        return false;
    }
    const hl::Ref<CardboardController> box = spawner->GetCardboardController();
    const bool isBonus = box && box->isBonusBox;
    if (forPurchase) {
        if (!isBonus || box->IsOpening() || MoneyDatabase::GetMoney() < SpawnerController::kBonusPrice) {
            return false;
        }
    } else {
        const int queued =
            spawner->GetBlockGroupsQueue() ? static_cast<int>(spawner->GetBlockGroupsQueue()->size()) : 0;
        if (isBonus || spawner->GetIndexQueue() >= queued) {
            return false;
        }
    }
    Click(ScreenOf(BoxPoint(*spawner)));
    WaitFor(kAfterTap);
    return true;
}

bool AutoplayMoves::PressGiveUp() {
    const hl::Ref<EndGameButtonController> giveUp = CurrentScene().FindObjectOfType<EndGameButtonController>();
    if (!giveUp || !giveUp->IsShow()) {
        return false;
    }
    ClickRect(*giveUp->GetComponent<hl::RectTransform>());
    WaitFor(kAfterTap);
    return true;
}
