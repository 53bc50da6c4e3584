// Level 6 brings the first tile groups of two tiles and of one, and its second
// step has them again. Each stands where the drop a player aims is the one
// that lands: a held group of three blocks, drawn over the short group's tiles
// with its spare blocks hanging on either side (over the board's edge or a
// free cell), is taken. Every such drop of both steps, each on a fresh level,
// in every window shape.

#include <algorithm>
#include <ostream>

#include "Board/BoardController.h"
#include "screen_held.h"

using namespace huelink;

namespace {

using screentest::Placement;

constexpr int kLevel = 6;

struct ShortCase {
    glm::ivec2 shape;
    int step = 0;
};

void PrintTo(const ShortCase& c, std::ostream* out) {
    *out << "step " << c.step << ", " << screentest::ShapeName(c.shape);
}

// A pair takes the spare block after it or before it, along its line; a
// single any block of a group of either orientation.
std::vector<Placement> SpareSides(const TileGroupController& group) {
    const int count = static_cast<int>(group.GetTileControllers().size());
    const glm::vec3 axis = group.GetTransform().TransformDirection({1.0f, 0.0f, 0.0f});
    const OrientationType drawn = std::abs(axis.x) > std::abs(axis.z) ? OrientationType::ROW : OrientationType::COLUMN;
    std::vector<OrientationType> orientations{drawn};
    if (count == 1) {
        orientations = {OrientationType::ROW, OrientationType::COLUMN};
    }
    std::vector<Placement> sides;
    for (const OrientationType orientation : orientations) {
        for (int firstBlock = 0; firstBlock + count <= 3; ++firstBlock) {
            sides.push_back({orientation, firstBlock});
        }
    }
    return sides;
}

class ShortGroups : public screentest::HeldOverTiles, public ::testing::WithParamInterface<ShortCase> {
protected:
    // Level 6 at `step`, the steps before it cleared with the clear bonus.
    void StartAtStep(const glm::ivec2& shape, const int step) {
        StartAt(shape, kLevel);
        const hl::Ref<BoardController> board = Only<BoardController>();
        for (int round = 0; board->GetStepIndex() < step && round < 10; ++round) {
            for (const hl::Ref<TileGroupController>& group : OpenGroupsShown()) {
                group->Clear();
            }
            Seconds(1.0);  // the bursts, the unlocked groups rising
        }
        ASSERT_EQ(board->GetStepIndex(), step);
        Seconds(1.5);  // the step has slid in and settled
    }

    std::vector<hl::Ref<TileGroupController>> OpenGroupsShown() {
        std::vector<hl::Ref<TileGroupController>> shown;
        for (const hl::Ref<TileGroupController>& group : scene().FindObjectsOfType<TileGroupController>()) {
            if (!group->IsHidden() && !group->IsDone()) {
                shown.push_back(group);
            }
        }
        return shown;
    }

    hl::Ref<TileGroupController> ShortGroupNamed(const std::string& name) {
        for (const hl::Ref<TileGroupController>& group : OpenGroupsShown()) {
            if (group->GetTileControllers().size() < 3 && group->GetGameObject().GetName() == name) {
                return group;
            }
        }
        return {};
    }
};

TEST_P(ShortGroups, AShortGroupTakesAHeldGroupAimedOverItWithItsSpareBlocksOnEitherSide) {
    const ShortCase c = GetParam();
    StartAtStep(c.shape, c.step);
    std::vector<std::pair<std::string, Placement>> drops;
    for (const hl::Ref<TileGroupController>& group : OpenGroupsShown()) {
        if (group->GetTileControllers().size() < 3) {
            for (const Placement& placement : SpareSides(*group)) {
                drops.emplace_back(group->GetGameObject().GetName(), placement);
            }
        }
    }
    ASSERT_FALSE(drops.empty()) << "step " << c.step << " of level " << kLevel << " shows no short tile group";
    for (size_t index = 0; index < drops.size(); ++index) {
        const auto& [name, placement] = drops[index];
        SCOPED_TRACE("step " + std::to_string(c.step) + ", tile group '" + name + "', held " +
                     screentest::PlacementName(placement));
        if (index > 0) {
            StartAtStep(c.shape, c.step);  // a fresh level for every drop
        }
        const hl::Ref<TileGroupController> group = ShortGroupNamed(name);
        ASSERT_TRUE(group);
        glm::vec2 finger;
        const hl::Ref<BlockGroupController> held = Hold(placement.orientation, finger);
        ASSERT_TRUE(held);
        float left = 0.0f;
        Align(*held, *group, placement, finger, left);
        ASSERT_LT(left, 1.0f);
        pointer().Release();
        Frames(3);
        EXPECT_TRUE(group->IsDone()) << "the drop was refused";
    }
}

std::vector<ShortCase> Cases() {
    std::vector<ShortCase> cases;
    for (const glm::ivec2& shape : screentest::WindowShapes()) {
        for (const int step : {0, 1}) {
            cases.push_back({shape, step});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(LevelSix, ShortGroups, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<ShortCase>& param) {
                             return "Step" + std::to_string(param.param.step) + "_" +
                                    screentest::ShapeName(param.param.shape);
                         });

}  // namespace
