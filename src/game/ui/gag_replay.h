#pragma once
// Replays one wrong item's gag for the fail album: a copy of its level, away from the hosted one,
// is taken along the right path to the gag's stage at speed under the loading panel, then the gag
// plays at its own pace. Nothing of the copy reaches the game's flow: no outcome, no progress bar,
// no record, no report.

#include <functional>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/registry_fwd.h"
#include "game/progress/gag_album.h"

namespace Torvane::Dralen {

class ClipController;
class LevelController;

class GagReplay final : public engine::Component {
public:
    // How much faster the way to the gag's stage runs, under the loading panel.
    static constexpr float kLeadUpSpeed = 8;
    // How long the gag's last picture stays before the album comes back.
    static constexpr float kHoldAtEnd = 1.2f;

    // Starts the replay; `done` runs once it has ended, with true when the level being played had
    // to start again (a gag that ends every tween of the game ended its tweens too).
    void Play(const Gag& gag, std::function<void(bool levelRestarted)> done);
    // Ends the replay now (a tap, Escape); nothing when none runs.
    void Stop();
    bool IsPlaying() const { return copy_.Get() != nullptr; }
    // A clip of the copy has ended: leads on towards the gag, or ends the replay after it.
    void OnClipEnded(ClipController& clip);

    static void Reflect(engine::TypeBuilder<GagReplay>& t);

private:
    void StartStage(int stageId);
    void PlayGag();
    // Back to normal speed, sound and screen.
    void EndLeadUp();

    Gag gag_;
    engine::Ref<engine::GameObject> copy_;
    engine::Ref<LevelController> level_;
    std::function<void(bool)> done_;
    uint64_t killAllsAtStart_ = 0;
    bool leadingUp_ = false;
    bool soundWasOn_ = false;
};

}  // namespace Torvane::Dralen
