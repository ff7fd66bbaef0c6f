#include "tween/timeline.h"

#include <algorithm>
#include <cmath>

#include "tween/property.h"

namespace tween {
namespace {

// Cycle-local times just outside a cycle, so moments at its very edge count as passed when entering it.
constexpr double kBeforeStart = -1;
double AfterEnd(const Node& s) { return s.duration + 1; }

// How many whole changes of a node's content one full run of the node leaves behind.
double RunChanges(const Node& n) {
    switch (n.loopType) {
        case LoopType::Restart: return 1;
        case LoopType::Yoyo: return n.loops % 2;
        case LoopType::Incremental: return n.loops;
    }
    return 1;
}

// The cycle that own time `t` (delay excluded, within the total) falls in.
long long CycleAt(const Node& n, double t) {
    if (n.duration <= 0) return n.IsEndless() ? 0 : n.loops - 1;
    if (!n.IsEndless() && t >= n.duration * n.loops) return n.loops - 1;
    return static_cast<long long>(std::floor(t / n.duration));
}

bool AdvanceLeaf(Node& n, double from, double to, double runs) {
    if (n.parent != kNoNode && n.IsOrphaned()) return false;
    const double total = n.Total();
    double t = std::min(to, total) - n.delay;
    if (t < 0) {
        if (!n.started) return false;
        t = 0;  // moved back before its start: rest at the start values
    }
    if (!n.started) {
        StartLeaf(n);
        n.started = true;
    }
    long long cycle;
    double progress;
    if (n.duration <= 0 || to >= total) {
        cycle = n.IsEndless() ? 0 : n.loops - 1;
        progress = 1;
    } else {
        const double cycles = t / n.duration;  // not negative, so truncation floors
        cycle = static_cast<long long>(cycles);
        progress = cycles - static_cast<double>(cycle);
    }
    const float p = static_cast<float>(Reversed(n, cycle) ? 1 - progress : progress);
    ApplyLeaf(n, Evaluate(n.ease, p), ContentRuns(n, runs, cycle));
    return from < total && to >= total;
}

// Sequence-local time of own time `t` (delay excluded) in `cycle`: reversed on yoyo's way back, then eased.
double LocalTime(const Node& s, double t, long long cycle) {
    double x = std::clamp(t - static_cast<double>(cycle) * s.duration, 0.0, s.duration);
    if (Reversed(s, cycle)) x = s.duration - x;
    if (s.ease != Ease::Linear) x = s.duration * std::clamp(Evaluate(s.ease, static_cast<float>(x / s.duration)), 0.0f, 1.0f);
    return x;
}

void Pose(Pool& pool, Node& n, bool atEnd, double runs);

// Sets every child of `s` to its start (in reverse order, so the earliest wins) or its end, running nothing.
void PoseChildren(Pool& pool, Node& s, bool atEnd, double runs) {
    if (atEnd) {
        for (const Child& c : s.extras->children) Pose(pool, pool[c.node], true, runs);
    } else {
        const auto& children = s.extras->children;
        for (auto c = children.rbegin(); c != children.rend(); ++c) Pose(pool, pool[c->node], false, runs);
    }
}

void Pose(Pool& pool, Node& n, bool atEnd, double runs) {
    if (n.kind == Kind::Callback) return;
    if (n.kind == Kind::Sequence) {
        // A yoyo with an even number of cycles ends where it began.
        const bool end = atEnd && RunChanges(n) != 0;
        const long long last = atEnd && n.loops > 0 ? n.loops - 1 : 0;
        PoseChildren(pool, n, end, ContentRuns(n, runs, last));
        return;
    }
    if (!atEnd && !n.started) return;
    const double t = atEnd ? n.Total() : 0;
    AdvanceLeaf(n, t, t, runs);
}

// A child's own time at sequence time `b`, exactly its span once `b` is past its end (so rounding in
// start + span cannot keep it from ending).
double Until(const Child& c, double b) { return b >= c.start + c.span ? c.span : b - c.start; }

// Moves the children of `s` from sequence-local time a to b, running callbacks passed on the way.
void RunChildren(Pool& pool, Node& s, double a, double b, double runs, const Node& root) {
    if (a == b) return;
    const size_t count = s.extras->children.size();
    if (b > a) {
        for (size_t i = 0; i < count; ++i) {
            const Child c = s.extras->children[i];
            if (b < c.start || a >= c.start + c.span) continue;
            Node& child = pool[c.node];
            if (child.kind == Kind::Callback) {
                if (child.extras->callback) child.extras->callback();
            } else if (Advance(pool, child, a - c.start, Until(c, b), runs, root) && child.extras->onComplete) {
                child.extras->onComplete();
            }
            if (!root.alive) return;
        }
    } else {
        for (size_t i = count; i-- > 0;) {
            const Child c = s.extras->children[i];
            Node& child = pool[c.node];
            if (child.kind == Kind::Callback) {
                if (b <= c.start && c.start < a && child.extras->callback) child.extras->callback();
            } else if (a > c.start && b < c.start + c.span) {
                Advance(pool, child, a - c.start, b - c.start, runs, root);
            }
            if (!root.alive) return;
        }
    }
}

bool AdvanceSequence(Pool& pool, Node& s, double from, double to, double runs, const Node& root) {
    if (s.IsOrphaned()) return false;
    const double total = s.Total();
    const double rf = std::min(from, total) - s.delay;
    double rt = std::min(to, total) - s.delay;
    if (rf < 0 && rt < 0) return false;
    rt = std::max(rt, 0.0);
    const bool reached = from < total && to >= total;

    if (s.duration <= 0) {
        // Nothing but instant content: play every cycle when entered, or one per step when endless.
        const long long cycles = rf < 0 ? (s.IsEndless() ? 1 : s.loops) : (s.IsEndless() && to > from ? 1 : 0);
        for (long long c = 0; c < cycles; ++c) {
            RunChildren(pool, s, kBeforeStart, 0, ContentRuns(s, runs, c), root);
            if (!root.alive) return false;
        }
        return reached;
    }

    const bool forward = rt >= rf;
    const long long first = rf < 0 ? -1 : CycleAt(s, rf);
    const long long last = CycleAt(s, rt);
    const long long step = forward ? 1 : -1;
    for (long long c = forward ? std::max(first, 0LL) : first; forward ? c <= last : c >= last; c += step) {
        const bool reversed = Reversed(s, c);
        const double content = ContentRuns(s, runs, c);
        double a;
        if (c == first) {
            a = LocalTime(s, rf, c);
        } else if (s.loopType == LoopType::Yoyo && !(forward && c == 0)) {
            a = reversed == forward ? s.duration : 0;  // yoyo cycles meet where the previous one stopped
        } else if (forward) {
            if (c > 0) PoseChildren(pool, s, false, content);
            a = kBeforeStart;
        } else {
            PoseChildren(pool, s, true, content);
            a = AfterEnd(s);
        }
        double b;
        if (c == last)
            b = LocalTime(s, rt, c);
        else
            b = reversed == forward ? 0 : s.duration;
        RunChildren(pool, s, a, b, content, root);
        if (!root.alive) return false;
    }
    return reached;
}

}  // namespace

bool Reversed(const Node& n, long long cycle) { return n.loopType == LoopType::Yoyo && cycle % 2 == 1; }

double ContentRuns(const Node& n, double runs, long long cycle) {
    return runs * RunChanges(n) + (n.loopType == LoopType::Incremental ? static_cast<double>(cycle) : 0);
}

bool Advance(Pool& pool, Node& node, double from, double to, double runs, const Node& root) {
    if (node.kind == Kind::Sequence) return AdvanceSequence(pool, node, from, to, runs, root);
    return AdvanceLeaf(node, from, to, runs);
}

}  // namespace tween
