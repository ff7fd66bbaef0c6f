/*
 * Keeps one chain of entries per track, the newest in `tracks_` and each older one it is fading
 * from behind `from_`. Set calls put a new entry at the head; Update moves the time of the whole
 * chain on, drops what has been faded out, and queues notices that are delivered only once every
 * track has moved. Apply then turns the chains into a pose, blending each over a copy of the pose
 * left by the lower tracks. Update must run for fades to progress, as Apply changes no times.
 */
#include "skeleton/animation_state.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "skeleton/skeleton.h"

namespace skeleton {
namespace {

// One shared instance, recognised by its address, so another animation with the same name is not
// taken for it.
const Animation& EmptyAnimation() {
    static const Animation empty = [] {
        Animation a;
        a.name = "<empty>";
        return a;
    }();
    return empty;
}

}  // namespace

bool TrackEntry::IsEmptyAnimation() const { return animation_ == &EmptyAnimation(); }

// A looping entry of length 2 at track time 5 gives 1. A zero length skips the fmod, which would
// yield NaN.
float TrackEntry::animationTime() const {
    const float duration = animation_->duration;
    if (loop_ && duration > 0) return std::fmod(trackTime_, duration);
    return std::min(trackTime_, duration);
}

// 1 means fully faded in: with a mix of 0.2 s, 0.05 s gives 0.25. An entry with nothing to fade
// from, or no mix time, is at 1 from the start.
float TrackEntry::MixFraction() const {
    if (!from_ || mixDuration <= 0) return 1;
    return std::min(1.0f, mixTime_ / mixDuration);
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

TrackEntryPtr AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const Animation* animation = data_->FindAnimation(name);
    if (!animation) {
        engine::Log::ErrorF("Skeleton {} has no animation \"{}\"", data_->path, name);
        return nullptr;
    }
    return Begin(track, *animation, loop, defaultMix);
}

TrackEntryPtr AnimationState::SetEmptyAnimation(int track, float mixDuration) { return Begin(track, EmptyAnimation(), false, mixDuration); }

TrackEntry* AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
    return tracks_[track].get();
}

TrackEntryPtr AnimationState::Begin(int track, const Animation& animation, bool loop, float mix) {
    if (track < 0) {
        engine::Log::ErrorF("Skeleton {}: no track {}", data_->path, track);
        return nullptr;
    }
    // Tracks skipped over stay null, which Update and Apply pass by.
    if (track >= static_cast<int>(tracks_.size())) tracks_.resize(track + 1);
    TrackEntryPtr entry(new TrackEntry(animation, loop));
    entry->mixDuration = mix;
    if (TrackEntryPtr current = tracks_[track]) {
        if (current->updated_) {
            entry->from_ = std::move(current);
        } else {
            // Replaced before it ever played: fade from what it was fading from instead.
            entry->from_ = std::move(current->from_);
            Queue(NoticeKind::End, std::move(current));
        }
    }
    tracks_[track] = entry;
    Queue(NoticeKind::Start, entry);
    Deliver();
    // Start listeners have already run unless a delivery was under way, so this entry may no
    // longer be the track's current one.
    return entry;
}

void AnimationState::Update(float deltaTime) {
    const float delta = deltaTime * timeScale;
    for (size_t i = 0; i < tracks_.size(); ++i)
        if (tracks_[i]) UpdateTrack(static_cast<int>(i), delta);
    Deliver();
}

void AnimationState::UpdateTrack(int track, float delta) {
    TrackEntryPtr entry = tracks_[track];
    // Entries being faded out keep playing underneath, silently.
    for (TrackEntry* from = entry->from_.get(); from; from = from->from_.get()) {
        from->trackTime_ += delta;
        from->mixTime_ += delta;
    }
    entry->mixTime_ += delta;
    Play(entry, delta);
    // Begin reads this to decide whether a replaced entry is worth fading from; even a step of
    // zero sets it.
    entry->updated_ = true;
    // Once an entry has faded in fully, everything it faded from leaves the track.
    for (TrackEntry* e = entry.get(); e->from_; e = e->from_.get()) {
        if (e->MixFraction() >= 1) {
            EndChain(std::move(e->from_));
            break;
        }
    }
    // With its fade over, an empty entry has nothing left to contribute, so the track is freed.
    if (entry->IsEmptyAnimation() && !entry->from_) {
        tracks_[track] = nullptr;
        Queue(NoticeKind::End, std::move(entry));
    }
}

void AnimationState::Play(const TrackEntryPtr& entry, float delta) {
    if (delta <= 0) return;
    const float from = entry->trackTime_, to = from + delta;
    entry->trackTime_ = to;
    if (entry->IsEmptyAnimation()) return;
    const float duration = entry->animation_->duration;
    // A looping animation of zero length is played as a one-shot, completing once, since the loop
    // arithmetic below divides by the length.
    if (!entry->loop_ || duration <= 0) {
        if (entry->completed_) return;
        if (to < duration) {
            QueueEvents(entry, from, to, false);
            return;
        }
        QueueEvents(entry, from, duration, true);
        entry->completed_ = true;
        Queue(NoticeKind::Complete, entry);
        return;
    }
    // In double, loop positions are exact, so one step ends precisely where the next begins.
    const double length = duration;
    // With length 2, a step from 1.5 to 4.5 has loops 0 and 2: it queues events of 1.5 to 2, a
    // completion, 0 to 2, a completion, then 0 to 0.5.
    const double firstLoop = std::floor(from / length), lastLoop = std::floor(to / length);
    double position = from - firstLoop * length;
    // Every loop end passed gets its events and a completion, however long the step.
    for (double loop = firstLoop; loop < lastLoop; ++loop) {
        QueueEvents(entry, position, length, true);
        Queue(NoticeKind::Complete, entry);
        position = 0;
    }
    QueueEvents(entry, position, to - lastLoop * length, false);
}

// Takes events from `from` on but leaves one exactly at `to` for the next step, which starts
// there, so it fires once. `includeEnd` is for the animation's end, where no later step would pick
// it up. The search relies on events being in time order.
void AnimationState::QueueEvents(const TrackEntryPtr& entry, double from, double to, bool includeEnd) {
    const std::vector<Event>& events = entry->animation_->events;
    auto it = std::lower_bound(events.begin(), events.end(), from, [](const Event& e, double t) { return e.time < t; });
    for (; it != events.end(); ++it) {
        if (it->time > to || (it->time == to && !includeEnd)) break;
        Queue(NoticeKind::Event, entry, &*it);
    }
}

void AnimationState::EndChain(TrackEntryPtr entry) {
    while (entry) {
        // Unlinked first, so an ended entry no longer holds the older ones; they end newest first.
        TrackEntryPtr from = std::move(entry->from_);
        Queue(NoticeKind::End, std::move(entry));
        entry = std::move(from);
    }
}

void AnimationState::Apply(Skeleton& skeleton) {
    if (&skeleton.data() != data_.get()) {
        engine::Log::ErrorF("Skeleton {}: animation state applied to a skeleton of {}", data_->path, skeleton.data().path);
        return;
    }
    skeleton.SetToSetupPose();
    Pose& pose = skeleton.pose();
    for (const TrackEntryPtr& entry : tracks_) {
        if (!entry) continue;
        // Every entry of the track's chain is measured against this same snapshot, not against
        // what the others have added to `pose`.
        under_ = pose;
        ApplyEntry(*entry, 1.0f, pose);
    }
}

// Shares one track's weight along the chain: at a mix of 0.25 the new entry gets 0.25 and the
// older ones 0.75 between them. An empty entry moves nothing, so its share falls to the pose
// below.
void AnimationState::ApplyEntry(const TrackEntry& entry, float weight, Pose& pose) const {
    const float mix = entry.MixFraction();
    // Oldest first, so the newest entry that keys an attachment decides it.
    if (entry.from_) ApplyEntry(*entry.from_, weight * (1 - mix), pose);
    const float time = entry.animationTime();
    if (weight * mix > 0) entry.animation_->Apply(pose, under_, time, weight * mix);
    // Attachments can't be blended, so they are set whatever the weight, and a new entry's take
    // over as soon as its fade begins.
    entry.animation_->ApplyAttachments(pose, time);
}

void AnimationState::Queue(NoticeKind kind, TrackEntryPtr entry, const Event* event) { queue_.push_back({kind, std::move(entry), event}); }

void AnimationState::Deliver() {
    if (delivering_) return;  // the outer delivery reaches what a listener queues
    struct Guard {
        AnimationState& state;
        // Runs on a throw from a listener too; otherwise `delivering_` would stay set and no
        // notice would be delivered again. Notices not yet reached are dropped.
        ~Guard() {
            state.queue_.clear();
            state.delivering_ = false;
        }
    } guard{*this};
    delivering_ = true;
    for (size_t i = 0; i < queue_.size(); ++i) {
        const Notice notice = queue_[i];  // a copy: listeners may queue more
        TrackEntry& e = *notice.entry;
        switch (notice.kind) {
            case NoticeKind::Start:
                e.notices.start.Notify(e);
                notices.start.Notify(e);
                break;
            case NoticeKind::Complete:
                e.notices.complete.Notify(e);
                notices.complete.Notify(e);
                break;
            case NoticeKind::End:
                e.notices.end.Notify(e);
                notices.end.Notify(e);
                break;
            case NoticeKind::Event:
                e.notices.event.Notify(e, *notice.event);
                notices.event.Notify(e, *notice.event);
                break;
        }
    }
}

}  // namespace skeleton
