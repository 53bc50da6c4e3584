// One frame of 10 000 running animations.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/anim/Tweens.h"

namespace {

constexpr int kAnimations = 10000;

void BM_UpdateTenThousandTweens(benchmark::State& state) {
    hl::TweenManager& manager = hl::TweenManager::Instance();
    manager.Reset();
    // Sized once and not resized afterwards: the getters and setters below hold references to its
    // elements, which a reallocation would leave dangling.
    std::vector<glm::vec3> values(kAnimations, glm::vec3(0.0f));
    for (int i = 0; i < kAnimations; ++i) {
        glm::vec3& value = values[static_cast<size_t>(i)];
        // Durations run from 0.5 s at i = 0 to about 1.5 s at i = 9999, so the yoyo tweens turn
        // round in different frames instead of all in one.
        hl::Tweens::To<glm::vec3>([&value] { return value; }, [&value](glm::vec3 v) { value = v; },
                                  glm::vec3(1.0f, 2.0f, 3.0f), 0.5f + 0.0001f * static_cast<float>(i))
            .SetLoops(-1, hl::LoopType::Yoyo);
    }
    for (auto _ : state) {
        manager.Update(1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["animations"] = static_cast<double>(manager.ActiveCount());
    state.SetItemsProcessed(state.iterations() * kAnimations);
    // The manager is a shared instance that outlives this function, so its tweens must go before
    // the vector they write into does.
    manager.Reset();
}

void BM_UpdateTenThousandTweensInSequences(benchmark::State& state) {
    hl::TweenManager& manager = hl::TweenManager::Instance();
    manager.Reset();
    std::vector<float> values(kAnimations, 0.0f);
    // Four joined tweens per sequence make 2500 sequences. The inner loop writes up to index i +
    // 3, so kAnimations has to stay a multiple of 4.
    for (int i = 0; i < kAnimations; i += 4) {
        hl::Sequence& sequence = hl::Tweens::NewSequence();
        for (int j = 0; j < 4; ++j) {
            float& value = values[static_cast<size_t>(i + j)];
            sequence.Join(
                hl::Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.5f));
        }
        sequence.SetLoops(-1, hl::LoopType::Restart);
    }
    for (auto _ : state) {
        manager.Update(1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kAnimations);
    manager.Reset();
}

}  // namespace

BENCHMARK(BM_UpdateTenThousandTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateTenThousandTweensInSequences)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
