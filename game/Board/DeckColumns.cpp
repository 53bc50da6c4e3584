#include "Board/DeckColumns.h"

#include <algorithm>
#include <vector>

#include "Board/BlockGroupController.h"
#include "Board/DragObject.h"
#include "Board/SpawnerController.h"
#include "engine/graphics/MeshRenderer.h"

namespace huelink {

namespace {
// One dealing step of a column: a new group stands this far above the last.
const glm::vec3 kDealStep{0.0f, SpawnerController::kColumnRise, SpawnerController::kColumnDepth};
constexpr int kColumns = SpawnerController::kColumnCount;
}  // namespace

void DeckColumns::Awake() { _spawnerController = GetComponent<SpawnerController>(); }

void DeckColumns::Update() { Arrange(); }

bool DeckColumns::SameGroups(const std::vector<hl::Ref<BlockGroupController>>& groups) const {
    if (groups.size() != _arranged.size()) {
        return false;
    }
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].Get() != _arranged[i]) {
            return false;
        }
    }
    return true;
}

void DeckColumns::Arrange() {
    if (!_spawnerController) {
        return;
    }
    if (!_hasBase) {
        for (int column = 0; column < kColumns; ++column) {
            const hl::Ref<hl::GameObject> parent = _spawnerController->GetParentColumn(column);
            _columnBase[column] = parent ? parent->GetTransform().GetLocalPosition() : glm::vec3(0.0f);
        }
        _hasBase = true;
    }
    const auto& groups = _spawnerController->GetBlockGroupControllers();
    // Nothing to do while the columns hold the same groups as at the last arrangement.
    if (SameGroups(groups)) {
        return;
    }
    _arranged.clear();
    for (const hl::Ref<BlockGroupController>& group : groups) {
        _arranged.push_back(group.Get());
    }
    int depth[kColumns] = {};
    for (const hl::Ref<BlockGroupController>& group : groups) {
        if (group && group->columnIndex >= 0 && group->columnIndex < kColumns) {
            ++depth[group->columnIndex];
        }
    }
    int sunk[kColumns];
    for (int column = 0; column < kColumns; ++column) {
        sunk[column] = std::max(0, depth[column] - kDrawnSteps);
        const hl::Ref<hl::GameObject> parent = _spawnerController->GetParentColumn(column);
        if (!parent) {
            continue;
        }
        hl::Transform& transform = parent->GetTransform();
        const glm::vec3 before = transform.GetPosition();
        transform.SetLocalPosition(_columnBase[column] - kDealStep * static_cast<float>(sunk[column]));
        const glm::vec3 shift = transform.GetPosition() - before;
        if (shift == glm::vec3(0.0f)) {
            continue;
        }
        // The column's groups move with it, and so do their return points.
        for (const hl::Ref<BlockGroupController>& group : groups) {
            if (group && group->columnIndex == column && group->GetDragObject()) {
                group->GetDragObject()->ShiftReturnPoint(shift);
            }
        }
    }
    // The groups of a column, oldest first: those below the first drawn step are hidden.
    int seen[kColumns] = {};
    for (const hl::Ref<BlockGroupController>& group : groups) {
        if (!group || group->columnIndex < 0 || group->columnIndex >= kColumns) {
            continue;
        }
        const bool drawn = seen[group->columnIndex]++ >= sunk[group->columnIndex];
        // Gathered into a kept list, then switched: no handles made, no list per group.
        group->GetGameObject().CollectInChildren(_renderers);
        for (hl::MeshRenderer* renderer : _renderers) {
            if (renderer->IsEnabled() != drawn) {
                renderer->SetEnabled(drawn);
            }
        }
    }
}

}  // namespace huelink
