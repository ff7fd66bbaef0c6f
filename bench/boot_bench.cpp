// The shipped game headless from nothing to its first frame: GameApp's boot (types, store, languages,
// services, the main scene) and one frame through its Present (aim: under 15 ms), and to the end of
// that frame, when what the start wrote is committed ("frame_end_ms"). A boot happens once a process,
// so each one runs in a forked child, which reports its times. "FirstRun" boots into an empty data
// folder, "Returning" into the folder an earlier boot left; the file system is synced before each.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>

#include "app/game_app.h"
#include "engine/log.h"
#include "platform/headless/headless_backend.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The headless backend, noting when its first Present ends.
class FirstPresentClock final : public engine::Backend {
public:
    explicit FirstPresentClock(std::optional<Clock::time_point>& shown) : shown_(shown) {}
    void PollEvents(std::vector<engine::InputEvent>& out) override { inner_.PollEvents(out); }
    float NextFrameDelta() override { return inner_.NextFrameDelta(); }
    void Present(engine::World& world) override {
        inner_.Present(world);
        if (!shown_) shown_ = Clock::now();
    }
    float LastFrameFill() const override { return inner_.LastFrameFill(); }
    bool SaveScreenshot(const std::string& file) override { return inner_.SaveScreenshot(file); }
    engine::AudioDevice& audio() override { return inner_.audio(); }
    std::vector<std::string> PreferredLocales() const override { return inner_.PreferredLocales(); }

private:
    headless::HeadlessBackend inner_;
    std::optional<Clock::time_point>& shown_;
};

// What one boot took, in seconds; negative when it failed.
struct BootTimes {
    double shown = -1;     // to the end of the first Present
    double frameEnd = -1;  // to the end of the first frame
    double cpu = -1;       // processor time to the end of the first frame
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
        std::optional<Clock::time_point> shown;
        const auto start = Clock::now();
        const double cpuStart = CpuSeconds();
        app::GameApp game(options, std::make_unique<FirstPresentClock>(shown));
        if (!game.Boot()) _exit(1);
        game.Frame();
        const auto seconds = [&](Clock::time_point end) { return std::chrono::duration<double>(end - start).count(); };
        const BootTimes took{seconds(*shown), seconds(Clock::now()), CpuSeconds() - cpuStart};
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
    if (returning && BootInChild(dataDir).shown < 0) return state.SkipWithError("the game did not boot");
    double frameEnd = 0, cpu = 0;
    for (auto _ : state) {
        if (!returning) fs::remove_all(dataDir);
        // The file system settles first, as before a player's start: the journal work of the last
        // boot and of the removal is not this boot's.
        if (const int dir = open(fs::temp_directory_path().c_str(), O_RDONLY | O_DIRECTORY); dir >= 0) {
            syncfs(dir);
            close(dir);
        }
        const BootTimes took = BootInChild(dataDir);
        if (took.shown < 0) {
            state.SkipWithError("the game did not boot");
            break;
        }
        state.SetIterationTime(took.shown);
        frameEnd += took.frameEnd;
        cpu += took.cpu;
    }
    state.counters["frame_end_ms"] = benchmark::Counter(frameEnd * 1e3, benchmark::Counter::kAvgIterations);
    // The processor's share, which waits on the disk and other programs do not inflate.
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
    fs::remove_all(dataDir);
}
BENCHMARK_CAPTURE(BM_BootToFirstFrame, FirstRun, false)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BootToFirstFrame, Returning, true)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
