#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "Models/BlockGroup.h"
#include "engine/scene/Component.h"

namespace hl {
class Animator;
class BoxCollider;
class Template;
class TextMesh;
}  // namespace hl

namespace huelink {

class AllTimeController;
class BlockGroupController;
class BoardController;
class CardboardController;
class PopupGlobalBonus;

// The deck: its queue, three columns, the box and the bonus box, and the
// coins that the rest of the queue pays at a win.
class SpawnerController : public hl::Component {
public:
    // The template that every dealt group is a copy of.
    static constexpr char kBlockGroupPath[] = "Prefabs/BlockGroupPrefab";
    static constexpr int kBonusPrice = 100;
    static constexpr int kBonusGroupCount = 9;
    // The deck's columns; a deal puts one group on each.
    static constexpr int kColumnCount = 3;
    // A group's scale while it stands in its column.
    static constexpr float kDeckScale = 0.85f;
    // One dealing step of a column: a group dealt onto n others stands n steps
    // up and back from the column's foot.
    static constexpr float kColumnRise = 0.2f;
    static constexpr float kColumnDepth = 0.1f;

    hl::Ref<hl::GameObject> position1;
    hl::Ref<hl::GameObject> position2;
    hl::Ref<hl::GameObject> position3;
    hl::Ref<hl::TextMesh> countText;
    hl::Ref<hl::TextMesh> priceBonus;

    void Awake() override;
    bool HandlesPointer(hl::PointerEventType type) const override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;

    // Queue and dealing.
    void OnStart();
    void Spawn();
    hl::Routine InitializeQueue();
    void CreateBlockGroup(int index, const std::shared_ptr<BlockGroup>& blockGroup);
    void SetCountText(int countT);
    void RemoveBlockGroupController(const BlockGroupController* blockGroupController);
    bool IsEmpty() const { return _blockGroupControllers.empty(); }
    hl::Ref<BlockGroupController> GetLastBlockGroupController(int index) const;
    hl::Ref<hl::GameObject> GetParentColumn(int index) const;
    void EnableCollider();
    void DisableCollider();

    // Bonus box.
    void SpawnCardBoardBonus();
    void AddBonusBlocks();

    // End-of-level payout.
    void PlayEndLevel(std::function<void()> onEnd);
    hl::Routine SpawnDelay(int countSpawn, float delay, std::function<void()> onEnd);
    void ClearSpawnerBoard();
    hl::Routine RemoveBlockEndLevel(int columnIndex, std::function<void()> onEnd);
    void CreateCoin(const glm::vec3& position);

    const std::vector<hl::Ref<BlockGroupController>>& GetBlockGroupControllers() const {
        return _blockGroupControllers;
    }
    const std::shared_ptr<BlockGroupList>& GetBlockGroupsQueue() const { return _blockGroupsQueue; }
    int GetIndexQueue() const { return _indexQueue; }
    bool IsSpawning() const { return _isSpawning; }
    hl::Ref<CardboardController> GetCardboardController() const { return _cardboardController; }

    void Fields(hl::FieldVisitor& visitor) override;

private:
    void Purchase();
    void CompletePurchase();
    void EndOfQueue();

    hl::Ref<CardboardController> _cardboardController;
    int _indexQueue = 0;
    bool _isSpawning = false;
    std::vector<hl::Ref<BlockGroupController>> _blockGroupControllers;
    std::shared_ptr<BlockGroupList> _blockGroupsQueue;
    hl::Ref<BoardController> _boardController;
    std::shared_ptr<hl::Template> _blockGroupPrefab;
    hl::Ref<PopupGlobalBonus> _popupGlobalBonus;
    std::shared_ptr<hl::Template> _coinPrefab;
    hl::Ref<hl::BoxCollider> _collider;
    hl::Ref<AllTimeController> _allTimeController;
    std::shared_ptr<hl::Template> _cardboardPrefab;
    hl::Ref<hl::Animator> _animator;
    bool _isPlayUnableToBuyAnim = false;
    bool _isOut = false;
};

}  // namespace huelink
