// The shipped game headless from nothing to its first frame: GameApp's boot (types, store, languages,
// services, the main scene) and one frame through its Present (aim: under 15 ms). A boot happens once
// a process, so each one runs in a forked child, which reports the time it took. "FirstRun" boots
// into an empty data folder, "Returning" into the folder an earlier boot left.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "app/game_app.h"
#include "engine/log.h"
#include "platform/headless/headless_backend.h"

namespace {

namespace fs = std::filesystem;

// Boots and runs one frame in a child process; the seconds it took, or a negative number on failure.
double BootInChild(const fs::path& dataDir) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        close(fds[0]);
        app::Options options;
        options.assets = DRALEN_BENCH_ASSETS;
        options.headless = true;
        options.dataDir = dataDir.string();
        const auto start = std::chrono::steady_clock::now();
        app::GameApp game(options, std::make_unique<headless::HeadlessBackend>());
        if (!game.Boot()) _exit(1);
        game.Frame();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const bool sent = write(fds[1], &seconds, sizeof seconds) == static_cast<ssize_t>(sizeof seconds);
        // What the store holds is committed; the teardown is no part of the measure.
        _exit(sent ? 0 : 1);
    }
    close(fds[1]);
    double seconds = -1;
    if (read(fds[0], &seconds, sizeof seconds) != static_cast<ssize_t>(sizeof seconds)) seconds = -1;
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

void BM_BootToFirstFrame(benchmark::State& state, bool returning) {
    engine::Log::SetEcho(false);
    const fs::path dataDir = fs::temp_directory_path() / ("dralen_boot_bench_" + std::to_string(getpid()));
    fs::remove_all(dataDir);
    if (returning && BootInChild(dataDir) < 0) return state.SkipWithError("the game did not boot");
    for (auto _ : state) {
        if (!returning) fs::remove_all(dataDir);
        const double seconds = BootInChild(dataDir);
        if (seconds < 0) {
            state.SkipWithError("the game did not boot");
            break;
        }
        state.SetIterationTime(seconds);
    }
    fs::remove_all(dataDir);
}
BENCHMARK_CAPTURE(BM_BootToFirstFrame, FirstRun, false)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BootToFirstFrame, Returning, true)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
