/*
 * Runs one cardboard box by itself, with no level started, and checks how its open, close, take
 * and pulse motions end. A call on the box starts a motion or changes a running one, frames then
 * advance it, and the tests read its pose, its scale or the end callback. Until counts from the
 * last Mark, so two waits after one Mark share the same starting point.
 */
#include "board_fixture.h"

#include "Board/CardboardController.h"
#include "engine/graphics/TextMesh.h"

namespace boardtest {
namespace {

// The scene's first box, before any level starts.
class Box : public BoardScene {
protected:
    void SetUp() override {
        BoardScene::SetUp();
        Load(1, 1, {"RGB"});
        box = Spawner().GetCardboardController();
        ASSERT_TRUE(box);
    }
    bool LabelsShown() {
        return box->price->GetTransform().GetParent()->GetGameObject().IsActiveSelf() &&
               box->countBonus->GetGameObject().IsActiveSelf();
    }
    hl::Ref<CardboardController> box;
};

TEST_F(Box, OpensOnceInItsLife) {
    int ends = 0;
    const glm::vec3 lid = box->boxModel->GetTransform().GetLocalEulerAngles();
    Mark();
    box->Open([&ends] { ++ends; });
    EXPECT_FALSE(LabelsShown());
    EXPECT_TRUE(box->IsOpening());
    EXPECT_NEAR(Until([&] { return ends == 1; }), 0.5f + kFrame, kTolerance);
    // The difference is wrapped into -180 to 180 degrees because one angle can be read back in two
    // forms: with lid.x at 0, a reading of 285 minus -75 gives 360, which wraps to 0.
    EXPECT_NEAR(std::remainder(box->boxModel->GetTransform().GetLocalEulerAngles().x - (lid.x - 75.0f), 360.0f), 0.0f,
                1e-2f);
    box->Open([&ends] { ++ends; });
    Seconds(1.0f);
    EXPECT_EQ(ends, 1);
}

TEST_F(Box, ClosingABoxThatNeverOpenedStillLeaves) {
    int ends = 0;
    Mark();
    box->Close([&ends] { ++ends; });
    EXPECT_NEAR(Until([&] { return ends == 1; }), 0.5f + kFrame, kTolerance);
    EXPECT_NEAR(Until([&] { return !box; }), 1.65f, kTolerance);
    EXPECT_NEAR(box->GetTransform().GetPosition().x, 10.0f, 1e-3f);
}

TEST_F(Box, ClosingWithoutAnActionStillLeaves) {
    box->Close(nullptr);
    Seconds(1.7f);
    EXPECT_FALSE(box);
}

TEST_F(Box, ATakeEndsAtRestWhateverItStartsFrom) {
    box->Take();
    Seconds(0.1f);
    // The second take begins 0.1 s into the first, from a pose in mid-motion, and must still reach
    // the same rest.
    box->Take();
    Seconds(0.3f);
    const hl::Ref<hl::GameObject> rest = scene().CreateObject("Rest");
    rest->GetTransform().SetEulerAngles({-70.0f, 0.0f, 0.0f});
    // Directions are compared instead of Euler angles, since different angle triples can describe
    // one rotation.
    EXPECT_NEAR(glm::length(box->GetTransform().Forward() - rest->GetTransform().Forward()), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(box->GetTransform().Up() - rest->GetTransform().Up()), 0.0f, 1e-3f);
    EXPECT_NEAR(box->GetTransform().GetLocalScale().x, 1.0f, 1e-4f);
}

TEST_F(Box, OpeningStopsThePulseWhereItStands) {
    box->PlayScaleAnim();
    Seconds(0.2f);
    const float pulsed = box->GetTransform().GetLocalScale().x;
    EXPECT_GT(pulsed, 1.0f);
    box->Open(nullptr);
    Seconds(0.5f);
    EXPECT_NEAR(box->GetTransform().GetLocalScale().x, pulsed, 1e-4f);
    box->Take();
    Seconds(0.3f);
    EXPECT_NEAR(box->GetTransform().GetLocalScale().x, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace boardtest
