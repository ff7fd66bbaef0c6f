#pragma once
// Plays animations on numbered tracks over a skeleton: cross-fades, time scale, and notices when an
// entry starts, completes a loop, passes an event and ends.
//
// Tracks apply in index order, each over the pose the tracks below it left. Notices are raised in
// Update (never in Apply) and after Set calls; a listener may set animations while notified.

#include <memory>
#include <string_view>
#include <vector>

#include "skeleton/animation.h"
#include "skeleton/listeners.h"
#include "skeleton/pose.h"
#include "skeleton/skeleton_data.h"

namespace skeleton {

class Skeleton;
class TrackEntry;
using TrackEntryPtr = std::shared_ptr<TrackEntry>;

// Notices of one entry (on the entry) or of every entry (on the state).
struct TrackNotices {
    Listeners<TrackEntry&> start;     // it became the track's current entry
    Listeners<TrackEntry&> complete;  // it reached its end, once per loop when looping
    Listeners<TrackEntry&> end;       // it left the track for good
    Listeners<TrackEntry&, const Event&> event;
};

// One animation played on a track.
class TrackEntry {
public:
    const Animation& animation() const { return *animation_; }
    // True for the empty animation, which keys nothing and is used to fade a track out.
    bool IsEmptyAnimation() const;
    bool loop() const { return loop_; }

    // Seconds this entry takes to cross-fade from the one it replaced; starts as the state's default mix.
    float mixDuration = 0;

    // Seconds played, counting every loop.
    float trackTime() const { return trackTime_; }
    // Where in the animation it is: wraps when looping, stays at the end otherwise.
    float animationTime() const;
    // The entry it is still fading in over, or null.
    const TrackEntry* mixingFrom() const { return from_.get(); }

    TrackNotices notices;

private:
    friend class AnimationState;
    TrackEntry(const Animation& animation, bool loop) : animation_(&animation), loop_(loop) {}
    float MixFraction() const;

    const Animation* animation_;
    bool loop_;
    float trackTime_ = 0;
    float mixTime_ = 0;       // seconds since it began to fade in
    bool updated_ = false;    // it has been through an update as the current entry
    bool completed_ = false;  // a one-shot entry has reached its end
    TrackEntryPtr from_;
};

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    // Plays the named animation on `track` now, cross-fading from what played there over the entry's
    // mix duration. A name the skeleton lacks logs an error naming both, changes nothing and returns null.
    TrackEntryPtr SetAnimation(int track, std::string_view name, bool loop);
    // Fades the track out to the pose below it over `mixDuration`; the track then becomes empty.
    TrackEntryPtr SetEmptyAnimation(int track, float mixDuration);
    // The track's current entry, or null.
    TrackEntry* GetCurrent(int track) const;

    // Advances every track by `deltaTime` × time scale and raises the notices of what passed.
    void Update(float deltaTime);
    // Poses the skeleton: its setup pose, then every track over it. Raises no notices.
    void Apply(Skeleton& skeleton);

    float timeScale = 1;
    // The mix duration new entries start with.
    float defaultMix = 0;
    // Notices of every entry, raised after the entry's own.
    TrackNotices notices;

private:
    enum class NoticeKind { Start, Complete, End, Event };
    struct Notice {
        NoticeKind kind;
        TrackEntryPtr entry;
        const Event* event;
    };

    TrackEntryPtr Begin(int track, const Animation& animation, bool loop, float mix);
    void UpdateTrack(int track, float delta);
    void Play(const TrackEntryPtr& entry, float delta);
    void QueueEvents(const TrackEntryPtr& entry, double from, double to, bool includeEnd);
    void EndChain(TrackEntryPtr entry);
    void ApplyEntry(const TrackEntry& entry, float weight, Pose& pose) const;
    void Queue(NoticeKind kind, TrackEntryPtr entry, const Event* event = nullptr);
    void Deliver();

    std::shared_ptr<const SkeletonData> data_;
    std::vector<TrackEntryPtr> tracks_;
    Pose under_;  // the pose below the track being applied
    std::vector<Notice> queue_;
    bool delivering_ = false;
};

}  // namespace skeleton
