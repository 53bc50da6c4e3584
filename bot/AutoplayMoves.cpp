/*
 * Plays the game with a scripted pointer, as a small state machine stepped once a frame. When idle
 * it reads the board and deck into the rules model, lets the planner choose, and presses on a
 * group; while dragging it steers that group onto its target; then it lets go and settles. After
 * settling, a group that still exists means a refused drop, and one that is gone means a move.
 * Refused pairs are barred until a drop succeeds or the level is left. All waits share one
 * deadline in game time, and nothing new starts while the pointer is still busy.
 */
#include "AutoplayMoves.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Board/BlockGroupController.h"
#include "Board/CardboardController.h"
#include "Board/DragObject.h"
#include "Board/SpawnerController.h"
#include "Board/StepController.h"
#include "Board/TileController.h"
#include "Board/TileGroupController.h"
#include "Controllers/UI/LoseController.h"
#include "Controllers/UI/MainMenuController.h"
#include "Controllers/UI/WinController.h"
#include "Global/DataState.h"
#include "Global/MoneyDatabase.h"
#include "Models/BlockGroup.h"
#include "Rules/AutoplayPlanner.h"
#include "UI/EndGameButtonController.h"
#include "engine/content/Engine.h"
#include "engine/content/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace huelink {

// The model's deck is the game's.
static_assert(rules::kDeckColumns == SpawnerController::kColumnCount);

namespace {

// With the 90 frame limit below, a drag can cover about 6300 pixels.
constexpr float kFingerSpeed = 70.0f;  // pixels a frame
// Ends a drag that never lines up, for example on a moving target; 90 frames are 1.5 s at 60
// frames a second.
constexpr int kMaxDragFrames = 90;
// Must outlast the removal of an accepted group, since a group still there after this wait is
// taken as refused.
constexpr double kSettle = 0.9;  // after a drop or a refusal
constexpr double kAfterTap = 0.6;
constexpr double kLook = 0.25;          // when nothing can be done yet
constexpr double kTutorialStart = 0.6;  // the guided tutorial starts 0.5 s into a level

hl::Scene& CurrentScene() { return hl::Engine::Current().GetScene(); }

// A button that is still growing, or hidden by a parent, does not count as ready to press.
bool AtFullSize(const hl::Component& component) {
    return component.GetTransform().GetLocalScale().x >= 0.999f && component.GetGameObject().IsActiveInHierarchy();
}

// A tile group that a player can see and play: one that a hidden link group
// keeps below the board, shrunk, is not.
bool InView(const TileGroupController& tiles) {
    // Uses the scale with all parents included, so a shrunk parent hides its tiles as well.
    return std::abs(tiles.GetTransform().GetLossyScale().x - 1.0f) < 0.001f &&
           tiles.GetGameObject().IsActiveInHierarchy();
}

// The result's y is the world z; Drag turns it back when it builds a world point.
glm::vec2 Ground(const TileController& tile) {
    const glm::vec3 at = tile.GetTransform().GetPosition();
    return {at.x, at.z};
}

// A group of the queue as the deck deals it.
rules::BlockGroupData QueuedGroup(const BlockGroup& group) {
    rules::BlockGroupData data;
    data.orientation = group.orientationType;
    // Stops at the shorter of the two colour lists and leaves the defaults when the group has no
    // colours.
    for (std::size_t i = 0; group.colorTypes && i < group.colorTypes->size() && i < data.colors.size(); ++i) {
        data.colors[i] = (*group.colorTypes)[i];
    }
    return data;
}

}  // namespace

// The generator is used to pick among the best moves, so the seed decides between them.
AutoplayMoves::AutoplayMoves(hl::Runtime& runtime, const std::uint32_t seed) : _runtime(runtime), _random(seed) {}

// Replaces an earlier deadline and does not add to it, so a new wait can also shorten the old one.
void AutoplayMoves::WaitFor(const double seconds) { _waitUntil = hl::Time::GameTime() + seconds; }

bool AutoplayMoves::Waiting() const { return hl::Time::GameTime() < _waitUntil; }

void AutoplayMoves::Click(const glm::vec2& screen) { _runtime.GetPointer().Click(screen); }

void AutoplayMoves::ClickRect(hl::RectTransform& rect) { Click(CentreOf(rect)); }

// The order of the checks matters: the pointer must be done, then a settled drop is judged, and
// then the game state is acted on.
AutoplayMoves::Outcome AutoplayMoves::Step() {
    // Marks play as not begun, so that the next level gets its starting delay again.
    if (DataState::GameState != GameState::IN_GAME) {
        _inGameSince = -1.0;
    }
    // A click or press still being played out would be mixed up with the next one.
    if (!_runtime.GetPointer().IsDone()) {
        return Outcome::None;
    }
    if (_phase == Phase::Settling && !Waiting()) {
        // A drop that ends the level still counts as a move.
        _phase = Phase::Idle;
        // The reference turns empty once the group is destroyed, which is how an accepted drop is
        // told from a refused one.
        if (_dragged) {
            // Still in its column: the drop was refused.
            _refused.insert({_dragged.Get(), _target.Get()});
            return Outcome::None;
        }
        // An accepted drop changes the board, so what was refused before may fit now.
        _refused.clear();
        return Outcome::Moved;
    }
    hl::Scene& scene = CurrentScene();
    switch (DataState::GameState) {
    case GameState::MAIN_MENU: {
        // Cleared in this state alone, so a new end screen is reported after the main menu has
        // been passed.
        _reported = false;
        const hl::Ref<MainMenuController> menu = scene.FindObjectOfType<MainMenuController>();
        // While the menu is not usable the bot forgets having seen it, so the wait for the sliding
        // button starts afresh next time.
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
            // Keeps play from being pressed again while the level comes up; if the menu is still
            // there after 5 s, it is pressed once more.
            WaitFor(5.0);
        }
        return Outcome::None;
    }
    case GameState::IN_GAME:
        // The wait set here overrides the one left by the play button. With play pressed at 10.0 s
        // and the level begun at 11.0 s, the deadline moves from 15.0 s to 11.6 s.
        if (_inGameSince < 0.0) {
            // A move before the tutorial has started would not be one of its moves.
            _inGameSince = hl::Time::GameTime();
            WaitFor(kTutorialStart);
        }
        return StepInGame();
    case GameState::WIN: {
        const hl::Ref<WinController> win = scene.FindObjectOfType<WinController>();
        // Waits for the full-size button because LeaveLevel clicks it next, and reports once
        // however many frames the screen stays.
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

// Call it after Step has reported Won or Lost: the end screen is looked up again and used without
// a check.
void AutoplayMoves::LeaveLevel() {
    hl::Scene& scene = CurrentScene();
    if (DataState::GameState == GameState::WIN) {
        ClickRect(*scene.FindObjectOfType<WinController>()->continueButton);
    } else if (DataState::GameState == GameState::LOSE) {
        ClickRect(*scene.FindObjectOfType<LoseController>()->retryButton);
    }
    _phase = Phase::Idle;
    // These pairs are bare addresses, which could be reused by objects of the next level.
    _refused.clear();
    _dragged.Reset();
    _target.Reset();
    // ReadStep compares steps by address, so the old reading must go or a new step at the same
    // address would pass for it.
    _reading = BoardReading();
}

AutoplayMoves::Outcome AutoplayMoves::StepInGame() {
    switch (_phase) {
    case Phase::Dragging: Drag(); return Outcome::None;
    case Phase::Settling: return Outcome::None;
    case Phase::Idle: break;
    }
    // Holds back new actions only; a drag under way was handled above and goes on regardless of
    // the deadline.
    if (Waiting()) {
        return Outcome::None;
    }
    if (StartDrag()) {
        return Outcome::None;
    }
    // Tried in order of cost and cut short at the first that acts: deal from the box, buy a bonus
    // box, then give up.
    if (TapBox(false) || TapBox(true) || PressGiveUp()) {
        return Outcome::None;
    }
    // Spares the search of board and deck on every frame while nothing can be done.
    WaitFor(kLook);
    return Outcome::None;
}

bool AutoplayMoves::ReadStep(const SpawnerController& spawner) {
    const std::vector<hl::Ref<StepController>> steps = CurrentScene().FindObjectsOfType<StepController>();
    if (steps.empty()) {
        return false;
    }
    // The step loaded last is the one on the board; the one before may still slide out.
    const StepController& step = *steps.back();
    // The reading is kept for as long as the same step is on the board.
    if (_reading.Step() == &step) {
        return true;
    }
    float pitch = 0.0f;
    for (const hl::Ref<BlockGroupController>& group : spawner.GetBlockGroupControllers()) {
        // Takes the first usable spacing from a group in the deck; later groups leave it alone.
        pitch = group && pitch == 0.0f ? HeldPitch(*group) : pitch;
    }
    std::string error;
    // Without a group to measure there is no scale for the board. The empty reading makes the next
    // call try again.
    if (pitch <= 0.0f || !_reading.Read(step, pitch, error)) {
        _reading = BoardReading();
        return false;
    }
    return true;
}

// Fills two parallel results: the view in the model's terms, and in tops the real group behind
// each column for StartDrag to pick up.
rules::AutoplayView AutoplayMoves::View(const SpawnerController& spawner,
                                        std::array<Top, rules::kDeckColumns>& tops) const {
    rules::AutoplayView view;
    for (int column = 0; column < SpawnerController::kColumnCount; ++column) {
        const hl::Ref<BlockGroupController> group = spawner.GetLastBlockGroupController(column);
        Top& top = tops[static_cast<std::size_t>(column)];
        rules::BlockGroupData data;
        // Such a column keeps an empty group, which bars it from every tile group below.
        if (!group || group->IsHidden() || !ReadBlockGroup(*group, data, top.blocks)) {
            continue;
        }
        top.group = group;
        view.tops[static_cast<std::size_t>(column)] = data;
    }
    for (int tileGroup = 0; tileGroup < _reading.TileGroupCount(); ++tileGroup) {
        const hl::Ref<TileGroupController> tiles = _reading.TileGroup(tileGroup);
        for (int column = 0; column < SpawnerController::kColumnCount; ++column) {
            const hl::Ref<BlockGroupController>& group = tops[static_cast<std::size_t>(column)].group;
            // A group whose collider is off cannot be pressed (the tutorial keeps all but its own
            // move off); a tile group out of view cannot be played yet.
            const bool barred = !group || !group->IsColliderEnabled() || !tiles || !InView(*tiles) ||
                                _refused.count({group.Get(), tiles.Get()}) != 0;
            if (barred) {
                view.barred.emplace_back(column, tileGroup);
            }
        }
    }
    const std::shared_ptr<BlockGroupList>& queue = spawner.GetBlockGroupsQueue();
    const int index = spawner.GetIndexQueue();
    const int queued = queue ? static_cast<int>(queue->size()) : 0;
    if (queue) {
        // Once the queue has run out the deck's position is back at 0: every group was dealt.
        const int dealt = index <= 0 ? queued : std::min(index, queued);
        // With 30 groups in the queue and the position at 12, groups 0 to 11 are the ones seen.
        for (int i = 0; i < dealt; ++i) {
            if ((*queue)[static_cast<std::size_t>(i)]) {
                view.seen.push_back(QueuedGroup(*(*queue)[static_cast<std::size_t>(i)]));
            }
        }
    }
    view.queueLeft = queued - index;
    const hl::Ref<CardboardController> box = spawner.GetCardboardController();
    // The same rule as in TapBox without purchase, so the planner is not offered a tap that would
    // be turned down.
    view.canTap = !(box && box->isBonusBox) && index < queued;
    return view;
}

// True means that an action was begun, which may be a tap on the box instead of a drag.
bool AutoplayMoves::StartDrag() {
    const hl::Ref<SpawnerController> spawner = CurrentScene().FindObjectOfType<SpawnerController>();
    if (!spawner || spawner->IsSpawning() || !ReadStep(*spawner)) {
        return false;
    }
    std::array<Top, rules::kDeckColumns> tops;
    const rules::AutoplayView view = View(*spawner, tops);
    const rules::AutoplayChoice choice = rules::ChooseAutoplayMove(_reading.Board(), _reading.State(), view);

    if (choice.best.empty()) {
        return false;
    }
    // If the tap cannot be made, the chosen drag goes ahead.
    if (choice.tapFirst && TapBox(false)) {
        return true;
    }
    const rules::AutoplayMove& move =
        choice.best[static_cast<std::size_t>(_random.NextInt(0, static_cast<int>(choice.best.size())))];
    const Top& top = tops[static_cast<std::size_t>(move.column)];
    _dragged = top.group;
    _target = _reading.TileGroup(move.tileGroup);
    // Goes from the model's block order to the group's own. If the model puts its block 2 on the
    // first tile and blocks is {2, 1, 0}, the group's block 0 goes there.
    _firstBlock = top.blocks[static_cast<std::size_t>(move.placement.blockOfTile[0])];
    // The press lands on the group's centre as drawn, so it picks up this group.
    _finger = Steering(ScreenOf(_dragged->GetTransform().GetPosition()), kFingerSpeed);
    _runtime.GetPointer().PressAt(_finger.Finger());
    _phase = Phase::Dragging;
    return true;
}

void AutoplayMoves::Drag() {
    const TileController* first = nullptr;
    if (_target && !_target->GetTileControllers().empty()) {
        first = _target->GetTileControllers().front().Get();
    }
    // Measured anew each frame, because the group may still be changing size or place in the hand.
    const std::vector<glm::vec2> offsets = _dragged ? HeldOffsets(*_dragged) : std::vector<glm::vec2>{};
    // Lets go even when the group or target is gone, so the pointer is not left pressed. The usual
    // settling then decides what came of it.
    if (!_dragged || first == nullptr || _firstBlock >= static_cast<int>(offsets.size()) ||
        _finger.Frames() >= kMaxDragFrames) {
        _runtime.GetPointer().Release();
        _phase = Phase::Settling;
        WaitFor(kSettle);
        return;
    }
    // The held group's centre goes where its chosen block lies on the first tile.
    const glm::vec3 tile = first->GetTransform().GetPosition();
    // With the tile at (4, 2) and the block at (-1.25, 0) from the centre, the centre must go to
    // (5.25, 2).
    const glm::vec2 aim = Ground(*first) - offsets[static_cast<std::size_t>(_firstBlock)];
    // The error steered away is that of the group as drawn, not of the finger, as the two need not
    // coincide.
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

// True says that the click was sent, not that the game took it; the next look after the wait shows
// the result.
bool AutoplayMoves::TapBox(const bool forPurchase) {
    const hl::Ref<SpawnerController> spawner = CurrentScene().FindObjectOfType<SpawnerController>();
    if (!spawner || spawner->IsSpawning()) {
        return false;
    }
    const hl::Ref<CardboardController> box = spawner->GetCardboardController();
    const bool isBonus = box && box->isBonusBox;
    if (forPurchase) {
        // A box that is opening is left alone, so one purchase is not clicked twice.
        if (!isBonus || box->IsOpening() || MoneyDatabase::GetMoney() < SpawnerController::kBonusPrice) {
            return false;
        }
    } else {
        const int queued =
            spawner->GetBlockGroupsQueue() ? static_cast<int>(spawner->GetBlockGroupsQueue()->size()) : 0;
        // The free tap needs an ordinary box with groups left to deal.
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
    // Gives up only when the game itself offers the button.
    if (!giveUp || !giveUp->IsShow()) {
        return false;
    }
    ClickRect(*giveUp->GetComponent<hl::RectTransform>());
    WaitFor(kAfterTap);
    return true;
}

}  // namespace huelink
