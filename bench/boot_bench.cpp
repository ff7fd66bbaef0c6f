// The shipped game headless from nothing to its first frame: GameApp's boot (types, store, languages,
// services, the main scene) and one frame through its Present (aim: under 15 ms). A boot happens once
// a process, so each one runs in a forked child, which reports the time it took. "FirstRun" boots
// into an empty data folder, "Returning" into the folder an earlier boot left.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>

#include "app/game_app.h"
#include "engine/log.h"
#include "platform/headless/headless_backend.h"

namespace {

namespace fs = std::filesystem;

// What one boot took: wall-clock and processor seconds; negative when it failed.
struct BootTimes {
    double wall = -1;
    double cpu = -1;
};

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Boots and runs one frame in a child process, and reports what it took.
BootTimes BootInChild(const fs::path& dataDir) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t child = fork();
    if (child < 0) return {};
    if (child == 0) {
        close(fds[0]);
        app::Options options;
        options.assets = DRALEN_BENCH_ASSETS;
        options.headless = true;
        options.dataDir = dataDir.string();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = CpuSeconds();
        app::GameApp game(options, std::make_unique<headless::HeadlessBackend>());
        if (!game.Boot()) _exit(1);
        game.Frame();
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const BootTimes took{wall, CpuSeconds() - cpuStart};
        const bool sent = write(fds[1], &took, sizeof took) == static_cast<ssize_t>(sizeof took);
        // What the store holds is committed; the teardown is no part of the measure.
        _exit(sent ? 0 : 1);
    }
    close(fds[1]);
    BootTimes took;
    if (read(fds[0], &took, sizeof took) != static_cast<ssize_t>(sizeof took)) took = {};
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? took : BootTimes{};
}

void BM_BootToFirstFrame(benchmark::State& state, bool returning) {
    engine::Log::SetEcho(false);
    const fs::path dataDir = fs::temp_directory_path() / ("dralen_boot_bench_" + std::to_string(getpid()));
    fs::remove_all(dataDir);
    if (returning && BootInChild(dataDir).wall < 0) return state.SkipWithError("the game did not boot");
    double cpu = 0;
    for (auto _ : state) {
        if (!returning) fs::remove_all(dataDir);
        const BootTimes took = BootInChild(dataDir);
        if (took.wall < 0) {
            state.SkipWithError("the game did not boot");
            break;
        }
        state.SetIterationTime(took.wall);
        cpu += took.cpu;
    }
    // The processor's share, which waits on the disk and other programs do not inflate.
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
    fs::remove_all(dataDir);
}
BENCHMARK_CAPTURE(BM_BootToFirstFrame, FirstRun, false)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BootToFirstFrame, Returning, true)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
