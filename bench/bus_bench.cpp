// The event bus against Boost.Signals2 on the same workload: fetch the event, dispatch one int to N listeners.

#include <benchmark/benchmark.h>

#include <boost/signals2.hpp>
#include <cstdint>
#include <vector>

#include "game/core/signals.h"

namespace {
using namespace Torvane::Dralen;

// A type of its own keys a separate event for the two bus benchmarks, so a dispatch reaches just
// the counters that BM_BusDispatch registers.
class BenchEvent : public AKeloEvent<int> {};

struct Counter {
    int64_t sum = 0;
    void OnValue(int v) { sum += v; }
};

using BoostSignal = boost::signals2::signal<void(int)>;
using BoostUnlockedSignal =
    boost::signals2::signal_type<void(int), boost::signals2::keywords::mutex_type<boost::signals2::dummy_mutex>>::type;

// The registry's role on the Boost side: one process-wide signal, fetched at each use.
template <class Signal>
Signal& BoostRegistry() {
    // Built on the first call, one for each Signal type, so the locked and unlocked runs never
    // share connections. Each later fetch still pays the check that it is built.
    static Signal signal;
    return signal;
}

// With 10 listeners and 1,000,000 iterations in 0.05 s, the 10,000,000 calls print as 5 ns each.
void ReportPerListenerCall(benchmark::State& state, int listeners) {
    // An inverted rate prints as time per listener call.
    state.counters["per_listener_call"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * listeners, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The fetch alone, so that its share of BM_BusDispatch can be told from the calls.
void BM_BusGet(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(&Signals::Get<BenchEvent>());
}
BENCHMARK(BM_BusGet);

void BM_BusDispatch(benchmark::State& state) {
    const int listeners = static_cast<int>(state.range(0));
    // Full size from the start: the listeners keep pointers to the elements, which a growing
    // vector would move.
    std::vector<Counter> counters(static_cast<size_t>(listeners));
    for (Counter& c : counters) Signals::Get<BenchEvent>().AddListener({&c, &Counter::OnValue});
    int value = 0;
    for (auto _ : state) Signals::Get<BenchEvent>().Dispatch(++value);
    // The event outlives `counters`, and the benchmark function is entered again for other runs. A
    // listener left here would be called on freed memory.
    for (Counter& c : counters) Signals::Get<BenchEvent>().RemoveListener({&c, &Counter::OnValue});
    benchmark::DoNotOptimize(counters.data());
    ReportPerListenerCall(state, listeners);
}
BENCHMARK(BM_BusDispatch)->Arg(1)->Arg(10);

template <class Signal>
void BM_BoostDispatch(benchmark::State& state) {
    const int listeners = static_cast<int>(state.range(0));
    std::vector<Counter> counters(static_cast<size_t>(listeners));
    std::vector<boost::signals2::connection> connections;
    for (Counter& c : counters) connections.push_back(BoostRegistry<Signal>().connect([&c](int v) { c.OnValue(v); }));
    int value = 0;
    for (auto _ : state) BoostRegistry<Signal>()(++value);
    // Destroying a plain Boost connection does not disconnect it, and the slots refer to the local
    // counters.
    for (auto& connection : connections) connection.disconnect();
    benchmark::DoNotOptimize(counters.data());
    ReportPerListenerCall(state, listeners);
}
BENCHMARK_TEMPLATE(BM_BoostDispatch, BoostSignal)->Arg(1)->Arg(10);
BENCHMARK_TEMPLATE(BM_BoostDispatch, BoostUnlockedSignal)->Arg(1)->Arg(10);

}  // namespace
