#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Board/BlockController.h"
#include "Board/DragObject.h"
#include "Board/TileController.h"
#include "Tutorial/TutorialManager.h"
#include "flow_fixture.h"
#include "screen_drawn.h"

namespace screentest {

using namespace huelink;

constexpr float kPitch = 1.25f;

// The window shapes of the screen tests.
inline std::vector<glm::ivec2> WindowShapes() { return {{405, 720}, {405, 877}, {720, 1280}, {1280, 720}}; }

inline std::string ShapeName(const glm::ivec2& shape) {
    return std::to_string(shape.x) + "x" + std::to_string(shape.y);
}

inline glm::vec2 DrawnCentre(const hl::Component& owner) {
    return Centre(DrawnRect(*owner.GetComponentInChildren<hl::MeshRenderer>()));
}

// How a held group lies over a tile group: its orientation, and which of its
// blocks covers the group's first tile (tiles taken in the order the held
// group's blocks are drawn: left to right, or top to bottom).
struct Placement {
    OrientationType orientation = OrientationType::ROW;
    int firstBlock = 0;
};

inline std::string PlacementName(const Placement& placement) {
    return std::string(placement.orientation == OrientationType::ROW ? "row" : "column") + " from block " +
           std::to_string(placement.firstBlock);
}

// The real game in a window of a given shape, with a group held over the
// board by a scripted finger, and where its blocks and the tiles are drawn.
class HeldOverTiles : public flowtest::FlowGame {
protected:
    // Launches the game at `level` in a window of `shape`, as a fresh install
    // at its first opening (again at every call), and waits until the step
    // has settled. In levels 1 and 2 the tutorial is taken away, so that every
    // group and tile reacts.
    void StartAt(const glm::ivec2& shape, const int level) {
        if (_launched) {
            FlowGame::TearDown();
            FlowGame::SetUp();
        }
        _launched = true;
        hl::RuntimeSettings settings;
        settings.size = shape;
        _runtime.reset();
        _runtime = std::make_unique<hl::Runtime>(settings);
        LevelDatabase::SetCurrentLevel(level);
        Launch();
        ASSERT_TRUE(RunUntilState(GameState::IN_GAME, 20.0));
        Seconds(1.5);
        if (level <= 2) {
            const hl::Ref<TutorialManager> tutorial = Only<TutorialManager>();
            tutorial->EnableAllColliders();
            scene().Destroy(tutorial->GetGameObject());
            Frames(1);
        }
    }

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

    // Every placement whose other blocks hang over cells without a tile.
    std::vector<Placement> FreePlacements(const TileGroupController& group) {
        const int count = static_cast<int>(group.GetTileControllers().size());
        // The line its tiles are drawn along (a column turned 270 degrees counts as a ROW group).
        const glm::vec3 axis = group.GetTransform().TransformDirection({1.0f, 0.0f, 0.0f});
        const OrientationType drawn =
            std::abs(axis.x) > std::abs(axis.z) ? OrientationType::ROW : OrientationType::COLUMN;
        std::vector<OrientationType> orientations{drawn};
        if (count == 1) {
            orientations.push_back(drawn == OrientationType::ROW ? OrientationType::COLUMN : OrientationType::ROW);
        }
        std::vector<Placement> found;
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
                    found.push_back({orientation, firstBlock});
                }
            }
        }
        return found;
    }

    // A new group of `orientation` on top of column 0, pressed on its middle
    // block and lifted; none when the press did not lift it.
    hl::Ref<BlockGroupController> Hold(const OrientationType orientation, glm::vec2& finger,
                                       const std::vector<ColorType>& colours = {ColorType::RED, ColorType::GREEN,
                                                                                ColorType::BLUE}) {
        const hl::Ref<SpawnerController> deck = Only<SpawnerController>();
        deck->CreateBlockGroup(
            0, std::make_shared<BlockGroup>(orientation, std::make_shared<std::vector<ColorType>>(colours)));
        Seconds(0.6);
        hl::Ref<BlockGroupController> held = deck->GetLastBlockGroupController(0);
        if (!held) {
            return held;
        }
        finger = DrawnCentre(*held->GetBlockControllers()[1]);
        pointer().PressAt(finger);
        Frames(12);  // lifted, its blocks shrunk
        return held->GetDragObject()->isDragging ? held : hl::Ref<BlockGroupController>();
    }

    // The mean of the covering blocks' drawn offsets from their tiles, in pixels.
    glm::vec2 DrawnOffset(const BlockGroupController& held, const TileGroupController& group,
                          const Placement& placement) {
        const auto tiles = InBlockOrder(group, placement.orientation);
        glm::vec2 offset(0.0f);
        for (size_t t = 0; t < tiles.size(); ++t) {
            const auto& block = held.GetBlockControllers()[static_cast<size_t>(placement.firstBlock) + t];
            offset += DrawnCentre(*block) - DrawnCentre(*tiles[t]->model);
        }
        return offset / static_cast<float>(tiles.size());
    }

    // Moves the finger until the covering blocks are drawn `wanted` pixels
    // from their tiles; returns the finger's place and the distance left, in pixels.
    glm::vec2 Align(const BlockGroupController& held, const TileGroupController& group, const Placement& placement,
                    glm::vec2 finger, float& left, const glm::vec2& wanted = glm::vec2(0.0f)) {
        for (int i = 0; i < 20; ++i) {
            const glm::vec2 error = wanted - DrawnOffset(held, group, placement);
            left = glm::length(error);
            if (left < 0.25f) {
                break;
            }
            finger += error;
            At(finger);
        }
        return finger;
    }

    // The drawn pitch at the group's first tile, across and down the screen.
    static glm::vec2 DrawnPitch(const TileGroupController& group) {
        const glm::vec3 first = group.GetTileControllers()[0]->GetTransform().GetPosition();
        return {glm::length(ScreenOf(first + glm::vec3(kPitch, 0, 0)) - ScreenOf(first)),
                glm::length(ScreenOf(first - glm::vec3(0, 0, kPitch)) - ScreenOf(first))};
    }

    // Whether a release now would drop the held group on `group`.
    static bool Previews(const BlockGroupController& held, const TileGroupController& group) {
        const hl::Ref<TileGroupController> target = held.GetTileGroupController();
        return target.Get() == &group && target->CanPreview();
    }

    // The contacts of a move are known the frame after it.
    void At(const glm::vec2& finger) {
        pointer().MoveTo(finger, 1);
        Frames(2);
    }

    // Lets go away from the board: the group goes back to the deck.
    void LetGo() {
        At({2.0f, 2.0f});
        pointer().Release();
        Seconds(0.3);
    }

private:
    bool _launched = false;
};

}  // namespace screentest
