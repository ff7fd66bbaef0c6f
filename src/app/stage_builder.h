#pragma once
// Builder mode's watch, over the game: twice a second it looks at the level being built, the
// catalogues and the pictures that level names; on a change it reads them again and restarts the
// level in place. A level that cannot be started has every error it logged shown in full, wrapped,
// in a panel over the screen until it loads.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/file_watch.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/registry_fwd.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace app {

class StageBuilder final : public engine::Component {
public:
    static constexpr double kPollSeconds = 0.5;  // real seconds between looks at the files

    StageBuilder() { WantUpdates(); }
    // Builds the hidden error panel; `forgetImages` has the backend read pictures again.
    void Build(std::filesystem::path assets, std::function<void()> forgetImages);
    // The error lines on screen now, wrapped; empty when the level loaded.
    std::vector<std::string> ShownErrors() const;

    static void Reflect(engine::TypeBuilder<StageBuilder>& t);

protected:
    void Update() override;

private:
    // The files the level `levelId` depends on: its template, the catalogues, the pictures it names.
    std::vector<std::filesystem::path> FilesOf(int levelId) const;
    void Reload(const std::vector<std::filesystem::path>& changed);
    // Errors logged from entry `since` on that name level `levelId`'s template, or were logged while
    // it was being started.
    std::vector<std::string> ErrorsSince(size_t since) const;
    void ShowErrors(const std::vector<std::string>& errors);

    std::filesystem::path assets_;
    std::function<void()> forgetImages_;
    FileWatch watch_;
    int levelId_ = -1;     // the level watched
    size_t logSeen_ = 0;   // log entries looked at
    double nextPoll_ = 0;  // real clock of the next look
    engine::Ref<engine::GameObject> panel_;
    std::vector<engine::Ref<engine::Text>> rows_;
};

}  // namespace app
