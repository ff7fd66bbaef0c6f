/*
 * Plays a script's steps in order, polling instead of blocking. Each Advance call runs steps until
 * one has to wait, and a waiting step is run again from its start on the next call, so Run and
 * Choose must act only once they can finish. A step's clock is stamped when it is first tried and
 * cleared when it is done. True from Run means finished; false means waiting while failure_ is
 * empty and failed otherwise. A failure is final: next_ stays on that step, so currentLine still
 * gives its line.
 */
#include "app/script_runner.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/game_app.h"
#include "app/menu_popups.h"
#include "engine/game_object.h"
#include "engine/input/event_system.h"
#include "game/core/clip_controller.h"
#include "game/ui/choose_stage_popup.h"
#include "game/ui/item_choose_button.h"
#include "game/ui/menu.h"
#include "game/ui/popup.h"

namespace app {

ScriptRunner::Status ScriptRunner::Advance(GameApp& game) {
    while (next_ < steps_.size()) {
        if (!failure_.empty()) return Status::Failed;
        if (!stepStart_) stepStart_ = game.world().time().realClock;
        if (!Run(steps_[next_], game)) return failure_.empty() ? Status::Running : Status::Failed;
        ++next_;
        stepStart_.reset();
    }
    return failure_.empty() ? Status::Done : Status::Failed;
}

bool ScriptRunner::Fail(const ScriptStep& step, const std::string& why) {
    failure_ = fmt::format("line {}: {}", step.line, why);
    return false;
}

// Needs stepStart_, which Advance sets before Run. Readiness is tested before the clock, so a
// condition met on the very frame the time runs out still counts, and a timeout of 0 checks once.
bool ScriptRunner::WaitFor(const ScriptStep& step, GameApp& game, bool ready, const std::string& what) {
    if (ready) return true;
    if (game.world().time().realClock - *stepStart_ >= step.seconds)
        return Fail(step, fmt::format("{} not reached within {} s", what, step.seconds));
    return false;
}

bool ScriptRunner::Run(const ScriptStep& step, GameApp& game) {
    using Kind = ScriptStep::Kind;
    engine::World& world = game.world();
    switch (step.kind) {
        // The small slack keeps a clock that falls short by rounding from costing one more frame.
        case Kind::Wait: return world.time().realClock - *stepStart_ >= step.seconds - 1e-6;
        case Kind::WaitActive: {
            const engine::GameObject* go = world.Find(step.target);
            return WaitFor(step, game, go && go->activeInHierarchy(), step.target + " active");
        }
        case Kind::WaitPopup: {
            // FindMenuPopup gives null for a wrong name too, so without this test a misspelling
            // would sit out its whole timeout.
            if (!IsMenuPopupName(step.target)) return Fail(step, "'" + step.target + "' is not a popup field of Menu");
            const Torvane::Dralen::Popup* popup = FindMenuPopup(step.target);
            return WaitFor(step, game, popup && popup->IsOpening(), step.target + " open");
        }
        case Kind::Tap: {
            engine::GameObject* go = world.Find(step.target);
            // Taps do not wait: a script that needs the object to appear first puts a wait before
            // the tap.
            if (!go) return Fail(step, "no object at " + step.target);
            const engine::TapResult result = game.events().Tap(*go);
            return result.error.empty() || Fail(step, result.error);
        }
        case Kind::TapAt: game.events().TapAt({step.x, step.y}); return true;
        case Kind::Choose: return Choose(step, game, true);
        case Kind::WaitChoices: return Choose(step, game, false);
        case Kind::Key: game.events().Handle({engine::InputEvent::Kind::Key, {}, step.target}); return true;
        case Kind::Screenshot: return game.backend().SaveScreenshot(step.target) || Fail(step, "cannot write " + step.target);
        case Kind::Dump: return game.DumpState(step.target) || Fail(step, "cannot write " + step.target);
    }
    return true;
}

bool ScriptRunner::Choose(const ScriptStep& step, GameApp& game, bool tap) {
    using Torvane::Dralen::ClipType;
    const auto* menu = Torvane::Dralen::Menu::instance;
    const Torvane::Dralen::ChooseStagePopup* popup = menu ? menu->selectStagePopup.Get() : nullptr;
    // A press reaches the item only after the button's press animation, so a showing whose button
    // this script already pressed is still taken for the old one.
    const auto pressedBefore = [&](const engine::Ref<Torvane::Dralen::ItemChooseButton>& b) {
        // The null test keeps an empty slot from matching an unset lastChosen_.
        return b.Get() && b.Get() == lastChosen_.Get();
    };
    const bool offered = popup && popup->IsOpening() && !popup->isClick && !popup->lstItemChoose.empty() &&
                         std::none_of(popup->lstItemChoose.begin(), popup->lstItemChoose.end(), pressedBefore);
    // Both waits in this method run on one clock: if the choices take 7 of 10 seconds, the buttons
    // have 3 left to become tappable.
    if (!WaitFor(step, game, offered, "the stage's choices")) return false;
    if (!offered) return false;

    Torvane::Dralen::ItemChooseButton* pick = nullptr;
    if (!tap) {
        // Every card grown enough to take a finger: what a player sees before choosing.
        for (const auto& button : popup->lstItemChoose) {
            const std::string unreachable = button ? game.events().Unreachable(button->gameObject()) : std::string();
            if (!WaitFor(step, game, unreachable.empty(), "tappable choices (" + unreachable + ")")) return false;
        }
        return true;
    } else if (step.target == "right" || step.target == "wrong") {
        const ClipType wanted = step.target == "right" ? ClipType::Pass : ClipType::Fail;
        for (const auto& button : popup->lstItemChoose)
            if (button && button->chooseItem.clipControl && button->chooseItem.clipControl->clipType == wanted) {
                pick = button.Get();
                break;
            }
        if (!pick) return Fail(step, "no " + step.target + " item in this stage");
    } else {
        const size_t n = static_cast<size_t>(step.item);
        // The parser refuses 0 as an item number, so n is at least 1 and n - 1 cannot wrap; with 3
        // items, 3 picks the last and 4 fails at once.
        if (n > popup->lstItemChoose.size() || !popup->lstItemChoose[n - 1])
            return Fail(step, fmt::format("the stage offers {} items", popup->lstItemChoose.size()));
        pick = popup->lstItemChoose[n - 1].Get();
    }
    // The buttons grow in with the popup: wait until a finger could hit the one picked.
    const std::string unreachable = game.events().Unreachable(pick->gameObject());
    if (!WaitFor(step, game, unreachable.empty(), "a tappable " + step.target + " item (" + unreachable + ")")) return false;
    const engine::TapResult result = game.events().Tap(pick->gameObject());
    if (!result.error.empty()) return Fail(step, result.error);
    // Stored only after a tap that worked, so that a following choose waits for buttons other than
    // this one.
    lastChosen_ = pick;
    return true;
}

}  // namespace app
