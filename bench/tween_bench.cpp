// 10,000 concurrent eased float tweens stepped once per frame (time per iteration = time per frame):
// ours against tweeny on the same work.
// Each tween runs 0.5 to 2 s with in-out quadratic easing, back and forth without end, writing a float.

#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <chrono>
#include <vector>

#include "tween/manager.h"
#include "tween/tweens.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFrameMicros = 16667;

float DurationOf(int i) { return 0.5f + static_cast<float>(i % 16) * 0.1f; }

// Our engine: one manager update per frame.
class OurTweens {
public:
    explicit OurTweens(int count) : values_(count) {
        tween::KillAll();
        for (int i = 0; i < count; ++i) {
            float* v = &values_[i];
            tween::Float([v] { return *v; }, [v](float x) { *v = x; }, 1, DurationOf(i))
                .SetEase(tween::Ease::InOutQuad)
                .SetLoops(-1, tween::LoopType::Yoyo);
        }
        tween::Manager::Get().Update(0);
    }
    ~OurTweens() { tween::KillAll(); }
    void Step() { tween::Manager::Get().Update(kFrame); }
    float Sample() const { return values_[values_.size() / 2]; }

private:
    std::vector<float> values_;
};

// Tweeny: step each tween, and turn it round at either end for the same back-and-forth.
class TweenyTweens {
public:
    explicit TweenyTweens(int count) : values_(count) {
        tweens_.reserve(count);
        for (int i = 0; i < count; ++i)
            tweens_.push_back(
                tweeny::from(0.0f).to(1.0f).during(static_cast<int>(DurationOf(i) * 1e6f)).via(tweeny::easing::quadraticInOut));
    }
    void Step() {
        for (size_t i = 0; i < tweens_.size(); ++i) {
            auto& t = tweens_[i];
            values_[i] = t.step(kFrameMicros);
            if (t.direction() > 0 && t.progress() >= 1)
                t.backward();
            else if (t.direction() < 0 && t.progress() <= 0)
                t.forward();
        }
    }
    float Sample() const { return values_[values_.size() / 2]; }

private:
    std::vector<tweeny::tween<float>> tweens_;
    std::vector<float> values_;
};

template <class Tweens>
void BM_Frame(benchmark::State& state) {
    Tweens tweens(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        tweens.Step();
        benchmark::DoNotOptimize(tweens.Sample());
    }
}

// Both in the same run, frame by frame, timed apart: the ratio is ours over tweeny's.
void BM_SideBySide(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    OurTweens ours(count);
    TweenyTweens theirs(count);
    using Clock = std::chrono::steady_clock;
    Clock::duration ourTime{}, theirTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        ours.Step();
        const auto t1 = Clock::now();
        theirs.Step();
        const auto t2 = Clock::now();
        ourTime += t1 - t0;
        theirTime += t2 - t1;
        benchmark::DoNotOptimize(ours.Sample() + theirs.Sample());
    }
    const double frames = static_cast<double>(state.iterations());
    const double ourMs = std::chrono::duration<double, std::milli>(ourTime).count() / frames;
    const double theirMs = std::chrono::duration<double, std::milli>(theirTime).count() / frames;
    state.counters["ours_ms_per_frame"] = ourMs;
    state.counters["tweeny_ms_per_frame"] = theirMs;
    state.counters["ratio_ours_to_tweeny"] = ourMs / theirMs;
}

BENCHMARK(BM_Frame<OurTweens>)->Name("ours/frame")->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame<TweenyTweens>)->Name("tweeny/frame")->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SideBySide)->Name("side_by_side")->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
