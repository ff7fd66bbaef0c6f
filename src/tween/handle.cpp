/*
 * Each handle call looks its node up by index and generation and leaves things alone when that
 * finds nothing. Settings are written straight to the node, while pausing and the retimed mark go
 * to the outermost sequence, through which nested nodes are run. Adding a node to a sequence goes
 * through Place, which checks both nodes, records start and span, and then hands the child over to
 * the manager.
 */
#include "tween/handle.h"

#include <algorithm>

#include "engine/log.h"
#include "tween/manager.h"

namespace tween {
namespace {

Manager& M() { return Manager::Get(); }

// The node a control acts on: the outermost sequence holding the node at `index`, or that node.
Node& RootOf(uint32_t index) { return M().At(M().Root(index)); }

// Whether sequence `s` may still take content; logs why not.
bool CanBuild(const Node& s) {
    if (s.parent == kNoNode && s.elapsed == kFresh) return true;
    engine::Log::Error("tween: a sequence can only be built before it starts and before it is nested");
    return false;
}

// A child's span is measured once, when Place adds it, so a later change of delay or loops would
// no longer fit the timeline.
bool IsNested(const Node& n, const char* what) {
    if (n.parent == kNoNode) return false;
    engine::Log::WarningF("tween: {} ignored on a tween inside a sequence; set it before adding the tween", what);
    return true;
}

}  // namespace

Tween::Tween(uint32_t index) : index_(index), generation_(M().At(index).generation) {}

Node* Tween::Find() const { return index_ == kNoNode ? nullptr : M().Find(index_, generation_); }

Tween& Tween::SetEase(Ease ease) {
    if (Node* n = Find()) {
        n->ease = ease;
        // A nested tween is stepped through its outermost sequence, so the mark belongs there.
        RootOf(index_).retimed = true;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (Node* n = Find(); n && !IsNested(*n, "SetDelay")) {
        n->delay = std::max(0.0f, seconds);
        n->retimed = true;
    }
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (Node* n = Find(); n && !IsNested(*n, "SetLoops")) {
        // For example, -5 becomes -1 (endless), 0 becomes 1 and 3 stays 3.
        n->loops = count < 0 ? -1 : std::max(count, 1);
        n->loopType = type;
        n->retimed = true;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (Node* n = Find()) n->relative = relative;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (Node* n = Find(); n && !IsNested(*n, "SetUnscaled")) n->unscaled = unscaled;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (Node* n = Find()) n->extras->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::LinkTo(const engine::Object& object) {
    if (Node* n = Find()) {
        n->extras->link = object.Life();
        // IsOrphaned looks at the link only when this flag is set. A second call replaces the
        // earlier link.
        n->hasLink = true;
        RootOf(index_).retimed = true;
    }
    return *this;
}

Tween& Tween::Play() {
    if (Find()) RootOf(index_).paused = false;
    return *this;
}

Tween& Tween::Pause() {
    if (Find()) RootOf(index_).paused = true;
    return *this;
}

bool Tween::IsPlaying() const { return Find() && !RootOf(index_).paused; }

void Tween::Complete() {
    if (Find()) M().Complete(index_);
}

void Tween::Kill(bool complete) {
    if (!Find()) return;
    if (complete && !RootOf(index_).IsEndless())
        M().Complete(index_);
    else
        M().Kill(index_);
}

bool Sequence::Place(Tween tween, double start) {
    Node* s = Find();
    if (!s || !CanBuild(*s)) return false;
    Node* child = tween.Find();
    if (!child) {
        engine::Log::Error("tween: cannot add an empty or ended tween to a sequence");
        return false;
    }
    if (tween.index_ == index_ || child->parent != kNoNode || child->elapsed != kFresh) {
        engine::Log::Error("tween: a tween added to a sequence must be new and in no other sequence");
        return false;
    }
    // An endless child would have an infinite span and push the end of the sequence out of reach.
    if (child->IsEndless()) {
        engine::Log::Warning("tween: an endless tween inside a sequence plays one cycle");
        child->loops = 1;
    }
    // Includes the delay and every loop: a delay of 0.5 and three cycles of 2 seconds give 6.5, so
    // placing it at 1 moves the end of a 4 second sequence to 7.5.
    const double span = child->Total();
    s->extras->children.push_back({tween.index_, start, span});
    s->duration = std::max(s->duration, start + span);
    // Callbacks are left out so that a Join after AppendCallback still lines up with the last
    // tween.
    if (child->kind != Kind::Callback) s->extras->lastStart = start;
    M().Nest(tween.index_, index_);
    return true;
}

Sequence& Sequence::Append(Tween tween) {
    if (Node* s = Find()) Place(tween, s->duration);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (Node* s = Find()) Place(tween, s->extras->lastStart);
    return *this;
}

Sequence& Sequence::Insert(float seconds, Tween tween) {
    Place(tween, std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Only the end moves; lastStart stays, so a Join after the wait still starts with the tween
    // before it.
    if (Node* s = Find(); s && CanBuild(*s)) s->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    Node* s = Find();
    if (!s) return *this;
    Tween call(M().Create(Kind::Callback));
    M().At(call.index_).extras->callback = std::move(callback);
    // A refused call node would otherwise stay top-level and run on its own.
    if (!Place(call, s->duration)) call.Kill();
    return *this;
}

Sequence NewSequence() { return Sequence(Manager::Get().Create(Kind::Sequence)); }

}  // namespace tween
