/*
 * Turns a pose into drawable quads. The local values in pose_ are combined down the bone hierarchy
 * into world_, and each slot's attachment corners are then carried through its bone's matrix and
 * the caller's transform. Writing to the pose does not refresh world_, so UpdateWorldTransform has
 * to run between moving bones and collecting quads; slot colours, attachments and the skin are
 * read at collection time.
 */
#include "skeleton/skeleton.h"

#include <cmath>
#include <numbers>

#include "engine/log.h"

namespace skeleton {

// The data must not be null, since it is dereferenced here. data_ is declared before skin_ and so
// is already set when skin_ is pointed into it.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)), skin_(&data_->defaultSkin()) {
    pose_.bones.resize(data_->bones.size());
    pose_.slots.resize(data_->slots.size());
    world_.resize(data_->bones.size());
    SetToSetupPose();
    UpdateWorldTransform();
}

bool Skeleton::SetSkin(std::string_view name) {
    const Skin* skin = data_->FindSkin(name);
    if (!skin) {
        engine::Log::ErrorF("Skeleton {} has no skin \"{}\"", data_->path, name);
        return false;
    }
    skin_ = skin;
    return true;
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (size_t i = 0; i < pose_.bones.size(); ++i) pose_.bones[i] = data_->bones[i].setup;
}

void Skeleton::SetSlotsToSetupPose() {
    for (size_t i = 0; i < pose_.slots.size(); ++i) pose_.slots[i] = {data_->slots[i].color, data_->slots[i].attachment};
}

void Skeleton::UpdateWorldTransform() {
    constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;
    // Parents precede their children, so one forward pass finds world_[parent] already up to date.
    for (size_t i = 0; i < world_.size(); ++i) {
        const BoneLocal& l = pose_.bones[i];
        const float cos = std::cos(l.rotation * kRadians), sin = std::sin(l.rotation * kRadians);
        // Scale applies before rotation: at 90 degrees with scales 2 and 1 this gives 0, -1, 2, 0,
        // so the local point (1, 0) lands on (0, 2).
        const float la = cos * l.scaleX, lb = -sin * l.scaleY, lc = sin * l.scaleX, ld = cos * l.scaleY;
        const int parent = data_->bones[i].parent;
        if (parent < 0) {
            world_[i] = {la, lb, lc, ld, l.x, l.y};
            continue;
        }
        const BoneWorld& p = world_[parent];
        world_[i] = {p.a * la + p.b * lc, p.a * lb + p.b * ld,         p.c * la + p.d * lc,
                     p.c * lb + p.d * ld, p.a * l.x + p.b * l.y + p.x, p.c * l.x + p.d * l.y + p.y};
    }
}

const Attachment* Skeleton::SlotAttachment(int slot) const {
    const int name = pose_.slots[slot].attachment;
    if (name < 0) return nullptr;
    if (const Attachment* own = skin_->Find(slot, name)) return own;
    return data_->defaultSkin().Find(slot, name);
}

void Skeleton::CollectQuads(const engine::Affine& toTarget, std::vector<Quad>& out) const {
    for (size_t slot = 0; slot < pose_.slots.size(); ++slot) {
        const Attachment* attachment = SlotAttachment(static_cast<int>(slot));
        if (!attachment) continue;
        const engine::Color& c = pose_.slots[slot].color;
        const engine::Color tint{c.r * color.r, c.g * color.g, c.b * color.b, c.a * color.a};
        // A fully faded slot adds no quad, so the output can be shorter than the slot list.
        if (tint.a <= 0) continue;
        const BoneWorld& w = world_[data_->slots[slot].bone];
        Quad quad{attachment->image, {}, tint};
        for (size_t k = 0; k < 4; ++k) {
            const engine::Vec2 p = attachment->corners[k];
            quad.corners[k] = toTarget.Apply({w.a * p.x + w.b * p.y + w.x, w.c * p.x + w.d * p.y + w.y, 0});
        }
        out.push_back(quad);
    }
}

}  // namespace skeleton
