// A held group previews and drops where it is drawn: with its blocks drawn
// over a tile group's drawn tiles, a third of a tile's drawn pitch either
// way, the group is the held group's target and takes it; a whole pitch off
// its line, it is not. Step 0 of every folder, every tile group that shows,
// in every window shape of the screen tests.

#include <tuple>

#include "Board/BoardController.h"
#include "Board/LinkGroupController.h"
#include "screen_held.h"

using namespace huelink;

namespace {

using screentest::DrawnCentre;
using screentest::kPitch;
using screentest::Placement;

class DrawnDrop : public screentest::HeldOverTiles,
                  public ::testing::WithParamInterface<std::tuple<int, glm::ivec2>> {};

TEST_P(DrawnDrop, HeldGroupPreviewsAndDropsWhereItIsDrawn) {
    const auto [folder, shape] = GetParam();
    StartAt(shape, folder);  // the folder's own level, at a first opening
    std::vector<std::pair<hl::Ref<TileGroupController>, Placement>> groups;
    for (const hl::Ref<TileGroupController>& group : scene().FindObjectsOfType<TileGroupController>()) {
        const std::vector<Placement> placements = group->IsHidden() ? std::vector<Placement>{} : FreePlacements(*group);
        if (!placements.empty()) {
            groups.emplace_back(group, placements.front());
        }
    }
    ASSERT_FALSE(groups.empty());
    for (const auto& [group, placement] : groups) {
        SCOPED_TRACE("folder " + std::to_string(folder) + ", tile group '" + group->GetGameObject().GetName() +
                     "', held " + screentest::PlacementName(placement));
        glm::vec2 finger(0.0f);
        const hl::Ref<BlockGroupController> held = Hold(placement.orientation, finger);
        ASSERT_TRUE(held);
        float left = 0.0f;
        const glm::vec2 aligned = Align(*held, *group, placement, finger, left);
        ASSERT_LT(left, 1.0f);
        EXPECT_TRUE(Previews(*held, *group)) << "drawn squarely over it";

        const glm::vec2 pitch = DrawnPitch(*group);
        const float across = pitch.x;
        const float down = pitch.y;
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
            LetGo();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FoldersAndWindows, DrawnDrop,
                         ::testing::Combine(::testing::Range(1, 25), ::testing::ValuesIn(screentest::WindowShapes())),
                         [](const ::testing::TestParamInfo<DrawnDrop::ParamType>& param) {
                             return "Folder" + std::to_string(std::get<0>(param.param)) + "_" +
                                    screentest::ShapeName(std::get<1>(param.param));
                         });

// A group pressed while something else still moves it (the return move after
// a refused release, its deal into the column) is lifted from where it is,
// held at the held scale, follows the finger and previews where it is drawn.
class PressWhileMoved : public screentest::HeldOverTiles {
protected:
    // Presses the group's middle block where it is drawn, holds on, and checks
    // that it is lifted and follows the finger onto a tile group of its orientation.
    void PressAndDrag(const hl::Ref<BlockGroupController>& group) {
        glm::vec2 finger = screentest::DrawnCentre(*group->GetBlockControllers()[1]);
        pointer().PressAt(finger);
        Seconds(0.5);  // whatever moved it has ended
        ASSERT_TRUE(group->GetDragObject()->isDragging);
        EXPECT_NEAR(group->GetTransform().GetPosition().y, 0.4f, 1e-3f) << "lifted";
        EXPECT_NEAR(group->GetTransform().GetLocalScale().x, 1.25f, 1e-3f) << "at the held scale";
        hl::Ref<TileGroupController> over;
        Placement placement;
        for (const hl::Ref<TileGroupController>& tiles : scene().FindObjectsOfType<TileGroupController>()) {
            for (const Placement& free : FreePlacements(*tiles)) {
                if (!over && free.orientation == group->orientationType) {
                    over = tiles;
                    placement = free;
                }
            }
        }
        ASSERT_TRUE(over);
        float left = 0.0f;
        Align(*group, *over, placement, finger, left);
        EXPECT_LT(left, 1.0f) << "the group follows the finger";
        EXPECT_TRUE(Previews(*group, *over));
        LetGo();
        EXPECT_LT(glm::length(group->GetTransform().GetPosition() - group->GetDragObject()->GetInitialPosition()),
                  1e-3f)
            << "back in its place";
    }
};

TEST_F(PressWhileMoved, AGroupPressedWhileItFliesBackIsLiftedAndFollowsTheFinger) {
    StartAt({405, 720}, 3);
    const hl::Ref<SpawnerController> deck = Only<SpawnerController>();
    for (int frame = 1; frame <= 5; ++frame) {
        SCOPED_TRACE("pressed again " + std::to_string(frame) + " frames into the return move");
        const hl::Ref<BlockGroupController> group = deck->GetLastBlockGroupController(1);
        ASSERT_TRUE(group);
        // Refused: let go over no tile group.
        pointer().PressAt(ScreenOf(group->GetTransform().GetPosition()));
        pointer().MoveTo({30.0f, 300.0f}, 6);
        pointer().Release();
        Frames(8 + frame);
        PressAndDrag(group);
    }
}

TEST_F(PressWhileMoved, AGroupPressedWhileItIsDealtIsLiftedAndFollowsTheFinger) {
    for (const int frame : {6, 10, 14, 20}) {
        SCOPED_TRACE("pressed " + std::to_string(frame) + " frames after the tap on the box");
        StartAt({405, 720}, 5);
        TapBox();
        Frames(frame);
        const hl::Ref<BlockGroupController> group = Only<SpawnerController>()->GetLastBlockGroupController(0);
        ASSERT_TRUE(group);
        PressAndDrag(group);
    }
}

// One-tile groups, the bottom row's among them, in every step of folders 13
// and 16 with every link group raised: each takes a group held in any way
// that leaves its other blocks over free cells, with the covering block drawn
// a third of a drawn pitch off in any direction, and no group drawn well
// beyond that. Each tile finally takes a drop made a third of a pitch off,
// towards the deck.
class OneTileDrop : public screentest::HeldOverTiles, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    // Moves the board on to step `step` and raises its hidden link groups.
    void ShowStep(const int step) {
        for (int i = 0; i < step; ++i) {
            Only<BoardController>()->NextStepIndex();
        }
        Seconds(1.5);
        for (const hl::Ref<LinkGroupController>& linkGroup : scene().FindObjectsOfType<LinkGroupController>()) {
            if (linkGroup->isHidden) {
                linkGroup->Spawn();
            }
        }
        Seconds(0.5);
    }
};

TEST_P(OneTileDrop, AOneTileGroupTakesAGroupDrawnOverItWithinAThirdOfAPitch) {
    int tested = 0;
    for (const int folder : {13, 16}) {
        for (int step = 0; step < 3; ++step) {
            StartAt(GetParam(), folder);
            ShowStep(step);
            for (const hl::Ref<TileGroupController>& group : scene().FindObjectsOfType<TileGroupController>()) {
                if (group->GetTileControllers().size() != 1) {
                    continue;
                }
                const std::vector<Placement> placements = FreePlacements(*group);
                for (const Placement& placement : placements) {
                    SCOPED_TRACE("folder " + std::to_string(folder) + " step " + std::to_string(step) +
                                 ", tile group '" + group->GetGameObject().GetName() + "', held " +
                                 screentest::PlacementName(placement));
                    // Earlier drops may have forced the tile's colour: the held group brings it.
                    const ColorType forced = group->GetTileControllers()[0]->GetForcedColor();
                    const ColorType colour = forced == ColorType::NONE ? ColorType::RED : forced;
                    glm::vec2 finger(0.0f);
                    const hl::Ref<BlockGroupController> held =
                        Hold(placement.orientation, finger, {colour, colour, colour});
                    ASSERT_TRUE(held);
                    ++tested;
                    const glm::vec2 pitch = DrawnPitch(*group);
                    float left = 0.0f;
                    for (const glm::vec2 direction :
                         {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, -1),
                          glm::vec2(-1, 1), glm::vec2(0, -1), glm::vec2(-1, -1)}) {
                        finger = Align(*held, *group, placement, finger, left, direction * pitch / 3.0f);
                        ASSERT_LT(left, 1.0f);
                        EXPECT_TRUE(Previews(*held, *group))
                            << "drawn a third of a pitch towards " << direction.x << ", " << direction.y;
                    }
                    for (const glm::vec2 direction :
                         {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1)}) {
                        finger = Align(*held, *group, placement, finger, left, direction * pitch * 0.42f);
                        EXPECT_NE(held->GetTileGroupController().Get(), group.Get())
                            << "drawn 0.42 of a pitch towards " << direction.x << ", " << direction.y;
                    }
                    if (&placement != &placements.back()) {
                        LetGo();
                        continue;
                    }
                    finger = Align(*held, *group, placement, finger, left, glm::vec2(-1, -1) * pitch / 3.0f);
                    pointer().Wait(3);
                    pointer().Release();
                    Frames(5);
                    EXPECT_TRUE(group->IsDone()) << "a drop drawn a third of a pitch off was refused";
                }
            }
        }
    }
    EXPECT_GE(tested, 10);
}

INSTANTIATE_TEST_SUITE_P(Windows, OneTileDrop, ::testing::ValuesIn(screentest::WindowShapes()),
                         [](const ::testing::TestParamInfo<glm::ivec2>& param) {
                             return screentest::ShapeName(param.param);
                         });

}  // namespace
