// A held group previews and drops where it is drawn: with its blocks drawn
// over a tile group's drawn tiles, a third of a tile's drawn pitch either
// way, the group is the held group's target and takes it; a whole pitch off
// its line, it is not. Step 0 of every folder, every tile group that shows.

#include <algorithm>
#include <memory>

#include "Board/BlockController.h"
#include "Board/DragObject.h"
#include "Board/TileController.h"
#include "Tutorial/TutorialManager.h"
#include "flow_Fixture.h"
#include "screen_Drawn.h"

namespace {

using screentest::Centre;
using screentest::DrawnRect;

constexpr float kPitch = 1.25f;

glm::vec2 DrawnCentre(const hl::Component& owner) {
    return Centre(DrawnRect(*owner.GetComponentInChildren<hl::MeshRenderer>()));
}

// How a held group lies over a tile group: its orientation, and which of its
// blocks covers the group's first tile (tiles taken in the order the held
// group's blocks are drawn: left to right, or top to bottom).
struct Placement {
    OrientationType orientation = OrientationType::ROW;
    int firstBlock = 0;
};

class DrawnDrop : public flowtest::FlowGame, public ::testing::WithParamInterface<int> {
protected:
    // The group's tiles in the order of a held group's blocks along `orientation`.
    static std::vector<hl::Ref<TileController>> InBlockOrder(const TileGroupController& group,
                                                             const OrientationType orientation) {
        std::vector<hl::Ref<TileController>> tiles = group.GetTileControllers();
        std::sort(tiles.begin(), tiles.end(), [orientation](const auto& a, const auto& b) {
            const glm::vec3 pa = a->GetTransform().GetPosition();
            const glm::vec3 pb = b->GetTransform().GetPosition();
            return orientation == OrientationType::ROW ? pa.x < pb.x : pa.z > pb.z;
        });
        return tiles;
    }

    // A placement whose other blocks hang over cells without a tile, if there is one.
    bool FindPlacement(const TileGroupController& group, Placement& found) {
        const int count = static_cast<int>(group.GetTileControllers().size());
        // The line its tiles are drawn along (a column turned 270 degrees counts as a ROW group).
        const glm::vec3 axis = group.GetTransform().TransformDirection({1.0f, 0.0f, 0.0f});
        const OrientationType drawn =
            std::abs(axis.x) > std::abs(axis.z) ? OrientationType::ROW : OrientationType::COLUMN;
        std::vector<OrientationType> orientations{drawn};
        if (count == 1) {
            orientations.push_back(drawn == OrientationType::ROW ? OrientationType::COLUMN : OrientationType::ROW);
        }
        for (const OrientationType orientation : orientations) {
            const glm::vec3 along =
                orientation == OrientationType::ROW ? glm::vec3(kPitch, 0, 0) : glm::vec3(0, 0, -kPitch);
            const glm::vec3 first = InBlockOrder(group, orientation).front()->GetTransform().GetPosition();
            for (int firstBlock = 0; firstBlock + count <= 3; ++firstBlock) {
                bool free = true;
                for (int block = 0; block < 3 && free; ++block) {
                    if (block >= firstBlock && block < firstBlock + count) {
                        continue;
                    }
                    const glm::vec3 cell = first + along * static_cast<float>(block - firstBlock);
                    for (const hl::Ref<TileController>& tile : scene().FindObjectsOfType<TileController>()) {
                        const glm::vec3 p = tile->GetTransform().GetPosition();
                        free = free && glm::length(glm::vec2(p.x - cell.x, p.z - cell.z)) > 0.6f * kPitch;
                    }
                }
                if (free) {
                    found = {orientation, firstBlock};
                    return true;
                }
            }
        }
        return false;
    }

    // Moves the finger until the covering blocks are drawn over the tiles; returns the
    // finger's place and the distance left, in pixels.
    glm::vec2 Align(const BlockGroupController& held, const TileGroupController& group, const Placement& placement,
                    glm::vec2 finger, float& left) {
        const auto tiles = InBlockOrder(group, placement.orientation);
        for (int i = 0; i < 20; ++i) {
            glm::vec2 error(0.0f);
            for (size_t t = 0; t < tiles.size(); ++t) {
                const auto& block = held.GetBlockControllers()[static_cast<size_t>(placement.firstBlock) + t];
                error += DrawnCentre(*tiles[t]->model) - DrawnCentre(*block);
            }
            error /= static_cast<float>(tiles.size());
            left = glm::length(error);
            if (left < 0.25f) {
                break;
            }
            finger += error;
            At(finger);
        }
        return finger;
    }

    bool Previews(const BlockGroupController& held, const TileGroupController& group) {
        const hl::Ref<TileGroupController> target = held.GetTileGroupController();
        return target.Get() == &group && target->CanPreview();
    }

    // The contacts of a move are known the frame after it.
    void At(const glm::vec2& finger) {
        pointer().MoveTo(finger, 1);
        Frames(2);
    }
};

TEST_P(DrawnDrop, HeldGroupPreviewsAndDropsWhereItIsDrawn) {
    const int folder = GetParam();
    LevelDatabase::SetCurrentLevel(folder);  // the folder's own level, at a first opening
    Launch();
    ASSERT_TRUE(RunUntilState(GameState::IN_GAME, 20.0));
    Seconds(1.5);  // the step has settled, the tutorial has started
    if (folder <= 2) {
        // Out of the way: the test's own groups are no tutorial move.
        const hl::Ref<TutorialManager> tutorial = Only<TutorialManager>();
        tutorial->EnableAllColliders();
        scene().Destroy(tutorial->GetGameObject());
        Frames(1);
    }
    const hl::Ref<SpawnerController> deck = Only<SpawnerController>();
    std::vector<std::pair<hl::Ref<TileGroupController>, Placement>> groups;
    for (const hl::Ref<TileGroupController>& group : scene().FindObjectsOfType<TileGroupController>()) {
        Placement placement;
        if (!group->IsHidden() && FindPlacement(*group, placement)) {
            groups.emplace_back(group, placement);
        }
    }
    ASSERT_FALSE(groups.empty());
    for (const auto& [group, placement] : groups) {
        SCOPED_TRACE("folder " + std::to_string(folder) + ", tile group '" + group->GetGameObject().GetName() +
                     "', held " + (placement.orientation == OrientationType::ROW ? "row" : "column") + " from block " +
                     std::to_string(placement.firstBlock));
        auto colours = std::make_shared<std::vector<ColorType>>(
            std::vector<ColorType>{ColorType::RED, ColorType::GREEN, ColorType::BLUE});
        deck->CreateBlockGroup(0, std::make_shared<BlockGroup>(placement.orientation, colours));
        Seconds(0.6);
        const hl::Ref<BlockGroupController> held = deck->GetLastBlockGroupController(0);
        ASSERT_TRUE(held);
        glm::vec2 finger = DrawnCentre(*held->GetBlockControllers()[1]);
        pointer().PressAt(finger);
        Frames(12);  // lifted, its blocks shrunk
        ASSERT_TRUE(held->GetDragObject()->isDragging);
        float left = 0.0f;
        const glm::vec2 aligned = Align(*held, *group, placement, finger, left);
        ASSERT_LT(left, 1.0f);
        EXPECT_TRUE(Previews(*held, *group)) << "drawn squarely over it";

        // The drawn pitch at the group, across and down the screen.
        const glm::vec3 middle = group->GetTileControllers()[0]->GetTransform().GetPosition();
        const float across = glm::length(ScreenOf(middle + glm::vec3(kPitch, 0, 0)) - ScreenOf(middle));
        const float down = glm::length(ScreenOf(middle - glm::vec3(0, 0, kPitch)) - ScreenOf(middle));
        for (const glm::vec2 direction : {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1),
                                          glm::vec2(1, 1), glm::vec2(1, -1), glm::vec2(-1, 1), glm::vec2(-1, -1)}) {
            At(aligned + direction * glm::vec2(across, down) / 3.0f);
            EXPECT_TRUE(Previews(*held, *group)) << "a third of a pitch towards " << direction.x << ", " << direction.y;
            At(aligned);
        }
        // A whole pitch off the group's line.
        const bool row = placement.orientation == OrientationType::ROW;
        std::vector<glm::vec2> away =
            row ? std::vector<glm::vec2>{{0, down}, {0, -down}} : std::vector<glm::vec2>{{across, 0}, {-across, 0}};
        if (group->GetTileControllers().size() == 3) {
            away.push_back(row ? glm::vec2(across, 0) : glm::vec2(0, down));
            away.push_back(row ? glm::vec2(-across, 0) : glm::vec2(0, -down));
        }
        for (const glm::vec2 offset : away) {
            At(aligned + offset);
            const hl::Ref<TileGroupController> target = held->GetTileGroupController();
            EXPECT_NE(target.Get(), group.Get()) << "a whole pitch off, by " << offset.x << ", " << offset.y;
            At(aligned);
        }
        if (group == groups.back().first) {
            // The last group is dropped for real; the others go back to the deck.
            ASSERT_TRUE(Previews(*held, *group));
            pointer().Release();
            Frames(3);
            EXPECT_TRUE(group->IsDone()) << "the drop was taken";
        } else {
            At({2.0f, 2.0f});
            pointer().Release();
            Seconds(0.3);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, DrawnDrop, ::testing::Range(1, 25), [](const ::testing::TestParamInfo<int>& param) {
    return "Folder" + std::to_string(param.param);
});

}  // namespace
