/*
 * Turns a playback time into values and blends them into a pose. Both kinds of timeline find their
 * key through KeyAt; a curve timeline then eases towards the next key, while an attachment
 * timeline holds its index. Timelines need at least one key, and targets must be valid indices in
 * the poses passed in.
 */
#include "skeleton/animation.h"

#include <algorithm>
#include <cmath>

namespace skeleton {
namespace {

// The equivalent turn in -180..180 degrees.
float ShortestTurn(float degrees) { return degrees - 360.0f * std::floor((degrees + 180.0f) / 360.0f); }

// Index of the last key at or before `time`, or 0 before the first.
size_t KeyAt(const std::vector<float>& times, float time) {
    // Of several keys at one time the last wins: times {0, 1, 1} at 1 give index 2.
    const auto after = std::upper_bound(times.begin(), times.end(), time);
    return after == times.begin() ? 0 : static_cast<size_t>(after - times.begin()) - 1;
}

}  // namespace

int CurveTimeline::Stride() const {
    switch (property) {
        case Property::Rotate: return 1;
        case Property::Translate:
        case Property::Scale: return 2;
        case Property::Color: return 4;
    }
    return 1;
}

void CurveTimeline::Sample(float time, float* out) const {
    const int stride = Stride();
    const size_t key = KeyAt(times, time);
    const float* from = &values[key * stride];
    // Also taken when the time is exactly on a key, which gives the stored numbers without easing.
    if (key + 1 >= times.size() || time <= times[key]) {
        std::copy(from, from + stride, out);
        return;
    }
    const float span = times[key + 1] - times[key];
    // Times {0, 2} with values {10, 30} and a linear curve give t = 0.25 and the result 15 at time
    // 0.5.
    const float t = curves[key].Ease(span > 0 ? (time - times[key]) / span : 1.0f);
    const float* to = from + stride;
    for (int i = 0; i < stride; ++i) out[i] = from[i] + (to[i] - from[i]) * t;
}

int AttachmentTimeline::At(float time) const { return attachments[KeyAt(times, time)]; }

// Adds differences instead of assigning, so several animations can blend over one `under`: above a
// value of 10, 20 at weight 0.75 and 40 at weight 0.25 add 7.5 each and give 25.
void Animation::Apply(Pose& pose, const Pose& under, float time, float weight) const {
    float v[4];
    for (const CurveTimeline& timeline : curveTimelines) {
        timeline.Sample(time, v);
        const int i = timeline.target;
        switch (timeline.property) {
            case CurveTimeline::Property::Rotate:
                // From 170 to -170 the raw difference is -340, which becomes a turn of +20.
                pose.bones[i].rotation += weight * ShortestTurn(v[0] - under.bones[i].rotation);
                break;
            case CurveTimeline::Property::Translate:
                pose.bones[i].x += weight * (v[0] - under.bones[i].x);
                pose.bones[i].y += weight * (v[1] - under.bones[i].y);
                break;
            case CurveTimeline::Property::Scale:
                pose.bones[i].scaleX += weight * (v[0] - under.bones[i].scaleX);
                pose.bones[i].scaleY += weight * (v[1] - under.bones[i].scaleY);
                break;
            case CurveTimeline::Property::Color: {
                engine::Color& c = pose.slots[i].color;
                const engine::Color& u = under.slots[i].color;
                c.r += weight * (v[0] - u.r);
                c.g += weight * (v[1] - u.g);
                c.b += weight * (v[2] - u.b);
                c.a += weight * (v[3] - u.a);
                break;
            }
        }
    }
}

// An index can't be blended, so there is no weight: the last call that keys a slot decides it.
void Animation::ApplyAttachments(Pose& pose, float time) const {
    for (const AttachmentTimeline& timeline : attachmentTimelines) pose.slots[timeline.slot].attachment = timeline.At(time);
}

}  // namespace skeleton
