#include "skeleton/animation.h"

#include <algorithm>

namespace skeleton {
namespace {

// The equivalent turn in -180..180 degrees. Rounding through an int is cheaper than std::floor,
// and any turn a pose holds is far inside int range.
float ShortestTurn(float degrees) {
    const float turns = degrees * (1.0f / 360.0f);
    return degrees - 360.0f * static_cast<float>(static_cast<int>(turns + (turns >= 0 ? 0.5f : -0.5f)));
}

}  // namespace

int AttachmentTimeline::At(float time) const {
    const auto after = std::upper_bound(times.begin(), times.end(), time);
    return attachments[after == times.begin() ? 0 : static_cast<size_t>(after - times.begin()) - 1];
}

void Animation::Apply(Pose& pose, const Pose& under, float time, float weight) const {
    float v[4];
    const Curve* table = curves.data();
    KeySpot spot;
    int spotId = -1;
    for (const CurveTimeline& timeline : curveTimelines) {
        if (timeline.keyTimesId < 0 || timeline.keyTimesId != spotId) {
            spot = timeline.Locate(time);
            spotId = timeline.keyTimesId;
        }
        const int i = timeline.target;
        switch (timeline.property) {
            case CurveTimeline::Property::Rotate:
                timeline.Blend<1>(spot, table, v);
                pose.bones[i].rotation += weight * ShortestTurn(v[0] - under.bones[i].rotation);
                break;
            case CurveTimeline::Property::Translate:
                timeline.Blend<2>(spot, table, v);
                pose.bones[i].x += weight * (v[0] - under.bones[i].x);
                pose.bones[i].y += weight * (v[1] - under.bones[i].y);
                break;
            case CurveTimeline::Property::Scale:
                timeline.Blend<2>(spot, table, v);
                pose.bones[i].scaleX += weight * (v[0] - under.bones[i].scaleX);
                pose.bones[i].scaleY += weight * (v[1] - under.bones[i].scaleY);
                break;
            case CurveTimeline::Property::Color: {
                timeline.Blend<4>(spot, table, v);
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

void Animation::ApplyAttachments(Pose& pose, float time) const {
    for (const AttachmentTimeline& timeline : attachmentTimelines) pose.slots[timeline.slot].attachment = timeline.At(time);
}

}  // namespace skeleton
