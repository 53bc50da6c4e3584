// A release made on the frame right after the finger's last move is judged
// where the group is drawn then: a group flicked over a tile group that fits
// it, within a third of a drawn pitch, is taken; flicked well beyond that, or
// off a tile group it was drawn over, it goes back. Step 0 of a few folders,
// every window shape of the screen tests, each tile group that shows taking
// one of the flicks in turn.

#include <tuple>

#include <glm/mat2x2.hpp>

#include "screen_held.h"

using namespace huelink;

namespace {

using screentest::Placement;

struct Flick {
    const char* name;
    bool fromOver;     // the finger first rests with the group drawn squarely over the tile group
    int frames;        // the finger's move, in frames; the release comes on the next
    glm::vec2 offset;  // where the blocks are drawn then, from their tiles, in drawn pitches (y up the screen)
    bool taken;
};

const Flick kFlicks[] = {
    {"from the deck in one frame, squarely over it", false, 1, {0.0f, 0.0f}, true},
    {"from the deck in one frame, 0.42 of a pitch towards the deck", false, 1, {0.0f, -0.42f}, false},
    {"from the deck in one frame, a third of a pitch towards the deck", false, 1, {0.0f, -1.0f / 3.0f}, true},
    {"from over it in one frame, 0.42 of a pitch aside", true, 1, {0.42f, 0.0f}, false},
    {"from the deck in two frames, a third of a pitch aside", false, 2, {1.0f / 3.0f, 0.0f}, true},
    {"from the deck in one frame, a third of a pitch up and aside", false, 1, {-1.0f / 3.0f, 1.0f / 3.0f}, true},
    {"from the deck in four frames, squarely over it", false, 4, {0.0f, 0.0f}, true},
};

class QuickRelease : public screentest::HeldOverTiles,
                     public ::testing::WithParamInterface<std::tuple<int, glm::ivec2>> {
protected:
    // Colours the tiles accept, block by block: a forced colour where a tile has one.
    static std::vector<ColorType> FittingColours(const TileGroupController& group, const Placement& placement) {
        std::vector<ColorType> colours{ColorType::RED, ColorType::GREEN, ColorType::BLUE};
        const auto tiles = InBlockOrder(group, placement.orientation);
        for (size_t t = 0; t < tiles.size(); ++t) {
            const ColorType forced = tiles[t]->GetForcedColor();
            if (forced != ColorType::NONE) {
                colours[static_cast<size_t>(placement.firstBlock) + t] = forced;
            }
        }
        return colours;
    }

    // Presses at `finger` and lifts the group; returns the press's offset
    // from the pointer's world point to the lifted group, as the drag keeps it.
    glm::vec3 PressAndLift(const BlockGroupController& held, const glm::vec2& finger) {
        const glm::vec3 home = held.GetTransform().GetPosition();
        const hl::Ref<hl::Camera> camera = hl::Camera::Main();
        const glm::vec3 w = camera->ScreenToWorldPoint({finger.x, finger.y, camera->WorldToScreenPoint(home).z});
        pointer().PressAt(finger);
        Frames(12);  // lifted, its blocks shrunk
        return {home.x - w.x, 0.0f, home.z + 2.0f - w.z};
    }

    // Where the finger must go for the drag's next step to put the group at
    // `to`: the step takes the pointer's world point at the group's depth as
    // it stands, which moves with the finger along a plane.
    static glm::vec2 FingerForNextStep(const BlockGroupController& held, const glm::vec3& offset, const glm::vec3& to) {
        const hl::Ref<hl::Camera> camera = hl::Camera::Main();
        const float depth = camera->WorldToScreenPoint(held.GetTransform().GetPosition()).z;
        const auto step = [&](const glm::vec2& finger) {
            const glm::vec3 w = camera->ScreenToWorldPoint({finger.x, finger.y, depth});
            return glm::vec2(w.x + offset.x, w.z + offset.z);
        };
        const glm::vec2 origin = step({0.0f, 0.0f});
        const glm::mat2 perPixel((step({100.0f, 0.0f}) - origin) / 100.0f, (step({0.0f, 100.0f}) - origin) / 100.0f);
        return glm::inverse(perPixel) * (glm::vec2(to.x, to.z) - origin);
    }
};

TEST_P(QuickRelease, AReleaseRightAfterAQuickMoveIsJudgedWhereTheGroupIsDrawn) {
    const auto [folder, shape] = GetParam();
    StartAt(shape, folder);
    const hl::Ref<SpawnerController> deck = Only<SpawnerController>();
    int flicked = 0;
    for (const hl::Ref<TileGroupController>& group : scene().FindObjectsOfType<TileGroupController>()) {
        // Earlier drops may have burst it, or ended the step or the level.
        if (!group || group->IsDone() || group->IsHidden() || DataState::GameState != GameState::IN_GAME) {
            continue;
        }
        const std::vector<Placement> placements = FreePlacements(*group);
        if (placements.empty()) {
            continue;
        }
        const Placement& placement = placements.front();
        const Flick& flick = kFlicks[static_cast<size_t>(flicked) % std::size(kFlicks)];
        ++flicked;
        SCOPED_TRACE("folder " + std::to_string(folder) + ", tile group '" + group->GetGameObject().GetName() +
                     "', held " + screentest::PlacementName(placement) + ", " + flick.name);

        // Where the finger rests with the blocks drawn squarely over the tiles,
        // and where the group stands when the flick ends, found by a slow
        // drag let go after.
        glm::vec2 press(0.0f);
        const hl::Ref<BlockGroupController> held =
            Hold(placement.orientation, press, FittingColours(*group, placement));
        ASSERT_TRUE(held);
        float left = 0.0f;
        const glm::vec2 over = Align(*held, *group, placement, press, left);
        ASSERT_LT(left, 1.0f);
        const glm::vec2 wanted = flick.offset * DrawnPitch(*group);
        Align(*held, *group, placement, over, left, wanted);
        ASSERT_LT(left, 1.0f);
        const glm::vec3 endAt = held->GetTransform().GetPosition();
        LetGo();

        // The flick: its last step puts the group there, and the finger is
        // lifted on the next frame.
        const glm::vec3 offset = PressAndLift(*held, press);
        ASSERT_TRUE(held->GetDragObject()->isDragging);
        if (flick.fromOver) {
            pointer().MoveTo(over, 3);
            Frames(20);
            ASSERT_TRUE(Previews(*held, *group)) << "drawn over it before the flick";
        }
        if (flick.frames > 1) {
            pointer().MoveTo((press + FingerForNextStep(*held, offset, endAt)) * 0.5f, flick.frames - 1);
            Frames(flick.frames - 1);
        }
        pointer().MoveTo(FingerForNextStep(*held, offset, endAt), 1);
        pointer().Release();
        Frames(1);
        const glm::vec2 drawn = DrawnOffset(*held, *group, placement);
        ASSERT_LT(glm::length(drawn - wanted), 1.0f) << "drawn at " << drawn.x << ", " << drawn.y;
        Frames(4);
        EXPECT_EQ(group->IsDone(), flick.taken) << (flick.taken ? "refused" : "taken");
        Seconds(1.5);  // the blocks settle, bursts and a new step end
        if (!flick.taken) {
            EXPECT_EQ(deck->GetLastBlockGroupController(0), held) << "not back in the deck";
        }
    }
    EXPECT_GE(flicked, 3);
}

INSTANTIATE_TEST_SUITE_P(FoldersAndWindows, QuickRelease,
                         ::testing::Combine(::testing::Values(3, 7, 13, 16, 20),
                                            ::testing::ValuesIn(screentest::WindowShapes())),
                         [](const ::testing::TestParamInfo<QuickRelease::ParamType>& param) {
                             return "Folder" + std::to_string(std::get<0>(param.param)) + "_" +
                                    screentest::ShapeName(std::get<1>(param.param));
                         });

}  // namespace
