#include "tween/quick_step.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "tween/plain_write.h"
#include "tween/timeline.h"

namespace tween {
namespace {

// How far short of a moment where a sequence has more to do the quick step stops: more than the
// rounding between its clock and the general step's, so that it never steps over such a moment.
double Margin(double at) { return 1e-9 + std::abs(at) * 1e-13; }

// A lane for `leaf` whose progress is offset + slope * (own time - origin), with `runs` whole changes.
QuickLane LaneOf(Node& leaf, double origin, double offset, double slope, double runs, engine::LifeStamp life) {
    QuickLane lane;
    lane.base = offset - slope * origin;
    lane.slope = slope;
    lane.from = leaf.from;
    lane.to = leaf.to;
    Shift(lane.from, lane.to, runs);
    lane.out = OutputOf(leaf);
    lane.life = life;
    lane.write = WriteOf(leaf.kind);
    lane.ease = leaf.ease;
    lane.axis = leaf.axis;
    return lane;
}

// A plain tween: its delay, or the cycle it is in.
bool TakePlain(QuickStep& q, Node& n) {
    if (n.duration <= 0) return false;
    const double t = n.elapsed - n.delay;
    if (t < 0) {
        if (n.started) return false;
        q.lanes = 0;
        q.first.life = n.targetLife;
        q.limit = n.delay;
        return true;
    }
    if (!n.started) return false;
    const long long cycle = static_cast<long long>(std::floor(t / n.duration));
    if (!n.IsEndless() && cycle >= n.loops) return false;
    const double origin = double{n.delay} + static_cast<double>(cycle) * n.duration;
    q.limit = origin + n.duration;
    const double rate = 1 / n.duration;
    const bool reversed = Reversed(n, cycle);
    q.first = LaneOf(n, origin, reversed ? 1 : 0, reversed ? -rate : rate, ContentRuns(n, 0, cycle), n.targetLife);
    q.lanes = 1;
    return true;
}

// A sequence with straight time: its delay, or the stretch of its cycle up to the next moment where
// a child starts or ends or a call is due, while every child playing in it is a started plain leaf.
bool TakeSequence(QuickStep& q, Pool& pool, Node& s) {
    if (s.duration <= 0 || s.ease != Ease::Linear) return false;
    const double t = s.elapsed - s.delay;
    if (t < 0) {
        q.lanes = 0;
        q.limit = s.delay;
        return true;
    }
    const long long cycle = static_cast<long long>(std::floor(t / s.duration));
    if (!s.IsEndless() && cycle >= s.loops) return false;
    const double span = s.duration;
    const bool reversed = Reversed(s, cycle);
    // The sequence's local time now, as the general step has it; the yoyo's way back runs it down.
    double x = std::clamp(t - static_cast<double>(cycle) * span, 0.0, span);
    if (reversed) x = span - x;
    const double runs = ContentRuns(s, 0, cycle);
    const double origin = double{s.delay} + static_cast<double>(cycle) * span;

    double next = reversed ? 0 : span;
    std::vector<QuickLane>& more = s.extras->quickLanes;
    more.clear();
    q.lanes = 0;
    for (const Child& c : s.extras->children) {
        const double start = c.start, end = c.start + c.span;
        // A child plays on from x the way time runs: from its start up to its end going forward,
        // from its end down to its start on the way back.
        if (reversed) {
            if (end < x) next = std::max(next, end);
            if (start < x) next = std::max(next, start);
        } else {
            if (start > x) next = std::min(next, start);
            if (end > x) next = std::min(next, end);
        }
        const bool playing = reversed ? start < x && x <= end : start <= x && x < end;
        if (!playing) continue;
        Node& leaf = pool[c.node];
        if (leaf.IsOrphaned()) continue;  // the general step skips it too
        if (!IsPlain(leaf.kind) || leaf.loops != 1 || leaf.delay > 0 || !leaf.started) return false;
        // Its end, when it has a target, or its link: a leaf with both is left to the general step.
        if (leaf.target && leaf.hasLink) return false;
        const engine::LifeStamp life = leaf.hasLink ? leaf.extras->link : leaf.targetLife;
        const double rate = 1 / leaf.duration;
        // Progress (local - start) * rate, local being x's line over own time.
        const QuickLane lane = reversed ? LaneOf(leaf, origin, (span - start) * rate, -rate, runs, life)
                                        : LaneOf(leaf, origin, -start * rate, rate, runs, life);
        if (q.lanes == UINT16_MAX) return false;
        if (q.lanes++ == 0)
            q.first = lane;
        else
            more.push_back(lane);
    }
    const double until = origin + (reversed ? span - next : next);
    q.limit = until - Margin(until);
    return true;
}

}  // namespace

bool QuickStep::Take(Pool& pool, Node& n) {
    mode = kGeneral;
    if (!n.alive || n.parent != kNoNode || n.elapsed < 0) return false;
    sequence = n.kind == Kind::Sequence;
    const bool taken = sequence ? TakeSequence(*this, pool, n) : IsPlain(n.kind) && TakePlain(*this, n);
    if (!taken) return false;
    limit = std::min(limit, n.Total() - kEndSlack);
    node = &n;
    n.retimed = false;
    mode = sequence || lanes == 0 ? kAlone : static_cast<uint16_t>(kBatched + static_cast<int>(first.write));
    return true;
}

namespace {

[[gnu::always_inline]] inline void Write(const QuickLane& lane, double to) {
    const float progress = static_cast<float>(lane.base + lane.slope * to);
    WritePlain(lane.write, lane.axis, lane.out, lane.from, lane.to, Evaluate(lane.ease, progress));
}

// Where a stretch of quick steps stopped, and whether what is there needs the general step.
struct Stop {
    Running* at;
    bool general;
};

// Steps one node that steps alone; returns whether it needs the general step.
bool StepAlone(Running& r, double step, double realStep) {
    QuickStep& q = r.quick;
    Node& n = *q.node;
    if (!n.alive || n.paused) return false;
    const double to = n.elapsed + (n.unscaled ? realStep : step);
    if (to >= q.limit || n.retimed || (n.hasLink && !n.extras->link.Alive())) return true;
    if (!q.sequence) {
        // A plain tween in its delay writes nothing; the general step ends it once its target has gone.
        if (!q.first.life.Alive()) return true;
        n.elapsed = to;
        return false;
    }
    if (to == n.elapsed) return false;  // the general step writes nothing either
    n.elapsed = to;
    if (q.lanes == 0) return false;
    // Busy like a general step, so that a setter completing its own tween asks rather than recurses.
    n.busy = true;
    if (q.first.life.Alive()) Write(q.first, to);
    if (q.lanes > 1) {
        for (const QuickLane& lane : n.extras->quickLanes) {
            if (!n.alive) break;  // a setter killed it
            if (lane.life.Alive()) Write(lane, to);
        }
    }
    n.busy = false;
    return n.completeRequested;
}

// Steps the plain tweens in a cycle from `r` on while they write the `W` way: the checks, the curve
// and the write of each inlined in one loop. (Each curve a loop of its own measured no faster.)
template <PlainWrite W>
Stop StepBatch(Running* r, Running* last, double step, double realStep) {
    constexpr uint16_t kMode = QuickStep::kBatched + static_cast<int>(W);
    // Only a setter runs code of the game's, which may end or change any tween, itself included.
    constexpr bool kSetter = W == PlainWrite::Setter;
    for (; r != last && r->quick.mode == kMode; ++r) {
        const QuickStep& q = r->quick;
        Node& n = *q.node;
        if (!n.alive || n.paused) continue;
        const double to = n.elapsed + (n.unscaled ? realStep : step);
        if (to >= q.limit || n.retimed || (n.hasLink && !n.extras->link.Alive())) return {r, true};
        // A Float tween has no target; any other ends with its target, by the general step.
        if (!kSetter && !q.first.life.Alive()) return {r, true};
        n.elapsed = to;
        const QuickLane& lane = q.first;
        const float eased = Evaluate(lane.ease, static_cast<float>(lane.base + lane.slope * to));
        if constexpr (kSetter) {
            n.busy = true;
            WriteAs<W>(lane.axis, &n, lane.from, lane.to, eased);
            n.busy = false;
            if (n.completeRequested) return {r, true};
        } else {
            WriteAs<W>(lane.axis, lane.out, lane.from, lane.to, eased);
        }
    }
    return {r, false};
}

using BatchStep = Stop (*)(Running*, Running*, double, double);

template <int... Write>
constexpr std::array<BatchStep, sizeof...(Write)> BatchSteps(std::integer_sequence<int, Write...>) {
    return {&StepBatch<static_cast<PlainWrite>(Write)>...};
}

// Every batch's loop, by the way it writes.
constexpr auto kBatchSteps = BatchSteps(std::make_integer_sequence<int, kPlainWriteCount>{});

}  // namespace

Running* StepQuick(Running* first, Running* last, double step, double realStep) {
    Running* r = first;
    while (r != last) {
        const uint16_t mode = r->quick.mode;
        if (mode == QuickStep::kGeneral) return r;
        if (mode == QuickStep::kAlone) {
            if (StepAlone(*r, step, realStep)) return r;
            ++r;
            continue;
        }
        const Stop stop = kBatchSteps[mode - QuickStep::kBatched](r, last, step, realStep);
        if (stop.general) return stop.at;
        r = stop.at;
    }
    return last;
}

}  // namespace tween
