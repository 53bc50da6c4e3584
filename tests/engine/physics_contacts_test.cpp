#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/MathUtil.h"
#include "engine/physics/Physics.h"
#include "physics_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using physicstest::ContactLog;
using physicstest::Events;

class PhysicsContacts : public physicstest::PhysicsTest {
protected:
    // An object with a logging component and a box collider.
    hl::Ref<hl::BoxCollider> AddBox(const std::string& name, const glm::vec3& position, bool isTrigger,
                                    const glm::vec3& size = glm::vec3(1.0f), hl::Transform* parent = nullptr) {
        const hl::Ref<hl::GameObject> object = hl::CreateObject(name, parent);
        object->GetTransform().SetLocalPosition(position);
        object->AddComponent<ContactLog>();
        hl::Ref<hl::BoxCollider> collider = object->AddComponent<hl::BoxCollider>();
        collider->size = size;
        collider->isTrigger = isTrigger;
        return collider;
    }

    // Moves `box` along x by `step` before each frame; the events as "frame: event".
    std::vector<std::string> Sweep(hl::Transform& box, float step, int frames) {
        std::vector<std::string> timeline;
        for (int frame = 1; frame <= frames; ++frame) {
            box.SetLocalPosition(box.GetLocalPosition() + glm::vec3(step, 0, 0));
            for (const std::string& event : Run()) {
                timeline.push_back(std::to_string(frame) + ": " + event);
            }
        }
        return timeline;
    }
};

struct SweepCase {
    const char* name;
    bool tileTrigger;
    bool blockTrigger;
    glm::vec3 blockSize;
    glm::vec3 blockTurn;   // Euler degrees of the moving box
    glm::vec3 parentTurn;  // Euler degrees of its parent
    float height;          // the moving box's y
    int enterFrame;        // 0: no contact at all
    int exitFrame;
};

// A unit tile at the origin; a block from x = -3 moves by 0.25 a frame for 24 frames.
TEST_F(PhysicsContacts, BoxesMovingThroughEachOther) {
    const glm::vec3 unit(1.0f);
    const glm::vec3 none(0.0f);
    const SweepCase cases[] = {
        {"trigger and solid", true, false, unit, none, none, 0.0f, 9, 16},
        {"solid and trigger", false, true, unit, none, none, 0.0f, 9, 16},
        {"two triggers", true, true, unit, none, none, 0.0f, 9, 16},
        {"two solids", false, false, unit, none, none, 0.0f, 0, 0},
        {"passing just above", true, true, unit, none, none, 1.0f, 0, 0},
        {"long box", true, false, {3, 1, 1}, none, none, 0.0f, 5, 20},
        {"long box turned a quarter", true, false, {3, 1, 1}, {0, 90, 0}, none, 0.0f, 9, 16},
        {"long box under a turned parent", true, false, {3, 1, 1}, none, {0, 90, 0}, 0.0f, 9, 16},
        {"box turned 45 degrees", true, false, unit, {0, 45, 0}, none, 0.0f, 8, 17},
    };
    for (const SweepCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine().LoadSceneNow("Empty");
        AddBox("Tile", {0, 0, 0}, c.tileTrigger);
        const hl::Ref<hl::GameObject> mover = hl::CreateObject("Mover");
        mover->GetTransform().SetLocalPosition({-3, c.height, 0});
        mover->GetTransform().SetLocalEulerAngles(c.parentTurn);
        const hl::Ref<hl::BoxCollider> block =
            AddBox("Block", {0, 0, 0}, c.blockTrigger, c.blockSize, &mover->GetTransform());
        block->GetTransform().SetLocalEulerAngles(c.blockTurn);
        Run();

        const std::vector<std::string> timeline = Sweep(mover->GetTransform(), 0.25f, 24);
        if (c.enterFrame == 0) {
            EXPECT_THAT(timeline, IsEmpty());
            continue;
        }
        const std::string in = std::to_string(c.enterFrame) + ": ";
        const std::string out = std::to_string(c.exitFrame) + ": ";
        EXPECT_THAT(timeline, ElementsAre(in + "enter Tile Block", in + "enter Block Tile", out + "exit Tile Block",
                                          out + "exit Block Tile"));
    }
}

// The parts a change may touch: the block's collider, its holder, the
// holder's parent, and a lifted object the holder may move below.
struct Rig {
    hl::BoxCollider& block;
    hl::Transform& holder;
    hl::Transform& root;
    hl::Transform& lift;
};

struct ChangeCase {
    const char* name;
    void (*apply)(Rig& rig);
    void (*undo)(Rig& rig);
};

// Boxes are kept from frame to frame; any change of one, however it comes,
// ends the contact, and undoing it begins the contact again.
TEST_F(PhysicsContacts, AnyChangeOfABoxShowsInTheNextFrame) {
    const ChangeCase cases[] = {
        {"size", [](Rig& r) { r.block.size = glm::vec3(0.5f); }, [](Rig& r) { r.block.size = glm::vec3(1.0f); }},
        {"centre",
         [](Rig& r) {
             r.block.center = {2, 0, 0};
         },
         [](Rig& r) {
             r.block.center = {0, 0, 0};
         }},
        {"own position",
         [](Rig& r) {
             r.block.GetTransform().SetPosition({3, 0, 0});
         },
         [](Rig& r) {
             r.block.GetTransform().SetPosition({0.9f, 0, 0});
         }},
        {"holder scale", [](Rig& r) { r.holder.SetLocalScale(glm::vec3(0.5f)); },
         [](Rig& r) { r.holder.SetLocalScale(glm::vec3(1.0f)); }},
        {"holder turn",
         [](Rig& r) {
             r.holder.SetLocalEulerAngles({0, 0, 0});
         },
         [](Rig& r) {
             r.holder.SetLocalEulerAngles({0, 90, 0});
         }},
        {"root move",
         [](Rig& r) {
             r.root.SetLocalPosition({0, 2, 0});
         },
         [](Rig& r) {
             r.root.SetLocalPosition({0, 0, 0});
         }},
        {"new parent", [](Rig& r) { r.holder.SetParent(&r.lift, false); },
         [](Rig& r) { r.holder.SetParent(&r.root, false); }},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine().LoadSceneNow("Empty");
        AddBox("Tile", {0, 0, 0}, true);
        // The holder at x = 2 is turned a quarter: the block's local -z runs
        // along world -x, so it sits at x = 0.9, 0.1 deep in the tile.
        const hl::Ref<hl::GameObject> root = hl::CreateObject("Root");
        const hl::Ref<hl::GameObject> lift = hl::CreateObject("Lift");
        lift->GetTransform().SetLocalPosition({0, 2, 0});
        const hl::Ref<hl::GameObject> holder = hl::CreateObject("Holder", &root->GetTransform());
        holder->GetTransform().SetLocalPosition({2, 0, 0});
        holder->GetTransform().SetLocalEulerAngles({0, 90, 0});
        const hl::Ref<hl::BoxCollider> block =
            AddBox("Block", {0, 0, -1.1f}, false, glm::vec3(1.0f), &holder->GetTransform());
        Rig rig{*block, holder->GetTransform(), root->GetTransform(), lift->GetTransform()};
        ASSERT_THAT(Run(), ElementsAre("enter Tile Block", "enter Block Tile"));
        EXPECT_THAT(Run(2), IsEmpty());

        c.apply(rig);
        EXPECT_THAT(Run(), ElementsAre("exit Tile Block", "exit Block Tile"));
        c.undo(rig);
        EXPECT_THAT(Run(), ElementsAre("enter Tile Block", "enter Block Tile"));
    }
}

struct SwitchCase {
    const char* name;
    void (*off)(hl::BoxCollider& collider);
    void (*on)(hl::BoxCollider& collider);
};

// Switched off, a collider parts without a word (a tile switched off under
// the block it holds must keep it), and meets again once it is back on.
TEST_F(PhysicsContacts, SwitchedOffEndsSilentlyAndBeginsAgainWhenOn) {
    const SwitchCase cases[] = {
        {"collider disabled", [](hl::BoxCollider& c) { c.SetEnabled(false); },
         [](hl::BoxCollider& c) { c.SetEnabled(true); }},
        {"object inactive", [](hl::BoxCollider& c) { c.GetGameObject().SetActive(false); },
         [](hl::BoxCollider& c) { c.GetGameObject().SetActive(true); }},
        {"parent inactive", [](hl::BoxCollider& c) { c.GetTransform().GetParent()->GetGameObject().SetActive(false); },
         [](hl::BoxCollider& c) { c.GetTransform().GetParent()->GetGameObject().SetActive(true); }},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine().LoadSceneNow("Empty");
        const hl::Ref<hl::GameObject> board = hl::CreateObject("Board");
        const hl::Ref<hl::BoxCollider> tile = AddBox("Tile", {0, 0, 0}, true, glm::vec3(1.0f), &board->GetTransform());
        const hl::Ref<hl::BoxCollider> block = AddBox("Block", {0.2f, 0, 0}, false);
        EXPECT_THAT(Run(), ElementsAre("enter Tile Block", "enter Block Tile"));

        c.off(*tile);
        EXPECT_THAT(Run(3), IsEmpty());
        c.on(*tile);
        EXPECT_THAT(Run(), ElementsAre("enter Tile Block", "enter Block Tile"));

        // Switched off, moved away and back on: nothing at all.
        c.off(*tile);
        Run();
        block->GetTransform().SetLocalPosition({5, 0, 0});
        c.on(*tile);
        EXPECT_THAT(Run(2), IsEmpty());
    }
}

// Reads the other side at its exit, as a tile reads the block that left it.
class ExitReader : public hl::Component {
public:
    void OnTriggerExit(hl::Component& other) override {
        Events().push_back(std::string("read ") + (other.GetGameObject().CompareTag("Block") ? "Block" : "other") +
                           (other.IsDestroyed() ? " destroyed" : " live"));
    }
};

TEST_F(PhysicsContacts, ADestroyedColliderEndsWithAnExitToTheSurvivors) {
    engine().LoadSceneNow("Empty");
    const hl::Ref<hl::BoxCollider> tile = AddBox("Tile", {0, 0, 0}, true);
    tile->GetGameObject().AddComponent<ExitReader>();
    const hl::Ref<hl::BoxCollider> block = AddBox("Block", {0, 0, 0}, false);
    block->GetGameObject().SetTag("Block");
    Run();

    hl::Destroy(block->GetGameObject());
    EXPECT_THAT(Run(), ElementsAre("exit Tile Block", "read Block destroyed"));
    EXPECT_THAT(Run(), IsEmpty());
}

TEST_F(PhysicsContacts, ADestroyedColliderComponentAloneIsHeardOnItsObjectToo) {
    engine().LoadSceneNow("Empty");
    AddBox("Tile", {0, 0, 0}, true);
    const hl::Ref<hl::BoxCollider> block = AddBox("Block", {0, 0, 0}, false);
    Run();

    hl::Destroy(block);
    EXPECT_THAT(Run(), ElementsAre("exit Tile Block", "exit Block Tile"));
}

TEST_F(PhysicsContacts, ABlockDestroyedWithTheTileItSitsInEndsQuietly) {
    engine().LoadSceneNow("Empty");
    const hl::Ref<hl::GameObject> group = hl::CreateObject("TileGroup");
    const hl::Ref<hl::BoxCollider> tile = AddBox("Tile", {0, 0, 0}, true, glm::vec3(1.0f), &group->GetTransform());
    const hl::Ref<hl::BoxCollider> block = AddBox("Block", {0.1f, 0, 0}, false);
    const hl::Ref<hl::BoxCollider> other = AddBox("Other", {3, 0, 0}, true);
    EXPECT_THAT(Run(), ElementsAre("enter Tile Block", "enter Block Tile"));

    // Taken into the tile: the contact lasts through the change of parent.
    block->GetTransform().SetParent(&tile->GetTransform(), true);
    block->GetTransform().SetLocalPosition({0, 0, 0});
    EXPECT_THAT(Run(), IsEmpty());

    hl::Destroy(group);
    EXPECT_THAT(Run(3), IsEmpty());
    // The others go on as before.
    other->GetTransform().SetLocalPosition({0, 0, 0});
    const hl::Ref<hl::BoxCollider> next = AddBox("Next", {0, 0, 0}, false);
    EXPECT_THAT(Run(), ElementsAre("enter Other Next", "enter Next Other"));
}

TEST_F(PhysicsContacts, EndsComeFirstThenBeginsInCreationOrder) {
    engine().LoadSceneNow("Empty");
    // Made right to left, so creation order differs from position order.
    AddBox("Tile3", {2, 0, 0}, true);
    AddBox("Tile2", {1, 0, 0}, true);
    AddBox("Tile1", {0, 0, 0}, true);
    const hl::Ref<hl::BoxCollider> block = AddBox("Block", {0, 0, 0}, false);
    EXPECT_THAT(Run(), ElementsAre("enter Tile1 Block", "enter Block Tile1"));

    block->GetTransform().SetLocalPosition({1.5f, 0, 0});
    EXPECT_THAT(Run(), ElementsAre("exit Tile1 Block", "exit Block Tile1", "enter Tile3 Block", "enter Block Tile3",
                                   "enter Tile2 Block", "enter Block Tile2"));
}

// Destroys the block that begins a contact with it.
class Eater : public hl::Component {
public:
    void OnTriggerEnter(hl::Component& other) override { hl::Destroy(other.GetGameObject()); }
};

TEST_F(PhysicsContacts, AColliderGoneDuringTheEventsBeginsNoMoreContacts) {
    engine().LoadSceneNow("Empty");
    const hl::Ref<hl::BoxCollider> eater = AddBox("Eater", {0, 0, 0}, true);
    eater->GetGameObject().AddComponent<Eater>();
    AddBox("Tile", {1, 0, 0}, true);
    AddBox("Block", {0.5f, 0, 0}, false);
    // The block reaches both; the eater hears first and destroys it, so the
    // tile hears neither its begin nor, later, its end.
    EXPECT_THAT(Run(), ElementsAre("enter Eater Block"));
    EXPECT_THAT(Run(), ElementsAre("exit Eater Block"));
}

// At its begin, switches off the collider of the object named `victim`.
class SwitchOther : public hl::Component {
public:
    hl::Ref<hl::BoxCollider> victim;
    void OnTriggerEnter(hl::Component&) override {
        if (victim) {
            victim->SetEnabled(false);
        }
    }
};

// Switches its object's collider back on at its next Update.
class SwitchBackOn : public hl::Component {
public:
    void Update() override {
        const hl::Ref<hl::BoxCollider> collider = GetComponent<hl::BoxCollider>();
        if (collider && !collider->IsEnabled()) {
            collider->SetEnabled(true);
        }
    }
};

TEST_F(PhysicsContacts, AContactSwitchedOffBeforeItsBeginBeginsOnceBackOn) {
    engine().LoadSceneNow("Empty");
    AddBox("Tile", {0, 0, 0}, true);
    const hl::Ref<hl::BoxCollider> first = AddBox("First", {0.2f, 0, 0}, false);
    const hl::Ref<hl::BoxCollider> second = AddBox("Second", {-0.2f, 0, 0}, false);
    first->GetGameObject().AddComponent<SwitchOther>()->victim = second;
    second->GetGameObject().AddComponent<SwitchBackOn>();
    // Every box stands still: the second's contact, dropped in the frame it
    // began, begins once its collider is back on.
    EXPECT_THAT(Run(), ElementsAre("enter Tile First", "enter First Tile"));
    EXPECT_THAT(Run(), ElementsAre("enter Tile Second", "enter Second Tile"));
    EXPECT_THAT(Run(3), IsEmpty());
}

TEST_F(PhysicsContacts, ContentSetsTheBoxAndItsSwitch) {
    engine().LoadSceneNow("Contacts");
    // "Sensor" is a trigger from x = -1 to 3 (centre 1, size 4): it reaches
    // "Reached" at 2.6, not "Missed" at -1.6; "Sleeper" has its collider off.
    EXPECT_THAT(Run(), ElementsAre("enter Sensor Reached", "enter Reached Sensor"));
    const hl::Ref<hl::BoxCollider> sleeper = hl::FindObjectsOfType<hl::BoxCollider>().back();
    ASSERT_EQ(sleeper->GetGameObject().GetName(), "Sleeper");
    EXPECT_FALSE(sleeper->IsEnabled());
    sleeper->SetEnabled(true);
    EXPECT_THAT(Run(), ElementsAre("enter Sensor Sleeper", "enter Sleeper Sensor"));
}

// Between two passes, the contacts of the given boxes are brought up to date
// at once, ends first, and the next pass raises nothing more for them; what
// moved besides is left to the pass.
TEST_F(PhysicsContacts, UpdatedContactsOfSomeBoxesAreRaisedAtOnceAndOnlyOnce) {
    engine().LoadSceneNow("Empty");
    AddBox("Tile1", {0, 0, 0}, true);
    AddBox("Tile2", {1, 0, 0}, true);
    AddBox("Tile3", {2, 0, 0}, true);
    AddBox("Far", {10, 0, 0}, true);
    const hl::Ref<hl::BoxCollider> left = AddBox("Left", {0, 0, 0}, false);
    const hl::Ref<hl::BoxCollider> right = AddBox("Right", {1, 0, 0}, false);
    const hl::Ref<hl::BoxCollider> other = AddBox("Other", {5, 0, 0}, false);
    Run();

    // Both blocks one tile on: Right leaves Tile2 before Left covers it.
    left->GetTransform().SetLocalPosition({1, 0, 0});
    right->GetTransform().SetLocalPosition({2, 0, 0});
    other->GetTransform().SetLocalPosition({10, 0, 0});
    Events().clear();
    hl::UpdateContacts(scene(), {left.Get(), right.Get()});
    EXPECT_THAT(Events(),
                ElementsAre("exit Tile1 Left", "exit Left Tile1", "exit Tile2 Right", "exit Right Tile2",
                            "enter Tile2 Left", "enter Left Tile2", "enter Tile3 Right", "enter Right Tile3"));
    EXPECT_THAT(Run(), ElementsAre("enter Far Other", "enter Other Far"));

    // Unchanged, and switched off: an update raises nothing, as a pass would not.
    Events().clear();
    hl::UpdateContacts(scene(), {left.Get()});
    left->SetEnabled(false);
    hl::UpdateContacts(scene(), {left.Get()});
    EXPECT_THAT(Events(), IsEmpty());
    left->SetEnabled(true);
    EXPECT_THAT(Run(), ElementsAre("enter Tile2 Left", "enter Left Tile2"));
}

// Asks for its block's contacts at each contact it hears.
class Updater : public hl::Component {
public:
    hl::Ref<hl::BoxCollider> block;
    void OnTriggerEnter(hl::Component& /*other*/) override { hl::UpdateContacts(GetScene(), {block.Get()}); }
    void OnTriggerExit(hl::Component& /*other*/) override { hl::UpdateContacts(GetScene(), {block.Get()}); }
};

TEST_F(PhysicsContacts, AnUpdateAskedByAContactHandlerLeavesThePassToIt) {
    engine().LoadSceneNow("Empty");
    const hl::Ref<hl::BoxCollider> tile1 = AddBox("Tile1", {0, 0, 0}, true);
    const hl::Ref<hl::BoxCollider> tile2 = AddBox("Tile2", {1, 0, 0}, true);
    const hl::Ref<hl::BoxCollider> block = AddBox("Block", {0, 0, 0}, false);
    for (const hl::Ref<hl::BoxCollider>& tile : {tile1, tile2}) {
        tile->GetGameObject().AddComponent<Updater>()->block = block;
    }
    EXPECT_THAT(Run(), ElementsAre("enter Tile1 Block", "enter Block Tile1"));
    block->GetTransform().SetLocalPosition({1, 0, 0});
    EXPECT_THAT(Run(), ElementsAre("exit Tile1 Block", "exit Block Tile1", "enter Tile2 Block", "enter Block Tile2"));
    EXPECT_THAT(Run(), IsEmpty());
}

}  // namespace
