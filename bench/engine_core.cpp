// Engine core costs: one frame of a 2 000-object scene, and copying a
// 200-object template.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/content/Engine.h"
#include "engine/content/FieldVisitor.h"
#include "engine/content/Template.h"
#include "engine/content/Time.h"
#include "engine/content/World.h"

namespace {

// Turns its object a little every frame.
class Spinner : public hl::Component {
public:
    float speed = 90.0f;
    hl::Ref<Spinner> parent;
    glm::vec3 axis{0.0f, 1.0f, 0.0f};

    void Update() override {
        hl::Transform& transform = GetTransform();
        // The step is multiplied on the left, so it turns about the parent's axes: at 90 degrees
        // per second, a 1/60 s frame adds 1.5 degrees. angleAxis expects a unit-length axis.
        transform.SetLocalRotation(glm::angleAxis(glm::radians(speed * hl::Time::DeltaTime()), axis) *
                                   transform.GetLocalRotation());
    }
    void Fields(hl::FieldVisitor& v) override {
        v.Field("speed", speed);
        v.Field("parent", parent);
        v.Field("axis", axis);
    }
};

// A tree of `count` objects, ten children per node, each with a Spinner
// referring to its parent's.
void BuildTree(hl::Scene& scene, int count, std::vector<hl::GameObject*>& roots) {
    std::vector<hl::GameObject*> objects;
    for (int i = 0; i < count; ++i) {
        // Creation order gives the parent's index: objects 1 to 10 hang from 0, 11 to 20 from 1,
        // and 199 from 19. That index is below i, so the parent and its Spinner already exist.
        hl::GameObject* parent = i == 0 ? nullptr : objects[static_cast<size_t>((i - 1) / 10)];
        hl::GameObject* object =
            scene.CreateObject("Node" + std::to_string(i), parent != nullptr ? &parent->GetTransform() : nullptr).Get();
        auto spinner = object->AddComponent<Spinner>();
        if (parent != nullptr) {
            spinner->parent = parent->GetComponent<Spinner>();
        }
        objects.push_back(object);
    }
    // Only the tree's root is handed back, added to what the caller already has. It needs a count
    // of at least 1.
    roots.push_back(objects.front());
}

void SceneFrame(benchmark::State& state) {
    hl::Engine engine;
    engine.MakeCurrent();
    engine.SetFixedStep(1.0f / 60.0f);
    std::vector<hl::GameObject*> roots;
    for (int i = 0; i < 10; ++i) {
        BuildTree(engine.GetScene(), 200, roots);
    }
    // Work done only in the first frame after building stays out of the timed loop.
    engine.Frame();
    for (auto _ : state) {
        engine.Frame();
    }
    state.counters["objects"] = static_cast<double>(engine.GetScene().GetObjectCount());
    // An inverted rate is elapsed seconds over iterations: 1000 frames in 0.05 s give 0.00005.
    state.counters["ns_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(SceneFrame)->Unit(benchmark::kMicrosecond);

void CopyTemplate(benchmark::State& state) {
    hl::Engine engine;
    engine.MakeCurrent();
    engine.SetFixedStep(1.0f / 60.0f);
    hl::Template prefab("Bench/Tree");
    std::vector<hl::GameObject*> roots;
    // The tree is built in the template's own storage, so the engine's scene holds nothing but
    // copies.
    BuildTree(prefab.GetStorage(), 200, roots);
    prefab.AddRoot(*roots.front());

    int copies = 0;
    for (auto _ : state) {
        const hl::Ref<hl::GameObject> copy = hl::Instantiate(prefab);
        benchmark::DoNotOptimize(copy.Get());
        // Clearing every 50 copies keeps the scene to about 10 000 objects, so later iterations do
        // not run against an ever larger one. The destruction and the frame after it fall inside
        // the pause.
        if (++copies == 50) {
            state.PauseTiming();
            for (const auto& root : engine.GetScene().GetRootObjects()) {
                hl::Destroy(root);
            }
            engine.Frame();
            copies = 0;
            state.ResumeTiming();
        }
    }
    // Has to match the count given to BuildTree above.
    state.counters["objects_per_copy"] = 200;
}
BENCHMARK(CopyTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
