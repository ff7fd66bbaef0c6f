#pragma once
// One run of the game: the world, a backend, the services and the main scene, and the frame loop.

#include <memory>
#include <optional>
#include <vector>

#include "app/frame_stats.h"
#include "app/framing.h"
#include "app/options.h"
#include "app/stage_builder.h"
#include "engine/backend.h"
#include "engine/data_dir_lock.h"
#include "engine/pref_store.h"
#include "engine/world.h"

namespace engine {
class EventSystem;
}  // namespace engine

namespace app {

// The preference store's file in the data folder.
inline constexpr const char* kPrefsFile = "prefs.sqlite";
// The data folder's folder of stills (the fail album's pictures).
inline constexpr const char* kStillsFolder = "stills";

class AppServices;
class KeyboardControls;
class LogConsole;

class GameApp {
public:
    GameApp(Options options, std::unique_ptr<engine::Backend> backend);
    ~GameApp();

    // Registers types, opens the saved data, starts the services and instantiates the main scene;
    // false when it cannot start (another copy of the game using the data folder among the causes).
    bool Boot();
    // One frame: input, the world's step, audio, drawing, then the commit of what the start wrote
    // (the first frame), due screenshots.
    void Frame();
    // Set when the player closed the window or pressed Escape on the menu.
    bool quitRequested() const { return quit_; }

    engine::World& world() { return *world_; }
    engine::Backend& backend() { return *backend_; }
    engine::EventSystem& events() { return *events_; }
    // Writes the state dump; false with an error logged when the file cannot be written.
    bool DumpState(const std::string& file) const;
    // Writes the frame times to --frame-stats, when asked; false with an error logged when it cannot.
    bool WriteFrameStats() const;

private:
    void HandleInput();
    void TakeDueScreenshots();
    // The stills the game asked for during the frame, from what it drew.
    void TakeStills();

    Options options_;
    std::unique_ptr<engine::Backend> backend_;
    std::optional<engine::DataDirLock> dataLock_;  // held until the store is closed
    std::unique_ptr<engine::PrefStore> prefs_;
    std::optional<engine::PrefStore::CommitHold> startWrites_;  // from Boot to the end of the first frame
    std::unique_ptr<AppServices> services_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::EventSystem> events_;
    std::unique_ptr<KeyboardControls> keys_;
    LogConsole* console_ = nullptr;    // owned by the world
    StageBuilder* builder_ = nullptr;  // owned by the world; builder mode only
    std::vector<engine::InputEvent> input_;
    FrameStats frameStats_;
    FramingWatch framing_;
    FrameStats::Clock::time_point bootStart_;  // for the boot's time in the frame stats
    size_t nextScreenshot_ = 0;
    bool quit_ = false;
};

// Runs the game as the options say; returns the process exit status.
int RunGame(const Options& options);

}  // namespace app
