#pragma once
// The comfort settings as the running game applies them: calmer motion, larger text and a buzz on
// picks and failures. The saved switches are read into it at start-up and on each change.

#include <functional>

namespace Torvane::Dralen {

class Comfort {
public:
    Comfort() = delete;

    // How much larger every text is drawn with the larger-text setting.
    static constexpr float kLargerTextScale = 1.25f;
    // Buzz lengths in milliseconds: a choice picked, a stage failed.
    static constexpr int kPickBuzzMs = 20;
    static constexpr int kFailBuzzMs = 160;

    // No camera shakes, no pulsing, no bounces; celebrations become a still glow.
    static bool ReducedMotion() { return reducedMotion_; }
    static void SetReducedMotion(bool on) { reducedMotion_ = on; }
    // Every text drawn kLargerTextScale times its size, shrunk back only where it would not fit.
    static bool LargerText() { return largerText_; }
    static void SetLargerText(bool on);
    // The vibration switch; buzzes reach the device only where it can vibrate.
    static bool Vibration() { return vibration_; }
    static void SetVibration(bool on) { vibration_ = on; }

    // The host's vibrator, set once by the program where the device has one; none by default.
    static void SetVibrator(std::function<void(int milliseconds)> vibrator) { vibrator_ = std::move(vibrator); }
    static bool CanVibrate() { return static_cast<bool>(vibrator_); }
    // Buzzes for `milliseconds` when the switch is on and the device can.
    static void Buzz(int milliseconds);

private:
    static inline bool reducedMotion_ = false;
    static inline bool largerText_ = false;
    static inline bool vibration_ = true;
    static inline std::function<void(int)> vibrator_;
};

}  // namespace Torvane::Dralen
