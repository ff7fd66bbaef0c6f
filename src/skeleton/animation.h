#pragma once
// An animation: keyed timelines of bone and slot values, and the events it fires as it plays.

#include <cstdint>
#include <string>
#include <vector>

#include "skeleton/curve.h"
#include "skeleton/pose.h"

namespace skeleton {

// Where a time falls among a timeline's keys.
struct KeySpot {
    size_t key = 0;      // the last key at or before the time (the first when before them all)
    float progress = 0;  // linear progress toward the next key, 0..1
    bool hold = true;    // before the first key, on a key or after the last: the key's value holds
};

// Keys of one continuous value of a bone (rotation, position, scale) or a slot (colour).
struct CurveTimeline {
    enum class Property { Rotate, Translate, Scale, Color };

    Property property = Property::Rotate;
    int target = 0;                // bone index, or slot index for Color
    std::vector<float> times;      // seconds, never decreasing
    std::vector<float> values;     // per key: 1 number (Rotate), 2 (Translate, Scale) or 4 (Color), in the bone's local terms
    std::vector<uint32_t> curves;  // per key: how the value moves on to the next key, in the animation's curves
    // Timelines of one animation with equal key times share an id (0 or more), so a key found for
    // one serves them all; -1 for none.
    int keyTimesId = -1;

    // Inline, as posing samples every timeline of every playing entry each frame.
    KeySpot Locate(float time) const {
        // A fixed number of steps with no branch on the data.
        const float* key = times.data();
        for (size_t n = times.size(); n > 1;) {
            const size_t half = n / 2;
            key = key[half] <= time ? key + half : key;
            n -= half;
        }
        const size_t k = static_cast<size_t>(key - times.data());
        if (k + 1 == times.size() || time <= *key) return {k, 0, true};
        return {k, (time - *key) / (key[1] - *key), false};
    }
    // The value (N numbers) at `spot` into `out`, eased by `curveTable` (the animation's curves).
    template <int N>
    void Blend(const KeySpot& spot, const Curve* curveTable, float* out) const {
        const float* from = values.data() + spot.key * N;
        if (spot.hold) {
            for (int i = 0; i < N; ++i) out[i] = from[i];
            return;
        }
        const float t = curveTable[curves[spot.key]].Ease(spot.progress);
        for (int i = 0; i < N; ++i) out[i] = from[i] + (from[N + i] - from[i]) * t;
    }
};

// Which attachment a slot shows from each key on.
struct AttachmentTimeline {
    int slot = 0;
    std::vector<float> times;
    std::vector<int> attachments;  // index into the slot's attachment names, -1 for none

    int At(float time) const;
};

// A named moment of an animation, with the values the animator gave it.
struct Event {
    std::string name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

class Animation {
public:
    // Curves every animation starts its curve table with; keys share them.
    static constexpr uint32_t kLinear = 0, kStepped = 1;

    std::string name;
    float duration = 0;                                            // the time of its last key or event
    std::vector<Curve> curves{Curve::Linear(), Curve::Stepped()};  // what the timelines' keys ease by
    std::vector<CurveTimeline> curveTimelines;
    std::vector<AttachmentTimeline> attachmentTimelines;
    std::vector<Event> events;  // in time order

    // Moves each keyed value of `pose` by `weight` times the difference between this animation's value
    // at `time` and the value in `under` (the pose before this track); rotations take the short way.
    void Apply(Pose& pose, const Pose& under, float time, float weight) const;
    // Sets the attachments this animation keys as they are at `time`.
    void ApplyAttachments(Pose& pose, float time) const;
};

}  // namespace skeleton
