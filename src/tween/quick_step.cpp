#include "tween/quick_step.h"

#include <algorithm>
#include <cmath>

#include "tween/plain_write.h"
#include "tween/timeline.h"

namespace tween {

bool QuickStep::Take(Node& n) {
    active = false;
    if (!n.alive || n.parent != kNoNode || !n.started || !IsPlain(n.kind) || n.duration <= 0) return false;
    const double t = n.elapsed - n.delay;
    if (t < 0) return false;
    const long long cycle = static_cast<long long>(std::floor(t / n.duration));
    if (!n.IsEndless() && cycle >= n.loops) return false;
    origin = double{n.delay} + static_cast<double>(cycle) * n.duration;
    limit = std::min(origin + n.duration, n.Total() - kEndSlack);
    rate = 1 / n.duration;
    const bool reversed = Reversed(n, cycle);
    base = reversed ? 1 : 0;
    sign = reversed ? -1 : 1;
    from = n.from;
    to = n.to;
    Shift(from, to, ContentRuns(n, 0, cycle));
    life = n.targetToken;
    node = &n;
    n.retimed = false;
    active = true;
    return true;
}

Running* StepQuick(Running* first, Running* last, double step, double realStep) {
    for (Running* r = first; r != last; ++r) {
        QuickStep& q = r->quick;
        if (!q.active) return r;
        Node& n = *q.node;
        if (!n.alive || n.paused) continue;
        const double to = n.elapsed + (n.unscaled ? realStep : step);
        if (to >= q.limit || n.retimed || (n.target && q.life.expired()) ||
            (n.hasLink && n.extras->linkToken.expired()))
            return r;
        n.elapsed = to;
        const float progress = static_cast<float>(q.base + q.sign * ((to - q.origin) * q.rate));
        // Busy like a general step, so that a setter completing its own tween asks rather than recurses.
        n.busy = true;
        WritePlain(n, q.from, q.to, Evaluate(n.ease, progress));
        n.busy = false;
        if (n.completeRequested) return r;
    }
    return last;
}

}  // namespace tween
