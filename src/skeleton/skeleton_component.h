#pragma once
// What the two skeleton components share: skeleton data, and the skeleton and animation state built
// from it when the object is first active; a time scale; an initial skin; and the frame phase that
// advances every enabled one.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/component.h"
#include "engine/registry_fwd.h"
#include "engine/sprite.h"
#include "skeleton/animation_state.h"
#include "skeleton/skeleton.h"
#include "skeleton/skeleton_data.h"

namespace engine {
class Painter;
}

namespace skeleton {

class SkeletonComponent : public engine::Component {
public:
    ~SkeletonComponent() override = 0;

    const std::shared_ptr<const SkeletonData>& skeletonData() const { return data_; }
    // The skin applied when the skeleton is built. Set on a built skeleton it is applied at once, so
    // whoever picks a character's starting skin need not be created before the character.
    void SetInitialSkinName(std::string name);

    // 1 plays at normal speed; 0 freezes the skeleton in its pose.
    float timeScale = 1;
    // Played on track 0 when the skeleton is built; empty for none.
    std::string startingAnimation;
    bool startingLoop = true;

    // Null until built: before the object is first active, or without skeleton data.
    Skeleton* skeleton() const { return skeleton_.get(); }
    AnimationState* state() const { return state_.get(); }

    // Advances the animation by `deltaTime` × time scale and poses the skeleton.
    void Advance(float deltaTime);
    // Appends the visible attachments' quads, in world space through this object's transform.
    void CollectQuads(std::vector<Quad>& out) const;

    static void Reflect(engine::TypeBuilder<SkeletonComponent>& t);

protected:
    explicit SkeletonComponent(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}
    // Adds the visible attachments as textured quads in this object's local space; an attachment
    // whose image is missing is left out, with one error naming it.
    void Paint(engine::Painter& painter) const;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Pose();

    std::shared_ptr<const SkeletonData> data_;
    std::string initialSkinName_;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    // Attachment images by resource path (keys live in the skeleton data); null when missing.
    mutable std::unordered_map<std::string_view, std::shared_ptr<const engine::Sprite>> sprites_;
    mutable std::vector<Quad> quads_;
};

// Advances and poses every enabled skeleton component, in the order they were enabled: the
// skeleton phase of the frame, after tweens.
void UpdateAll(float deltaTime);

}  // namespace skeleton
