/*
 * Covers finding components from an object, through its hierarchy and across a scene, and the
 * climb of pointer events to an ancestor that takes them. The first fixture builds one small tree
 * whose component creation order differs from its hierarchy order, so a result shows which order a
 * lookup follows. The second makes shapes of related types and checks the scene-wide lists by type
 * as components are added, switched off and destroyed. The last test drives a scene of its own
 * without an engine frame, to look at the lists between a destroy and the sweep that follows it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/PointerDispatch.h"
#include "scene_components.h"

using test::Recorder;

namespace {

class LookupTest : public test::EngineTest {
protected:
    // root
    //   a        (Recorder)
    //     a1     (Recorder, inactive)
    //   b        (Recorder)
    void SetUp() override {
        EngineTest::SetUp();
        root = hl::CreateObject("root");
        a = hl::CreateObject("a", &root->GetTransform());
        a1 = hl::CreateObject("a1", &a->GetTransform());
        b = hl::CreateObject("b", &root->GetTransform());
        // Created out of hierarchy order: b's component first.
        b->AddComponent<Recorder>()->label = "b";
        // The components are added as b, a, a1, while a walk of the tree meets a, a1, b; a lookup
        // that mixed up the two orders would fail.
        a->AddComponent<Recorder>()->label = "a";
        a1->AddComponent<Recorder>()->label = "a1";
        a1->SetActive(false);
    }

    // Keeps the order and any duplicates of `found`, and reads through each handle, so none may be
    // empty.
    static std::vector<std::string> Labels(const std::vector<hl::Ref<Recorder>>& found) {
        std::vector<std::string> labels;
        labels.reserve(found.size());
        for (const auto& r : found) {
            labels.push_back(r->label);
        }
        return labels;
    }

    hl::Ref<hl::GameObject> root, a, a1, b;
};

TEST_F(LookupTest, InChildrenIsDepthFirstHierarchyOrder) {
    using ::testing::ElementsAre;
    // `a1` is inactive and left out by default; passing true brings it back in its place below
    // `a`, ahead of `b`.
    EXPECT_THAT(Labels(root->GetComponentsInChildren<Recorder>()), ElementsAre("a", "b"));
    EXPECT_THAT(Labels(root->GetComponentsInChildren<Recorder>(true)), ElementsAre("a", "a1", "b"));
    EXPECT_EQ(root->GetComponentInChildren<Recorder>()->label, "a");
    // The starting object is filtered as well: `a1` holds a Recorder but is inactive, so the
    // default search finds nothing.
    EXPECT_FALSE(a1->GetComponentInChildren<Recorder>());
    EXPECT_EQ(a1->GetComponentInChildren<Recorder>(true)->label, "a1");
    // GetComponent looks at the object itself, and the root has no Recorder although its
    // descendants do.
    EXPECT_FALSE(root->GetComponent<Recorder>());
}

// The kept-list form finds what the handle form finds, in the same order,
// and starts from an empty list.
TEST_F(LookupTest, CollectInChildrenFindsWhatGetComponentsInChildrenFinds) {
    // `b` now has a live Recorder and a destroyed one, so both forms must treat a destroyed
    // component that is still attached alike.
    auto extra = b->AddComponent<Recorder>();
    extra->label = "b2";
    hl::Destroy(*extra);  // destroyed, still attached until the frame ends
    for (const bool includeInactive : {false, true}) {
        for (const hl::Ref<hl::GameObject>& from : {root, a, a1, b}) {
            // The list starts with a leftover entry; if CollectInChildren appended without
            // clearing, the labels would begin with an extra "b2".
            std::vector<Recorder*> collected = {extra.Get()};
            from->CollectInChildren(collected, includeInactive);
            std::vector<std::string> labels;
            labels.reserve(collected.size());
            for (const Recorder* r : collected) {
                labels.push_back(r->label);
            }
            EXPECT_EQ(labels, Labels(from->GetComponentsInChildren<Recorder>(includeInactive)))
                << from->GetName() << (includeInactive ? " with inactive" : "");
        }
    }
}

TEST_F(LookupTest, InParentsWalksUp) {
    // The search begins at the object itself, so with inactive ones included `a1` is its own
    // nearest match.
    EXPECT_EQ(a1->GetComponentInParent<Recorder>(true)->label, "a1");
    EXPECT_EQ(a1->GetComponentInParent<Recorder>()->label, "a");  // a1 itself is inactive
    // Neither the root nor anything above it has a Recorder; those below don't count on the way
    // up.
    EXPECT_FALSE(root->GetComponentInParent<Recorder>());
}

TEST_F(LookupTest, SceneWideIsCreationOrder) {
    using ::testing::ElementsAre;
    // `b` leads because its component was added first in SetUp; hierarchy order would put `a`
    // first.
    EXPECT_THAT(Labels(hl::FindObjectsOfType<Recorder>()), ElementsAre("b", "a"));
    EXPECT_THAT(Labels(hl::FindObjectsOfType<Recorder>(true)), ElementsAre("b", "a", "a1"));
    EXPECT_EQ(hl::FindObjectOfType<Recorder>()->label, "b");
    // No Linker was added, so the lookup gives an empty handle.
    EXPECT_FALSE(hl::FindObjectOfType<test::Linker>());
}

// Handles a press only.
class Pressable : public hl::Component {
public:
    int presses = 0;
    // The type asked about decides the answer: a press is taken here, while a release finds no
    // handler in this component.
    bool HandlesPointer(hl::PointerEventType type) const override { return type == hl::PointerEventType::Down; }
    void OnPointerDown() override { ++presses; }
};

TEST_F(LookupTest, UnhandledPointerEventBubblesToTheNearestHandlingAncestor) {
    auto pressable = root->AddComponent<Pressable>();
    // Neither `a1` nor `a` takes a press, so it climbs a1, a, root, and the call returns the
    // object that took it. That `a1` is inactive does not stop the climb.
    EXPECT_EQ(hl::SendPointerEvent(*a1, hl::PointerEventType::Down), root.Get());
    EXPECT_EQ(pressable->presses, 1);
    EXPECT_EQ(hl::SendPointerEvent(*a1, hl::PointerEventType::Up), nullptr);
    // A disabled component no longer counts as a handler, and no other ancestor takes the press,
    // so the search ends with null.
    pressable->SetEnabled(false);
    EXPECT_EQ(hl::FindPointerHandler(*a1, hl::PointerEventType::Down), nullptr);
}

}  // namespace

namespace {

// The base holds the label, so a list asked for by any of the types below can be read the same
// way.
class Shape : public hl::Component {
public:
    std::string label;
};
class Square : public Shape {};
class Circle : public Shape {};
// A Ring belongs to three lists at once: Ring, Circle and Shape.
class Ring final : public Circle {};

template <class T>
std::vector<std::string> ShapeLabels(const std::vector<hl::Ref<T>>& found) {
    std::vector<std::string> labels;
    labels.reserve(found.size());
    for (const auto& shape : found) {
        labels.push_back(shape->label);
    }
    return labels;
}

class TypeListTest : public test::EngineTest {
protected:
    template <class T>
    hl::Ref<T> Make(const std::string& label, hl::Transform* parent = nullptr) {
        // The object and its component share one label; the component is the only shape on the
        // object until a test adds another.
        const hl::Ref<hl::GameObject> object = hl::CreateObject(label, parent);
        hl::Ref<T> shape = object->AddComponent<T>();
        shape->label = label;
        return shape;
    }
};

// Each type asked for keeps its own list; a list made before its components,
// one made after them and one asked for a base type all give creation order.
TEST_F(TypeListTest, ListsByTypeKeepCreationOrderWheneverFirstAsked) {
    using ::testing::ElementsAre;
    // Asking now makes the Shape list before any shape exists. Circle and Ring are first asked for
    // further down, after theirs were added, which covers both ways a list can come about.
    EXPECT_TRUE(hl::FindObjectsOfType<Shape>().empty());
    const hl::Ref<Square> s1 = Make<Square>("s1");
    Make<Circle>("c1");
    // A Recorder is no Shape: it must stay out of the shape lists, yet it counts when every
    // Component is asked for.
    hl::CreateObject("other")->AddComponent<Recorder>();
    Make<Ring>("r1");
    Make<Square>("s2");
    // A component added to an early object still comes after the later ones.
    s1->GetGameObject().AddComponent<Circle>()->label = "c2";

    // "c2" comes last although it sits on the first object, since the order follows the components
    // and not their objects.
    EXPECT_THAT(ShapeLabels(hl::FindObjectsOfType<Shape>()), ElementsAre("s1", "c1", "r1", "s2", "c2"));
    EXPECT_THAT(ShapeLabels(hl::FindObjectsOfType<Circle>()), ElementsAre("c1", "r1", "c2"));
    EXPECT_THAT(ShapeLabels(hl::FindObjectsOfType<Ring>()), ElementsAre("r1"));
    EXPECT_EQ(hl::FindObjectOfType<Square>()->label, "s1");
    EXPECT_EQ(s1->GetGameObject().GetComponent<Circle>()->label, "c2");
    // Both the Square and the Circle on this object are Shapes; the one attached first is
    // returned.
    EXPECT_EQ(s1->GetGameObject().GetComponent<Shape>()->label, "s1");
    // Five shapes and the Recorder make six.
    EXPECT_EQ(hl::FindObjectsOfType<hl::Component>().size(), 6u);

    // By now the lists exist, so the new Ring has to join those of its base types too, at the end
    // of each.
    Make<Ring>("r2");
    EXPECT_THAT(ShapeLabels(hl::FindObjectsOfType<Circle>()), ElementsAre("c1", "r1", "c2", "r2"));
    EXPECT_THAT(ShapeLabels(hl::FindObjectsOfType<Shape>()), ElementsAre("s1", "c1", "r1", "s2", "c2", "r2"));
}

TEST_F(TypeListTest, DestroyedLeaveAtTheCallAndInactiveComeBackInPlace) {
    using ::testing::ElementsAre;
    using ::testing::IsEmpty;
    const hl::Ref<Square> s1 = Make<Square>("s1");
    const hl::Ref<Square> s2 = Make<Square>("s2");
    // The child of `s2`, so that destroying that object later takes `s3` along.
    const hl::Ref<Square> s3 = Make<Square>("s3", &s2->GetTransform());
    Make<Square>("s4");

    s3->GetGameObject().SetActive(false);
    EXPECT_THAT(ShapeLabels(hl::FindObjectsOfType<Square>()), ElementsAre("s1", "s2", "s4"));
    EXPECT_THAT(ShapeLabels(hl::FindObjectsOfType<Square>(true)), ElementsAre("s1", "s2", "s3", "s4"));
    // Switching back on must not count as a new creation: "s3" returns between "s2" and "s4", not
    // at the end.
    s3->GetGameObject().SetActive(true);
    EXPECT_THAT(ShapeLabels(hl::FindObjectsOfType<Square>()), ElementsAre("s1", "s2", "s3", "s4"));

    // Destroys the component alone. It drops out of the results at once, without waiting for the
    // frame to end.
    hl::Destroy(s1);
    EXPECT_THAT(ShapeLabels(hl::FindObjectsOfType<Square>()), ElementsAre("s2", "s3", "s4"));
    EXPECT_EQ(hl::FindObjectOfType<Shape>()->label, "s2");
    hl::Destroy(s2->GetGameObject());  // with its child
    // Inactive ones are asked for here, which shows that destroyed ones stay out even then.
    EXPECT_THAT(ShapeLabels(hl::FindObjectsOfType<Shape>(true)), ElementsAre("s4"));

    // The frame's end clears away what was destroyed; the results must not change by it, and later
    // additions still go to the end.
    engine.Frame();
    EXPECT_THAT(ShapeLabels(hl::FindObjectsOfType<Shape>(true)), ElementsAre("s4"));
    Make<Square>("s5");
    EXPECT_THAT(ShapeLabels(hl::FindObjectsOfType<Square>()), ElementsAre("s4", "s5"));
    EXPECT_THAT(ShapeLabels(hl::FindObjectsOfType<Circle>()), IsEmpty());
}

}  // namespace

namespace {

// The labels of what a list by type holds, destroyed ones marked with "x".
std::vector<std::string> ListLabels(const std::vector<hl::Component*>& list) {
    std::vector<std::string> labels;
    labels.reserve(list.size());
    for (hl::Component* component : list) {
        // The lists hold plain Component pointers, so the label needs a cast; anything that is no
        // Shape would show as "?".
        const auto* shape = dynamic_cast<Shape*>(component);
        labels.push_back((shape != nullptr ? shape->label : "?") + (component->IsDestroyed() ? "x" : ""));
    }
    return labels;
}

// Lists by type keep what was destroyed until the end of the frame, whether
// they were first asked for before the destroy or after it; then every list
// lets go of it, and only of it.
TEST(TypeListSweep, EndOfFrameLetsGoOfTheDestroyedInEveryList) {
    using ::testing::ElementsAre;
    enum class Target { Object, Parent, Component };
    struct Case {
        const char* name;
        Target target;
        bool askedBefore;  // the lists exist before the destroy
    };
    const Case cases[] = {
        {"object, lists asked before", Target::Object, true},
        {"object, lists first asked after", Target::Object, false},
        {"its parent, lists asked before", Target::Parent, true},
        {"component alone, lists asked before", Target::Component, true},
        {"component alone, lists first asked after", Target::Component, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh scene. The clock is declared first because the scene is given its
        // address, and locals are destroyed in reverse order.
        hl::FrameClock clock;
        hl::Scene scene("sweep", &clock);
        hl::GameObject& parent = *scene.CreateObject("parent");
        hl::GameObject& doomed = *scene.CreateObject("doomed", &parent.GetTransform());
        hl::GameObject& kept = *scene.CreateObject("kept");
        kept.AddComponent<Square>()->label = "square";
        // The doomed object holds two shapes, made between the two kept ones. The sweep must
        // therefore remove from the middle of a list, and destroying the Ring alone must spare its
        // neighbour.
        Ring& ring = *doomed.AddComponent<Ring>().Get();
        ring.label = "ring";
        doomed.AddComponent<Square>()->label = "doomedSquare";
        kept.AddComponent<Circle>()->label = "circle";
        // Each call asks the scene again, so the first call of a lambda is also the first request
        // for that type in the scene.
        const auto shapes = [&] { return ListLabels(scene.ComponentsOfType<Shape>()); };
        const auto circles = [&] { return ListLabels(scene.ComponentsOfType<Circle>()); };
        const auto rings = [&] { return ListLabels(scene.ComponentsOfType<Ring>()); };
        const auto squares = [&] { return ListLabels(scene.ComponentsOfType<Square>()); };
        // Four shapes: "square", "ring", "doomedSquare" and "circle". The Ring counts as a circle
        // too, which gives two circles, one ring and two squares.
        if (c.askedBefore) {
            EXPECT_EQ(shapes().size(), 4u);
            EXPECT_EQ(circles().size(), 2u);
            EXPECT_EQ(rings().size(), 1u);
            EXPECT_EQ(squares().size(), 2u);
        }

        switch (c.target) {
        case Target::Object: scene.Destroy(doomed); break;
        // The doomed object is a child of this one, so it must end up marked just as if it had
        // been destroyed directly.
        case Target::Parent: scene.Destroy(parent); break;
        case Target::Component: scene.Destroy(ring); break;
        }
        const bool wholeObject = c.target != Target::Component;
        // Still listed, but marked. Where nothing was asked before, this call is the first
        // request, and it must find the destroyed Ring as well.
        EXPECT_THAT(circles(), ElementsAre("ringx", "circle"));
        EXPECT_THAT(rings(), ElementsAre("ringx"));
        // The Square beside the Ring is marked when the whole object goes, and left unmarked when
        // only the Ring does.
        EXPECT_THAT(squares(), ElementsAre("square", wholeObject ? "doomedSquarex" : "doomedSquare"));

        scene.RunDestruction();
        EXPECT_THAT(circles(), ElementsAre("circle"));
        EXPECT_THAT(rings(), ElementsAre());
        if (wholeObject) {
            // Shapes are not asked for between the destroy and the sweep, so without the earlier
            // request this list is first made after the sweep.
            EXPECT_THAT(shapes(), ElementsAre("square", "circle"));
            EXPECT_THAT(squares(), ElementsAre("square"));
        } else {
            EXPECT_THAT(shapes(), ElementsAre("square", "doomedSquare", "circle"));
            EXPECT_THAT(squares(), ElementsAre("square", "doomedSquare"));
        }
    }
}

}  // namespace
