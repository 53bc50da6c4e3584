/*
 * Provides the component types, the shared hook log and the EngineTest fixture that the scene
 * tests build on. EngineTest registers the types under fixed names before each test, so content
 * files can refer to them, and empties the log. Components then append to that log while the
 * engine runs, and tests read it back, filtered through Only. The log is one object for the whole
 * process, so its contents are meaningful only from the last clear onwards.
 */
#pragma once

// Components and helpers shared by the engine tests.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/Engine.h"
#include "engine/content/EnumRegistry.h"
#include "engine/content/FieldVisitor.h"
#include "engine/content/MethodRegistry.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/content/Time.h"
#include "engine/content/World.h"
#include "services_fresh.h"

namespace test {

// An inline function has one static across all translation units, so components and tests that
// include this header see the same vector.
inline std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// Logs every lifecycle hook as "Hook:objectName".
class Recorder : public hl::Component {
public:
    std::string label;

    void Awake() override { Add("Awake"); }
    void Start() override { Add("Start"); }
    void Update() override { Add("Update"); }
    void OnDestroy() override { Add("OnDestroy"); }
    void OnEnable() override { Add("OnEnable"); }
    void OnDisable() override { Add("OnDisable"); }
    void Fields(hl::FieldVisitor& v) override { v.Field("label", label); }

private:
    // The object must still be reachable in every hook, OnDestroy included, because the entry is
    // built from its name, as in "Update:Root".
    void Add(const std::string& hook) { Log().push_back(hook + ":" + GetGameObject().GetName()); }
};

enum class Hue { RED, GREEN, BLUE };

struct TestResource {
    std::string path;
};

// Carries one field of every kind.
class Linker : public hl::Component {
public:
    bool flag = false;
    int count = 0;
    float speed = 0.0f;
    std::string text;
    glm::vec2 size{0.0f};
    glm::vec3 offset{0.0f};
    glm::vec4 tint{0.0f};
    glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
    Hue hue = Hue::RED;
    hl::Ref<hl::GameObject> target;
    hl::Ref<Recorder> recorder;
    std::vector<hl::Ref<Recorder>> recorders;
    std::vector<int> numbers;
    std::vector<Hue> hues;
    std::shared_ptr<TestResource> resource;
    std::shared_ptr<hl::Template> prefab;
    hl::PersistentCall onClick;

    void Fields(hl::FieldVisitor& v) override {
        v.Field("flag", flag);
        v.Field("count", count);
        v.Field("speed", speed);
        v.Field("text", text);
        v.Field("size", size);
        v.Field("offset", offset);
        // The tint is visited through Color, although it is a vec4.
        v.Color("tint", tint);
        v.Field("turn", turn);
        v.Field("hue", hue);
        v.Field("target", target);
        v.Field("recorder", recorder);
        v.Field("recorders", recorders);
        v.Field("numbers", numbers);
        v.Field("hues", hues);
        v.Field("resource", resource);
        v.Field("prefab", prefab);
        v.Field("onClick", onClick);
    }
};

// Counts the live instances of its type when it goes.
class Group : public hl::Component {
public:
    // The lookup runs inside the hook, so the number shows what a search finds while objects are
    // being destroyed.
    void OnDestroy() override { Log().push_back("remaining " + std::to_string(hl::FindObjectsOfType<Group>().size())); }
};

class Clicker : public hl::Component {
public:
    int clicks = 0;
    void Click() { ++clicks; }
};

// SetUp calls this for each test, so within one process the same names are registered again and
// again.
inline void RegisterTestTypes() {
    hl::ComponentRegistry::Register<Recorder>("Recorder");
    hl::ComponentRegistry::Register<Linker>("Linker");
    hl::ComponentRegistry::Register<Group>("Group");
    hl::ComponentRegistry::Register<Clicker>("Clicker");
    hl::EnumRegistry::Register<Hue>("Hue", {{"RED", Hue::RED}, {"GREEN", Hue::GREEN}, {"BLUE", Hue::BLUE}});
    hl::MethodRegistry::Register<Clicker>("Clicker.Click", &Clicker::Click);
    // Only a path that begins with "Missing" yields null: "Missing/a" does, "a/Missing" gives a
    // resource. This lets content exercise a failed load without touching the disk.
    hl::Resources::RegisterLoader<TestResource>("TestResource", [](const std::string& path) {
        return path.rfind("Missing", 0) == 0 ? nullptr : std::make_shared<TestResource>(TestResource{path});
    });
}

// A running engine with fixed 1/60 s frames, current for the test, reading
// content from tests/engine/data.
class EngineTest : public FreshServices {
protected:
    void SetUp() override {
        RegisterTestTypes();
        hl::Resources::SetContentRoot(std::string(HUELINK_SOURCE_DIR) + "/tests/engine/data");
        engine.SetFixedStep(1.0f / 60.0f);
        // Entries left by an earlier test would otherwise be counted in this one.
        Log().clear();
    }
    hl::Scene& scene() { return engine.GetScene(); }

    // The log entries that start with `prefix`, in order.
    static std::vector<std::string> Only(const std::string& prefix) {
        std::vector<std::string> found;
        for (const std::string& entry : Log()) {
            // Searching backwards from position 0 can match only at the start. The match is a bare
            // prefix, so "Update:A" would also pick up an object named "Ab".
            if (entry.rfind(prefix, 0) == 0) {
                found.push_back(entry);
            }
        }
        return found;
    }

    // Constructed after the base constructor has reset the services, and destroyed after TearDown
    // has reset them again.
    hl::Engine engine;
};

}  // namespace test
