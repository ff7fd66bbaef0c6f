/*
 * Builds a skeleton and its animation state when a component awakes, advances the enabled ones and
 * paints their quads as textured triangles. Enabled components register in one shared list that
 * UpdateAll walks; each Advance updates the state, applies it to the skeleton and refreshes the
 * world transforms, so painting finds them ready. Without data, skeleton_ and state_ stay null,
 * and advancing, collecting and painting do nothing.
 */
#include "skeleton/skeleton_component.h"

#include <algorithm>

#include "engine/codecs.h"
#include "engine/game_object.h"
#include "engine/load_error.h"
#include "engine/log.h"
#include "engine/render/painter.h"
#include "engine/resources.h"
#include "engine/transform.h"

namespace skeleton {
namespace {

// Enabled components. Notices raised while they advance may enable or disable others, so a walk
// leaves holes that are closed after it.
struct LiveSkeletons {
    std::vector<SkeletonComponent*> items;
    int walking = 0;
};
LiveSkeletons& Live() {
    static LiveSkeletons live;
    return live;
}

}  // namespace

SkeletonComponent::~SkeletonComponent() = default;

void SkeletonComponent::SetInitialSkinName(std::string name) {
    initialSkinName_ = std::move(name);
    // Before Awake the name is just stored for it to use; an empty name leaves a built skeleton's
    // skin as it is.
    if (!skeleton_ || initialSkinName_.empty()) return;
    if (skeleton_->SetSkin(initialSkinName_)) Pose();
}

void SkeletonComponent::Advance(float deltaTime) {
    if (!state_) return;
    state_->Update(deltaTime * timeScale);
    Pose();
}

void SkeletonComponent::CollectQuads(std::vector<Quad>& out) const {
    if (skeleton_) skeleton_->CollectQuads(transform().LocalToWorld(), out);
}

void SkeletonComponent::Awake() {
    if (!data_) {
        engine::Log::ErrorF("{}: skeleton component without skeleton data", gameObject().Path());
        return;
    }
    skeleton_ = std::make_unique<Skeleton>(data_);
    if (!initialSkinName_.empty()) skeleton_->SetSkin(initialSkinName_);
    state_ = std::make_unique<AnimationState>(data_);
    if (!startingAnimation.empty()) state_->SetAnimation(0, startingAnimation, startingLoop);
    // Posing here lets the skeleton be drawn correctly before its first Advance.
    Pose();
}

void SkeletonComponent::OnEnable() { Live().items.push_back(this); }

void SkeletonComponent::OnDisable() {
    auto& live = Live();
    const auto it = std::find(live.items.begin(), live.items.end(), this);
    if (it == live.items.end()) return;
    // Erasing during a walk would shift later components down one place, and the walk's index
    // would skip one.
    if (live.walking > 0)
        *it = nullptr;
    else
        live.items.erase(it);
}

void SkeletonComponent::Paint(engine::Painter& painter) const {
    if (!skeleton_) return;
    quads_.clear();
    skeleton_->CollectQuads(engine::Affine{}, quads_);
    for (const Quad& q : quads_) {
        // The entry goes in as null before loading, so an image that is missing or broken is
        // neither loaded nor reported again by this component.
        auto [it, added] = sprites_.try_emplace(q.image);
        if (added) {
            try {
                it->second = engine::Resources::Load<engine::Sprite>(q.image);
                if (!it->second)
                    engine::Log::ErrorF("{}: skeleton {} shows the missing image '{}'", gameObject().Path(), data_->path, q.image);
            } catch (const engine::LoadError& e) {
                engine::Log::ErrorF("{}: skeleton {} shows a broken image: {}", gameObject().Path(), data_->path, e.what());
            }
        }
        if (!it->second) continue;
        // Corners run bottom-left, bottom-right, top-right, top-left; image rows run top to bottom.
        const auto at = [&](int k, engine::Vec2 uv) { return engine::Vertex{{q.corners[k].x, q.corners[k].y}, uv, q.tint}; };
        const engine::Vertex bl = at(0, {0, 1}), br = at(1, {1, 1}), tr = at(2, {1, 0}), tl = at(3, {0, 0});
        // Two triangles sharing the diagonal from top-left to bottom-right.
        const engine::Vertex triangles[6] = {tl, tr, br, tl, br, bl};
        painter.Triangles(it->second->file, triangles);
    }
}

void SkeletonComponent::Pose() {
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
}

void SkeletonComponent::Reflect(engine::TypeBuilder<SkeletonComponent>& t) {
    t.Field("skeletonData", &SkeletonComponent::data_)
        .Field("initialSkinName", &SkeletonComponent::initialSkinName_)
        .Field("startingAnimation", &SkeletonComponent::startingAnimation)
        .Field("startingLoop", &SkeletonComponent::startingLoop)
        .Field("timeScale", &SkeletonComponent::timeScale);
}

void UpdateAll(float deltaTime) {
    auto& live = Live();
    ++live.walking;
    // Components enabled during the walk land past this count and wait for the next call. Indexing
    // also survives the list reallocating as they are added.
    const size_t count = live.items.size();
    for (size_t i = 0; i < count; ++i)
        if (SkeletonComponent* c = live.items[i]) c->Advance(deltaTime);
    // In nested calls the outermost one closes the holes, since closing them earlier would move
    // items under a walk still running.
    if (--live.walking == 0) std::erase(live.items, nullptr);
}

}  // namespace skeleton
