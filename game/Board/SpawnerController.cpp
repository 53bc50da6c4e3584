/*
 * Deals block groups from a deck box into columns, sells a bonus refill when the queue runs out
 * and pays out coins at level end. OnStart loads the step's queue and opens the box, whose
 * callback makes the first deal; later taps reach Spawn through OnPointerUp. _indexQueue marks the
 * next undealt group, and _isSpawning lets one deal run at a time. An exhausted queue swaps the
 * box for a bonus one, which must be bought before it deals. _blockGroupControllers lists the
 * dealt groups from oldest to newest, and the stacking, the lookup of the top group and the payout
 * rely on that order.
 */
#include "Board/SpawnerController.h"

#include <algorithm>
#include <cmath>

#include "Board/BlockGroupController.h"
#include "Board/BoardController.h"
#include "Board/CardboardController.h"
#include "Board/DragObject.h"
#include "Global/DataState.h"
#include "Global/MoneyDatabase.h"
#include "Sound/SoundManager.h"
#include "Tutorial/TutorialManager.h"
#include "UI/AllTimeController.h"
#include "UI/EndGameButtonController.h"
#include "UI/PopupGlobalBonus.h"
#include "Utils/LevelHandlers.h"
#include "Utils/RefusalShake.h"
#include "engine/anim/TransformAnimations.h"
#include "engine/content/FieldVisitor.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/TextMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/Scene.h"

namespace huelink {

namespace {
constexpr char kCardboardPath[] = "Prefabs/CardboardPrefab";
constexpr char kCoinPath[] = "Prefabs/CoinMove";
// The pause before each slot of a batch; three columns take 0.15 s to deal.
constexpr float kDealStep = 0.05f;
constexpr float kBoxVolume = 0.7f;
constexpr float kPressScale = 0.85f;
constexpr float kPressDuration = 0.15f;
// A dealt group grows a quarter past its resting size before settling back to it.
constexpr float kDealScaleUp = SpawnerController::kDeckScale * 1.25f;
constexpr float kDealScaleUpDuration = 0.25f;
constexpr float kDealScaleDownDuration = 0.15f;
constexpr float kDealMoveDuration = 0.25f;
constexpr float kQuarterTurn = 90.0f;
const glm::vec3 kBonusBoxStart{-10.0f, 0.0f, -21.0f};
constexpr float kBonusBoxDelay = 0.75f;
constexpr float kBonusBoxDuration = 0.4f;
constexpr float kPayoutWait = 0.5f;
// Has to outlast one batch, since Spawn ignores calls made during a deal. With three columns a
// batch takes about 0.15 s, which leaves 0.1 s to spare.
constexpr float kPayoutDealDelay = 0.25f;
constexpr float kClearDuration = 0.1f;
constexpr float kCoinStagger = 0.1f;
constexpr float kCoinPopScale = 1.1f;
constexpr float kCoinPopDuration = 0.05f;
constexpr float kCoinShrinkDuration = 0.25f;

void PlayDeckSound(hl::Scene& scene, const SoundManager::Sound sound) {
    // The manager is looked up on each call; a scene without one stays silent.
    const hl::Ref<SoundManager> manager = scene.FindObjectOfType<SoundManager>();
    if (manager) {
        manager->PlaySound(sound, false, 1.0f, kBoxVolume);
    }
}

void SetParentActive(const hl::Ref<hl::TextMesh>& label, const bool active) {
    if (!label) {
        return;
    }
    hl::Transform* parent = label->GetTransform().GetParent();
    if (parent != nullptr) {
        // The parent is switched rather than the label, so whatever else hangs under it shows and
        // hides with the number.
        parent->GetGameObject().SetActive(active);
    }
}
}  // namespace

void SpawnerController::Awake() {
    _boardController = GetScene().FindObjectOfType<BoardController>();
    _allTimeController = GetScene().FindObjectOfType<AllTimeController>(true);
    _blockGroupControllers.clear();
    _blockGroupPrefab = hl::Resources::LoadTemplate(kBlockGroupPath);
    _cardboardPrefab = hl::Resources::LoadTemplate(kCardboardPath);
    _coinPrefab = hl::Resources::LoadTemplate(kCoinPath);
    _collider = GetComponent<hl::BoxCollider>();
    _cardboardController = GetComponentInChildren<CardboardController>(true);
}

bool SpawnerController::HandlesPointer(const hl::PointerEventType type) const {
    return type == hl::PointerEventType::Down || type == hl::PointerEventType::Up ||
           type == hl::PointerEventType::Enter || type == hl::PointerEventType::Exit;
}

void SpawnerController::OnPointerDown() {
    if (_cardboardController) {
        hl::Scale(_cardboardController->GetTransform(), kPressScale, kPressDuration);
    }
}

void SpawnerController::OnPointerExit() {
    // Remembered so that a release after sliding off the deck is not taken as a tap; coming back
    // over it clears the mark.
    _isOut = true;
    if (_cardboardController) {
        hl::Scale(_cardboardController->GetTransform(), 1.0f, kPressDuration);
    }
}

void SpawnerController::OnPointerEnter() { _isOut = false; }

void SpawnerController::OnPointerUp() {
    if (_isOut || DataState::GameState != GameState::IN_GAME || (_popupGlobalBonus && _popupGlobalBonus->IsOpen())) {
        return;
    }
    // An unbought bonus box leads to the purchase and not to a deal. CompletePurchase clears
    // isBonusBox, after which taps go on to Spawn.
    if (_cardboardController && _cardboardController->isBonusBox && !_cardboardController->IsOpening()) {
        Purchase();
        return;
    }
    const hl::Ref<TutorialManager> tutorial = GetScene().FindObjectOfType<TutorialManager>();
    if (tutorial) {
        tutorial->LoadStep();
    }
    Spawn();
}

void SpawnerController::OnStart() {
    _popupGlobalBonus = GetScene().FindObjectOfType<PopupGlobalBonus>();
    _indexQueue = 0;
    _blockGroupControllers.clear();
    const int stepIndex = _boardController ? _boardController->GetStepIndex() : 0;
    const std::shared_ptr<DataStep> step = LevelHandlers::GetDataLevel()->GetCurrentStep(stepIndex);
    // A missing step or a step without groups becomes an empty queue, so the first deal finds
    // nothing and goes straight to the end of the queue.
    _blockGroupsQueue = step && step->blockGroups ? step->blockGroups : std::make_shared<BlockGroupList>();
    if (_cardboardController) {
        const hl::Ref<SpawnerController> self(this);
        // The first deal waits until the box reports that it has opened.
        _cardboardController->Open([self] { self->Spawn(); });
    }
}

void SpawnerController::Spawn() {
    // Two deals at once would read the same _indexQueue. At index 3 both would deal positions 3, 4
    // and 5, doubling those groups.
    if (_isSpawning) {
        return;
    }
    _isSpawning = true;
    if (_cardboardController) {
        _cardboardController->Take();
    }
    PlayDeckSound(GetScene(), SoundManager::Sound::OPEN_BOX);
    StartRoutine(InitializeQueue());
}

// Deals one batch, a group per column, and then updates the counter or ends the queue. With three
// columns, 7 groups and _indexQueue at 6, only position 6 exists and goes to column 0. The index
// then becomes 9, remaining is -2, and EndOfQueue runs.
hl::Routine SpawnerController::InitializeQueue() {
    for (int k = 0; k < kColumnCount; ++k) {
        co_await hl::WaitForSeconds(kDealStep);
        // _indexQueue stays put during the loop, so k is the offset within the batch. It moves in
        // whole batches, which keeps the first slot of a batch in column 0.
        const int position = _indexQueue + k;
        if (_blockGroupsQueue && position < static_cast<int>(_blockGroupsQueue->size())) {
            CreateBlockGroup(position % kColumnCount, (*_blockGroupsQueue)[static_cast<std::size_t>(position)]);
        }
    }
    _indexQueue += kColumnCount;
    const int remaining = static_cast<int>(_blockGroupsQueue ? _blockGroupsQueue->size() : 0) - _indexQueue;
    if (remaining > 0) {
        SetCountText(remaining);
    } else {
        EndOfQueue();
        SetCountText(0);
    }
    // Cleared last, so no new deal can start before the index and the counter are up to date.
    _isSpawning = false;
}

void SpawnerController::EndOfQueue() {
    // Taps stay off from here until the bonus box has landed and SpawnCardBoardBonus enables the
    // collider again.
    DisableCollider();
    // Outside play no bonus is offered, and the index keeps its value so that a dealt queue does
    // not begin again.
    if (DataState::GameState != GameState::IN_GAME) {
        return;
    }
    _indexQueue = 0;
    SetParentActive(countText, false);
    if (!_cardboardController) {
        return;
    }
    const hl::Ref<SpawnerController> self(this);
    // The give-up button and the bonus box come only after the old box has closed.
    _cardboardController->Close([self] {
        const hl::Ref<EndGameButtonController> giveUp = self->GetScene().FindObjectOfType<EndGameButtonController>();
        if (giveUp) {
            giveUp->Show();
        }
        self->SpawnCardBoardBonus();
    });
}

// Adds one group on top of a column. Groups already there are put in their hidden state and
// counted, and the count sets how far up and back the new one rests. The new group isn't in the
// list yet, so it doesn't count itself.
void SpawnerController::CreateBlockGroup(const int index, const std::shared_ptr<BlockGroup>& blockGroup) {
    const hl::Ref<hl::GameObject> column = GetParentColumn(index);
    int n = 0;
    for (const hl::Ref<BlockGroupController>& group : _blockGroupControllers) {
        if (group->columnIndex == index) {
            group->SetHiddenState(true);
            ++n;
        }
    }
    // A column index without a position object gives a group with no parent.
    const hl::Ref<BlockGroupController> group =
        hl::Instantiate<BlockGroupController>(*_blockGroupPrefab, column ? &column->GetTransform() : nullptr, false);
    if (!group) {
        return;
    }
    hl::Transform& transform = group->GetTransform();
    transform.SetLocalScale(glm::vec3(0.0f));
    hl::Scale(transform, kDealScaleUp, kDealScaleUpDuration).OnComplete([&transform] {
        hl::Scale(transform, kDeckScale, kDealScaleDownDuration).SetEase(hl::Ease::OutQuint);
    });
    group->columnIndex = index;
    group->orientationType = blockGroup->orientationType;
    // Placed in world space at the deck although its parent is the column, so the local move below
    // carries it from the box to its slot.
    transform.SetPosition(GetTransform().GetPosition());
    group->SetData(*blockGroup);
    if (blockGroup->orientationType == OrientationType::COLUMN) {
        // COLUMN groups are the ROW layout turned a quarter about the vertical axis.
        transform.SetEulerAngles({0.0f, kQuarterTurn, 0.0f});
    }
    const float rise = static_cast<float>(n);
    // The first group in a column has n = 0 and rests at the column's origin; the third has n = 2
    // and rests at twice kColumnRise and twice kColumnDepth.
    hl::LocalMove(transform, {0.0f, kColumnRise * rise, kColumnDepth * rise}, kDealMoveDuration)
        .OnComplete([group, &transform] {
            const hl::Ref<DragObject> drag = group->GetDragObject();
            if (drag) {
                // Passed on only when the move has ended; earlier it would be a point on the way
                // and not the resting place.
                drag->SetPosition(transform.GetLocalPosition());
            }
        });
    // Appending keeps the list in deal order, so the last match for a column is its top group.
    _blockGroupControllers.push_back(group);
}

void SpawnerController::SetCountText(const int countT) {
    if (countText) {
        countText->text = std::to_string(countT);
    }
}

// Matches by raw pointer, so the caller needs no Ref. The group is only unlisted, not destroyed,
// and an unknown pointer changes nothing.
void SpawnerController::RemoveBlockGroupController(const BlockGroupController* blockGroupController) {
    const auto found = std::find_if(_blockGroupControllers.begin(), _blockGroupControllers.end(),
                                    [blockGroupController](const hl::Ref<BlockGroupController>& group) {
                                        return group.Get() == blockGroupController;
                                    });
    if (found != _blockGroupControllers.end()) {
        _blockGroupControllers.erase(found);
    }
}

hl::Ref<BlockGroupController> SpawnerController::GetLastBlockGroupController(const int index) const {
    // Searches from the newest end, so the first hit is the top of the column. An empty column
    // gives null.
    for (auto it = _blockGroupControllers.rbegin(); it != _blockGroupControllers.rend(); ++it) {
        if ((*it)->columnIndex == index) {
            return *it;
        }
    }
    return nullptr;
}

hl::Ref<hl::GameObject> SpawnerController::GetParentColumn(const int index) const {
    switch (index) {
    case 0: return position1;
    case 1: return position2;
    case 2: return position3;
    // Indices outside 0 to 2 have no column.
    default: return nullptr;
    }
}

void SpawnerController::EnableCollider() {
    if (_collider) {
        _collider->SetEnabled(true);
    }
}

void SpawnerController::DisableCollider() {
    if (_collider) {
        _collider->SetEnabled(false);
    }
}

void SpawnerController::SpawnCardBoardBonus() {
    const hl::Ref<CardboardController> box =
        hl::Instantiate<CardboardController>(*_cardboardPrefab, &GetTransform(), false);
    if (!box) {
        return;
    }
    box->isBonusBox = true;
    box->GetTransform().SetPosition(kBonusBoxStart);
    // The new box takes the old one's place at once, so presses and the purchase act on it from
    // now on.
    _cardboardController = box;
    const hl::Ref<SpawnerController> self(this);
    // The start point is set in world space, but the move ends at the deck's local origin. The
    // wait and the move together take 0.75 + 0.4 = 1.15 s, and only then does the deck take taps
    // again.
    hl::LocalMove(box->GetTransform(), glm::vec3(0.0f), kBonusBoxDuration)
        .SetDelay(kBonusBoxDelay)
        .OnComplete([self, box] {
            box->PlayScaleAnim();
            if (self) {
                self->EnableCollider();
            }
        });
}

// Called from OnPointerUp, which has already checked that a box exists. Holding exactly the price
// is enough to buy.
void SpawnerController::Purchase() {
    const int money = MoneyDatabase::GetMoney();
    if (money >= kBonusPrice) {
        // The money is taken before the box opens, and the groups are added once it has opened.
        MoneyDatabase::SetMoney(money - kBonusPrice);
        if (_allTimeController) {
            _allTimeController->RefreshMoney();
        }
        const hl::Ref<SpawnerController> self(this);
        _cardboardController->Open([self] { self->CompletePurchase(); });
        return;
    }
    // One refusal at a time: the flag holds until the shake ends, so quick taps don't stack shakes
    // on the same transform.
    if (_isPlayUnableToBuyAnim) {
        return;
    }
    _isPlayUnableToBuyAnim = true;
    hl::Haptics().PlayFailure();
    const hl::Ref<SpawnerController> self(this);
    ShakeRefusal(GetTransform()).OnComplete([self] { self->_isPlayUnableToBuyAnim = false; });
}

void SpawnerController::CompletePurchase() {
    if (_cardboardController) {
        // From now on a tap on this box deals instead of buying. Nothing is dealt here; the player
        // has to tap again.
        _cardboardController->isBonusBox = false;
    }
    _indexQueue = 0;
    // Also makes sure that a queue exists, which the count on the next line depends on.
    AddBonusBlocks();
    SetCountText(static_cast<int>(_blockGroupsQueue->size()) - _indexQueue);
    SetParentActive(countText, true);
    const hl::Ref<EndGameButtonController> giveUp = GetScene().FindObjectOfType<EndGameButtonController>();
    if (giveUp) {
        giveUp->Hide();
    }
}

// Replaces the queue with kBonusGroupCount random groups, each of three different colours in a
// random orientation.
void SpawnerController::AddBonusBlocks() {
    if (!_blockGroupsQueue) {
        _blockGroupsQueue = std::make_shared<BlockGroupList>();
    }
    _blockGroupsQueue->clear();
    const OrientationType orientations[] = {OrientationType::COLUMN, OrientationType::ROW};
    for (int g = 0; g < kBonusGroupCount; ++g) {
        // Refilled for each group, so colours may recur between groups but not within one.
        std::vector<ColorType> pool = {ColorType::BLUE, ColorType::GREEN, ColorType::ORANGE, ColorType::RED,
                                       ColorType::YELLOW};
        const std::shared_ptr<std::vector<ColorType>> colors = std::make_shared<std::vector<ColorType>>();
        for (int c = 0; c < 3; ++c) {
            // The upper bound is exclusive, since the result indexes the pool directly. Drawing 3
            // from the full pool takes RED and leaves four colours, so the next draw is from 0 to
            // 3.
            const int drawn = hl::Random::Range(0, static_cast<int>(pool.size()));
            colors->push_back(pool[static_cast<std::size_t>(drawn)]);
            pool.erase(pool.begin() + drawn);
        }
        const OrientationType orientation = orientations[hl::Random::Range(0, 2)];
        _blockGroupsQueue->push_back(std::make_shared<BlockGroup>(orientation, colors));
    }
}

// Clears the board, deals what is left of the queue in timed batches and then turns the groups
// into coins column by column. With no groups on the board there is no payout, and onEnd runs at
// once.
void SpawnerController::PlayEndLevel(std::function<void()> onEnd) {
    const int left = static_cast<int>(_blockGroupsQueue ? _blockGroupsQueue->size() : 0) - _indexQueue;
    // Rounded up so that a partly filled batch is dealt too: with three columns, 7 left gives 7 /
    // 3 = 2.33 and so 3 batches. Without the cast, integer division would give 2.
    const int batches = static_cast<int>(std::ceil(static_cast<double>(left) / kColumnCount));
    if (!_blockGroupControllers.empty()) {
        const hl::Ref<SpawnerController> self(this);
        StartRoutine(SpawnDelay(batches, kPayoutDealDelay, [self, onEnd] {
            self->StartRoutine(self->RemoveBlockEndLevel(0, nullptr));
            self->StartRoutine(self->RemoveBlockEndLevel(1, nullptr));
            // The three columns pay out side by side, and only the last is given onEnd, so it runs
            // once.
            self->StartRoutine(self->RemoveBlockEndLevel(2, onEnd));
        }));
    } else if (onEnd) {
        onEnd();
    }
    // SpawnDelay begins with a 0.5 s wait, so the old groups leave the list before the new batches
    // are added.
    ClearSpawnerBoard();
}

// The callback is taken by value because the coroutine keeps its own copy across the waits; a
// reference could outlive the caller's function.
hl::Routine SpawnerController::SpawnDelay(const int countSpawn, const float delay, const std::function<void()> onEnd) {
    co_await hl::WaitForSeconds(kPayoutWait);
    for (int i = 0; i < countSpawn; ++i) {
        co_await hl::WaitForSeconds(delay);
        Spawn();
    }
    if (onEnd) {
        onEnd();
    }
}

void SpawnerController::ClearSpawnerBoard() {
    for (const hl::Ref<BlockGroupController>& group : _blockGroupControllers) {
        if (!group) {
            continue;
        }
        hl::Scale(group->GetTransform(), 0.0f, kClearDuration).OnComplete([group] {
            group->GetScene().Destroy(group->GetGameObject());
        });
    }
    // The list is emptied at once while the objects are still shrinking, so new deals stack from
    // the bottom and the payout doesn't count the old groups.
    _blockGroupControllers = {};
}

hl::Routine SpawnerController::RemoveBlockEndLevel(const int columnIndex, const std::function<void()> onEnd) {
    // Gives the last batch time to land. With three columns its final group appears after 0.15 s
    // and moves for 0.25 s, so it is in place by about 0.4 s.
    co_await hl::WaitForSeconds(kPayoutWait);
    if (_allTimeController) {
        _allTimeController->RefreshCurrentMoneyVar();
    }
    std::vector<hl::Ref<BlockGroupController>> column;
    for (const hl::Ref<BlockGroupController>& group : _blockGroupControllers) {
        if (group->columnIndex == columnIndex) {
            column.push_back(group);
        }
    }
    // Newest first, so the column is paid out from the top down.
    std::reverse(column.begin(), column.end());
    if (column.empty()) {
        // An empty column has no animation to report the end, so the callback is made here.
        if (columnIndex == 2 && onEnd) {
            onEnd();
        }
        co_return;
    }
    const hl::Ref<SpawnerController> self(this);
    for (std::size_t k = 0; k < column.size(); ++k) {
        const hl::Ref<BlockGroupController> group = column[k];
        const bool isLast = k + 1 == column.size();
        hl::Transform& transform = group->GetTransform();
        hl::Scale(transform, kCoinPopScale, kCoinPopDuration)
            .SetDelay(kCoinStagger * static_cast<float>(k))
            .OnComplete([self, group, &transform, isLast, onEnd] {
                group->SetColorBlock(false);
                hl::Scale(transform, 0.0f, kCoinShrinkDuration);
                self->CreateCoin(transform.GetPosition());
                // The last group has the longest delay, so its pop ends the column. The callback
                // comes as its coin appears, while the group is still shrinking.
                if (isLast && onEnd) {
                    onEnd();
                }
            });
    }
}

void SpawnerController::CreateCoin(const glm::vec3& position) {
    if (!_coinPrefab) {
        return;
    }
    const hl::Ref<hl::Camera> camera = hl::Camera::Main();
    // Coins are placed by screen point, not by the group's world position. Without a main camera
    // the world position is used unchanged.
    const glm::vec3 screen = camera ? camera->WorldToScreenPoint(position) : position;
    hl::Transform* parent = _allTimeController ? &_allTimeController->GetTransform() : nullptr;
    // glm's quaternion constructor takes w first, so this is the identity: no rotation.
    hl::Instantiate(*_coinPrefab, screen, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent);
}

// Visits the authored references and the price; the queue, the dealt groups and the box are set up
// at run time.
void SpawnerController::Fields(hl::FieldVisitor& v) {
    v.Field("position1", position1);
    v.Field("position2", position2);
    v.Field("position3", position3);
    v.Field("countText", countText);
    v.Field("priceBonus", priceBonus);
}

}  // namespace huelink
