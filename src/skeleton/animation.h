#pragma once
// An animation: keyed timelines of bone and slot values, and the events it fires as it plays.

#include <string>
#include <vector>

#include "skeleton/curve.h"
#include "skeleton/pose.h"

namespace skeleton {

// Keys of one continuous value of a bone (rotation, position, scale) or a slot (colour).
struct CurveTimeline {
    enum class Property { Rotate, Translate, Scale, Color };

    Property property = Property::Rotate;
    int target = 0;             // bone index, or slot index for Color
    std::vector<float> times;   // seconds, never decreasing
    std::vector<float> values;  // Stride() numbers per key, already in the bone's local terms
    std::vector<Curve> curves;  // per key: how the value moves on to the next key

    int Stride() const;
    // The value at `time` into `out` (Stride() numbers); holds the first key before it and the last after it.
    void Sample(float time, float* out) const;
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
    std::string name;
    float duration = 0;  // the time of its last key or event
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
