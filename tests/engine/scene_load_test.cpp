/*
 * Loads small scenes from the test data and checks what the engine makes of them: the object tree,
 * the links between objects, the order of lifecycle hooks and the moment one scene replaces
 * another. LoadSceneNow acts at once, while LoadScene and LoadSceneAsync only queue a request that
 * a later Frame carries out. Most checks therefore compare the state before and after a Frame. The
 * second fixture covers templates placed in a scene with changes of their own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "scene_components.h"

using test::Linker;
using test::Log;
using test::Recorder;
using ::testing::ElementsAre;

namespace {

int g_survivor = 0;  // static state: must survive scene loads

class SceneLoadTest : public test::EngineTest {};

TEST_F(SceneLoadTest, SmallSceneLoadsRunsAndDestroys) {
    engine.LoadSceneNow("Small");
    EXPECT_EQ(scene().GetName(), "Small");
    const auto roots = scene().GetRootObjects();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->GetName(), "Root");
    EXPECT_EQ(roots[1]->GetName(), "Second");

    hl::Transform& root = roots[0]->GetTransform();
    ASSERT_EQ(root.GetChildCount(), 3);
    hl::GameObject& a = root.GetChild(0).GetGameObject();
    EXPECT_EQ(a.GetTag(), "Block");
    EXPECT_EQ(a.GetLayer(), 3);
    EXPECT_EQ(a.GetTransform().GetLocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_FALSE(root.GetChild(1).GetGameObject().IsActiveSelf());

    auto linker = hl::FindObjectOfType<Linker>();
    ASSERT_TRUE(linker);
    EXPECT_FLOAT_EQ(linker->speed, 2.5f);
    EXPECT_EQ(linker->target.Get(), &root.GetChild(2).GetGameObject());
    // Child 1 is the inactive object, so a reference must resolve to a component even where a
    // default search would not find it.
    EXPECT_EQ(linker->recorder.Get(), root.GetChild(1).GetGameObject().GetComponent<Recorder>().Get());

    // The inactive B is found only when asked for.
    EXPECT_EQ(hl::FindObjectsOfType<Recorder>().size(), 3u);
    EXPECT_EQ(hl::FindObjectsOfType<Recorder>(true).size(), 4u);

    engine.RunFrames(3);
    EXPECT_EQ(Only("Update:A").size(), 3u);
    hl::Destroy(a);
    // A is removed within this frame and gets no update in it, which is why the count of its
    // updates below is still three.
    engine.Frame();
    EXPECT_THAT(Only("OnDestroy"), ElementsAre("OnDestroy:A"));
    EXPECT_EQ(root.GetChildCount(), 2);
    EXPECT_EQ(Only("Update:A").size(), 3u);
}

TEST_F(SceneLoadTest, PlainLoadReplacesTheSceneAtTheEndOfTheFrame) {
    engine.LoadSceneNow("Small");
    engine.Frame();
    g_survivor = 42;
    // This handle does not keep the component alive: it tests true while the component exists and
    // false once the old scene is gone.
    const auto old = hl::FindObjectOfType<Recorder>();
    hl::LoadScene("Other");
    EXPECT_TRUE(old);
    // Drops the hooks of loading and of the first frame, so that front() is the first hook of the
    // frame that carries out the request.
    Log().clear();
    engine.Frame();
    // The old scene updates in the frame of the request, then goes.
    EXPECT_EQ(Log().front(), "Update:Root");
    EXPECT_FALSE(old);
    EXPECT_EQ(scene().GetName(), "Other");
    EXPECT_THAT(Only("Awake"), ElementsAre("Awake:Other"));
    // Small has four recorders, but B is inactive and logs no OnDestroy here.
    EXPECT_EQ(Only("OnDestroy").size(), 3u);  // Root, A, Second
    EXPECT_EQ(g_survivor, 42);
    EXPECT_EQ(scene().GetRootObjects().size(), 1u);
}

TEST_F(SceneLoadTest, TimeScaleSurvivesSceneLoads) {
    // Set before both an immediate and a queued load, so a reset by either one would show at the
    // end.
    hl::Time::SetTimeScale(0.0f);
    engine.LoadSceneNow("Small");
    hl::LoadScene("Other");
    engine.Frame();
    EXPECT_FLOAT_EQ(hl::Time::GetTimeScale(), 0.0f);
}

TEST_F(SceneLoadTest, BackgroundLoadHoldsAtNineTenthsUntilAllowed) {
    engine.LoadSceneNow("Small");
    const auto load = hl::LoadSceneAsync("Other");
    load->allowSceneActivation = false;
    EXPECT_FLOAT_EQ(load->GetProgress(), 0.0f);
    // The load has to reach its holding point within these five frames. Progress then stays at
    // 0.9, and the old scene stays current, for as long as activation is refused.
    engine.RunFrames(5);
    EXPECT_FLOAT_EQ(load->GetProgress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(scene().GetName(), "Small");

    load->allowSceneActivation = true;
    EXPECT_EQ(scene().GetName(), "Small");  // activation waits for the end of a frame
    engine.Frame();
    EXPECT_TRUE(load->IsDone());
    EXPECT_FLOAT_EQ(load->GetProgress(), 1.0f);
    EXPECT_EQ(scene().GetName(), "Other");
}

TEST_F(SceneLoadTest, MissingSceneIsAContentError) {
    try {
        engine.LoadSceneNow("Nowhere");
        FAIL() << "no error";
    } catch (const hl::ContentError& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("Scenes/Nowhere.json: file not found"));
    }
    // The queued form accepts the bad name and fails only in Frame. The second Frame must not
    // throw, so a failed request is dropped and not tried again.
    hl::LoadScene("Nowhere");
    EXPECT_THROW(engine.Frame(), hl::ContentError);
    EXPECT_NO_THROW(engine.Frame());
}

TEST_F(SceneLoadTest, SeveralEnginesInOneProcess) {
    hl::Engine second;
    second.SetFixedStep(0.5f);
    // Constructing a second engine does not make it current.
    EXPECT_EQ(&hl::Engine::Current(), &engine);
    second.GetScene().CreateObject("Elsewhere")->AddComponent<Recorder>();
    second.Frame();
    // Running a frame on the second engine does not make it current either, so the search still
    // looks in the fixture's engine, which has no recorder.
    EXPECT_TRUE(hl::FindObjectsOfType<Recorder>().empty());
    EXPECT_EQ(second.GetClock().time, 0.5);
    second.MakeCurrent();
    EXPECT_EQ(hl::FindObjectsOfType<Recorder>().size(), 1u);
    // Hands the role back before `second` is destroyed at the end of this scope, so that teardown
    // runs with a live engine as the current one.
    engine.MakeCurrent();
}

}  // namespace

namespace {

class SceneInstancesTest : public test::EngineTest {};

TEST_F(SceneInstancesTest, TemplateInstancesAreCopiedWithTheirOverrides) {
    engine.LoadSceneNow("Instances");
    const auto roots = engine.GetScene().GetRootObjects();
    ASSERT_EQ(roots.size(), 2u);
    hl::Transform& board = roots[0]->GetTransform();
    ASSERT_EQ(board.GetChildCount(), 2);

    hl::GameObject& left = board.GetChild(0).GetGameObject();
    EXPECT_EQ(left.GetName(), "Left");
    EXPECT_EQ(left.GetTransform().GetLocalPosition(), glm::vec3(-4, 0, 0));
    EXPECT_EQ(left.GetTransform().GetLocalScale(), glm::vec3(2, 2, 2));  // kept from the template
    ASSERT_EQ(left.GetTransform().GetChildCount(), 3);                   // Tile1, Tile2, Extra
    EXPECT_EQ(left.GetTransform().GetChild(2).GetGameObject().GetName(), "Extra");

    // References inside each copy point into that copy; the scene may name the instance.
    const auto linker = left.GetComponent<Linker>();
    ASSERT_TRUE(linker);
    EXPECT_EQ(linker->target.Get(), &left.GetTransform().GetChild(0).GetGameObject());
    // A link from outside the template reaches the instance itself, not something inside it.
    EXPECT_EQ(roots[1]->GetComponent<Linker>()->target.Get(), &left);

    hl::GameObject& right = board.GetChild(1).GetGameObject();
    EXPECT_EQ(right.GetName(), "Right");
    EXPECT_FALSE(right.IsActiveSelf());
    // Right is a second instance beside Left, and inactive. Its link must lead to its own first
    // child; a link copied as it stood would lead out of this copy.
    EXPECT_EQ(right.GetComponent<Linker>()->target.Get(), &right.GetTransform().GetChild(0).GetGameObject());
}

}  // namespace
