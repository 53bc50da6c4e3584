/*
 * Plays trigger-driven clips on a loaded box scene and checks poses after a set number of frames.
 * A trigger starts the clips listed for it, running frames moves the lid, the knob and the box's
 * scale along their keys, and the tests read the transforms directly. Frames last 1/60 s, so frame
 * counts translate into clip times. The last test loads faulty controller files and checks that
 * the error names the file and the field.
 */
#include <gtest/gtest.h>

#include "engine/content/ContentError.h"
#include "engine/core/MathUtil.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/AnimatorController.h"
#include "graphics_fixture.h"

namespace {

class AnimatorTest : public test::GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        Load("Box");
        animator = Find("Box").GetComponent<hl::Animator>();
        // Plain pointers into the loaded scene, fetched anew for each test because every set-up
        // loads the scene again.
        box = &Find("Box").GetTransform();
        lid = &Find("Lid").GetTransform();
        knob = &Find("Knob").GetTransform();
    }

    static float LidAngle(const hl::Transform& t) {
        const float x = hl::QuatToEuler(t.GetLocalRotation()).x;
        // Brings angles above 180 into the negative half, so that a lid opened by 40 degrees reads
        // -40 whether the conversion gives 320 or -40.
        return x > 180.0f ? x - 360.0f : x;
    }

    hl::Ref<hl::Animator> animator;
    hl::Transform* box = nullptr;
    hl::Transform* lid = nullptr;
    hl::Transform* knob = nullptr;
};

TEST_F(AnimatorTest, TriggerPlaysEveryClipOfItAndEndsOnTheLastKeys) {
    animator->SetTrigger("Open");
    EXPECT_TRUE(animator->IsPlaying());
    runtime.RunFrames(15);  // 0.25 s: halfway along the lid, at the scale's middle key
    EXPECT_NEAR(LidAngle(*lid), -40.0f, 0.01f);
    EXPECT_NEAR(box->GetLocalScale().x, 1.2f, 1e-4f);
    // 30 frames in all make 0.5 s, the full length of the clips. The end scale can be compared
    // exactly because a clip finishes on its last key's value.
    runtime.RunFrames(15);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_NEAR(LidAngle(*lid), -80.0f, 1e-3f);
    EXPECT_EQ(box->GetLocalScale(), glm::vec3(1.0f));
    // Nothing moves afterwards.
    runtime.RunFrames(10);
    EXPECT_NEAR(LidAngle(*lid), -80.0f, 1e-3f);
}

TEST_F(AnimatorTest, ClipHoldsItsFirstKeyUntilItsTimeAndReachesNestedTargets) {
    animator->SetTrigger("Take");
    // The first key is applied by the trigger itself, before any frame has run.
    EXPECT_EQ(knob->GetLocalPosition(), glm::vec3(0, 1, 0));
    runtime.RunFrames(6);  // 0.1 s: the first key
    EXPECT_NEAR(knob->GetLocalPosition().y, 1.0f, 1e-4f);
    runtime.RunFrames(6);  // 0.2 s: halfway between the keys
    EXPECT_NEAR(knob->GetLocalPosition().y, 2.0f, 1e-4f);
    // 18 frames make 0.3 s, the time of the last key. The halfway value of 2 came at 0.2 s, so the
    // movement runs from 0.1 s to 0.3 s.
    runtime.RunFrames(6);
    EXPECT_EQ(knob->GetLocalPosition(), glm::vec3(0, 3, 0));
    EXPECT_EQ(lid->GetLocalPosition(), glm::vec3(0.0f));  // only the knob moved
}

TEST_F(AnimatorTest, LaterTriggerOnTheSamePropertyTakesOver) {
    animator->SetTrigger("Open");
    runtime.RunFrames(15);
    animator->SetTrigger("Close");  // starts from its own first key
    // The lid was at about -40 when Close was triggered and jumps to that clip's first key at -80;
    // there is no blend from the current pose.
    EXPECT_NEAR(LidAngle(*lid), -80.0f, 1e-3f);
    runtime.RunFrames(30);
    EXPECT_NEAR(LidAngle(*lid), 0.0f, 1e-3f) << "the open clip must not finish after the close";
    // Close takes over the lid's rotation only. The scale clip had 15 frames left and gets 30, so
    // it has reached its end.
    EXPECT_EQ(box->GetLocalScale(), glm::vec3(1.0f));  // the scale clip of Open ran on
}

TEST_F(AnimatorTest, UnknownTriggersMissingTargetsAndDisabledAnimatorsMoveNothing) {
    animator->SetTrigger("Jump");
    animator->SetTrigger("Broken");
    // A trigger that the controller does not know, or one whose clip has no target to move, must
    // not leave the animator reported as playing.
    EXPECT_FALSE(animator->IsPlaying());
    animator->SetEnabled(false);
    animator->SetTrigger("Open");
    runtime.RunFrames(30);
    EXPECT_NEAR(LidAngle(*lid), 0.0f, 1e-4f);
}

TEST_F(AnimatorTest, DestroyingTheObjectStopsItsClips) {
    animator->SetTrigger("Open");
    runtime.Frame();
    hl::Destroy(Find("Box"));
    // 40 frames outlast the 30-frame clip, so a tween that was still running would have taken the
    // lid to -80.
    runtime.RunFrames(40);  // the tweens must not touch the destroyed transforms' values
    // One frame moved the lid only slightly, so the bound of -10 leaves room for that first step
    // and still catches a clip that ran on.
    EXPECT_GT(LidAngle(*lid), -10.0f);
}

TEST_F(AnimatorTest, BadControllersFailNamingFileAndField) {
    const struct {
        const char* path;
        const char* message;
    } cases[] = {
        {"Animations/BadProperty", "Animations/BadProperty.json: clips[0].property: unknown property \"colour\""},
        {"Animations/BadOrder", "Animations/BadOrder.json: clips[0].keys[1].time: key times"},
        {"Animations/NoKeys", "Animations/NoKeys.json: clips[0].keys: expected a list of at least one key"},
        {"Animations/ShortValue", "Animations/ShortValue.json: clips[0].keys[0].value: expected a list of 3 numbers"},
        {"Animations/Missing", "Animations/Missing.json: file not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            hl::Resources::Load<hl::AnimatorController>(c.path);
            // Records the failure without leaving the test, so the remaining files are still
            // tried.
            ADD_FAILURE() << "loaded";
        } catch (const hl::ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
