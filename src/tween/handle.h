#pragma once
// Handles to tweens and sequences: small values, safe to keep and use after their tween has ended.

#include <cstdint>
#include <functional>

#include "engine/object.h"
#include "tween/ease.h"
#include "tween/node.h"
#include "tween/options.h"

namespace tween {

// A tween or a sequence. An empty handle, or one whose tween has ended, reports not playing and
// ignores every call. A new tween plays on its own from the next frame; set it up right away.
// A tween put into a sequence is run by it: its controls then act on the outermost sequence.
class Tween {
public:
    Tween() = default;
    // Handle to the live node at `index` (for the tween makers).
    explicit Tween(uint32_t index);

    // Curve of the progress; a sequence eases its whole timeline and runs straight unless given one.
    Tween& SetEase(Ease ease);
    // Seconds before the first cycle; loops do not repeat it.
    Tween& SetDelay(float seconds);
    // Number of cycles: 0 and 1 play once, any negative count loops without end.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Makes the end value an offset from the value the tween starts from.
    Tween& SetRelative(bool relative = true);
    // Runs once, after the last cycle; never when the tween is killed without completing.
    Tween& OnComplete(std::function<void()> callback);
    // Runs on real time, so it plays on while the game is paused (the time scale at 0).
    Tween& SetUnscaled(bool unscaled = true);
    // Ends the tween silently once `object` is destroyed, as it does for its own target.
    Tween& LinkTo(const engine::Object& object);
    // Resumes after Pause.
    Tween& Play();
    Tween& Pause();

    // From creation until the tween ends, except while paused.
    bool IsPlaying() const;
    // Applies the end values and runs the completion callback (callbacks of a sequence passed on the way
    // too), then ends the tween. Does nothing to an endless tween.
    void Complete();
    // Ends the tween; with `complete`, completes it first (an endless tween is only killed).
    void Kill(bool complete = false);

protected:
    friend class Sequence;
    Node* Find() const;

    uint32_t index_ = kNoNode;
    uint32_t generation_ = 0;
};

// Tweens, waits and callbacks laid out on one timeline. Build it before its first frame.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(uint32_t index) : Tween(index) {}

    // Places `tween` at the current end of the sequence.
    Sequence& Append(Tween tween);
    // Places `tween` to start with the one appended or inserted last.
    Sequence& Join(Tween tween);
    // Places `tween` at `seconds` from the start of the sequence.
    Sequence& Insert(float seconds, Tween tween);
    // Lengthens the sequence by a wait.
    Sequence& AppendInterval(float seconds);
    // Places a call at the current end of the sequence.
    Sequence& AppendCallback(std::function<void()> callback);

private:
    // Puts the node of `tween` on the timeline at `start`; false (and logged) when it cannot go there.
    bool Place(Tween tween, double start);
};

// A new empty sequence.
Sequence NewSequence();

}  // namespace tween
