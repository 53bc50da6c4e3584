#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "Board/SpawnerController.h"
#include "engine/scene/Component.h"

namespace hl {
class MeshRenderer;
}

namespace huelink {

class BlockGroupController;

// On the deck: keeps every column's drawn stack low, however deep it gets.
// A column's parent sinks one dealing step for every group past the third,
// so its top group stands at most on the third step; the groups sunk below
// the first step are not drawn. The groups' return points move with their
// column.
class DeckColumns : public hl::Component {
public:
    static constexpr int kDrawnSteps = 3;

    void Awake() override;
    void Update() override;

    // Sinks the columns and hides the deep groups for the groups as they stand.
    void Arrange();

private:
    // `groups` are the ones of the last arrangement, in the same order.
    bool SameGroups(const std::vector<hl::Ref<BlockGroupController>>& groups) const;

    hl::Ref<SpawnerController> _spawnerController;
    glm::vec3 _columnBase[SpawnerController::kColumnCount]{};
    bool _hasBase = false;
    std::vector<const BlockGroupController*> _arranged;  // the groups as last arranged
    std::vector<hl::MeshRenderer*> _renderers;           // one group's, while arranging
};

}  // namespace huelink
