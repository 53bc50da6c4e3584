// A tap on a deck group never puts it on the board: pressed and let go where
// it was pressed, still or with the finger wandering less than the tap slop,
// the group goes back to its place. Step 0 of every folder, each column's top
// group, in every window shape of the screen tests.

#include <tuple>

#include "screen_held.h"

using namespace huelink;

namespace {

struct Tap {
    const char* name;
    int frames;    // held down this long
    float wander;  // the finger strays this far each way, in pixels: a tap however small the window
};

class TapOnDeck : public screentest::HeldOverTiles,
                  public ::testing::WithParamInterface<std::tuple<int, glm::ivec2>> {};

TEST_P(TapOnDeck, ATapOnAColumnsTopGroupPlacesNothing) {
    const auto [folder, shape] = GetParam();
    StartAt(shape, folder);
    const Tap taps[] = {
        {"held 2 frames", 2, 0.0f},
        {"held 6 frames", 6, 0.0f},
        {"held 30 frames", 30, 0.0f},
        {"held 30 frames, the finger wandering", 30, 2.5f},
    };
    const hl::Ref<SpawnerController> deck = Only<SpawnerController>();
    for (int column = 0; column < 3; ++column) {
        for (const Tap& tap : taps) {
            SCOPED_TRACE("column " + std::to_string(column) + ", " + tap.name);
            const hl::Ref<BlockGroupController> group = deck->GetLastBlockGroupController(column);
            ASSERT_TRUE(group);
            const glm::vec3 home = group->GetDragObject()->GetInitialPosition();
            const glm::vec2 at = ScreenOf(group->GetTransform().GetPosition());
            pointer().PressAt(at);
            Frames(1);
            ASSERT_TRUE(group->GetDragObject()->isDragging) << "the press lifts the group";
            if (tap.wander > 0.0f) {
                pointer().MoveTo(at + glm::vec2(tap.wander, -tap.wander), tap.frames / 2);
                pointer().MoveTo(at + glm::vec2(-tap.wander, 0.0f), tap.frames / 2 - 1);
            } else {
                pointer().Wait(tap.frames - 1);
            }
            pointer().Release();
            Frames(tap.frames + 1);
            Seconds(0.3);
            for (const hl::Ref<TileGroupController>& tiles : scene().FindObjectsOfType<TileGroupController>()) {
                EXPECT_FALSE(tiles->IsDone()) << "tile group '" << tiles->GetGameObject().GetName() << "' took it";
            }
            EXPECT_EQ(deck->GetLastBlockGroupController(column), group) << "the group left its column";
            EXPECT_LT(glm::length(group->GetTransform().GetPosition() - home), 1e-3f) << "not back in its place";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FoldersAndWindows, TapOnDeck,
                         ::testing::Combine(::testing::Range(1, 25), ::testing::ValuesIn(screentest::WindowShapes())),
                         [](const ::testing::TestParamInfo<TapOnDeck::ParamType>& param) {
                             return "Folder" + std::to_string(std::get<0>(param.param)) + "_" +
                                    screentest::ShapeName(std::get<1>(param.param));
                         });

}  // namespace
