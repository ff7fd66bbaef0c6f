#pragma once
// One posed instance of a skeleton: bone and slot values, world transforms, the skin in use and an
// overall colour, and the tinted quads a renderer draws.

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "skeleton/pose.h"
#include "skeleton/skeleton_data.h"

namespace skeleton {

// A bone's placement in the skeleton's space: the 2x2 part (a b / c d) and the position.
struct BoneWorld {
    float a = 1, b = 0, c = 0, d = 1;
    float x = 0, y = 0;
};

// One attachment as drawn: its image, its corners in the target space and its tint.
struct Quad {
    std::string_view image;               // sprite resource path; lives as long as the skeleton data
    std::array<engine::Vec3, 4> corners;  // bottom-left, bottom-right, top-right, top-left
    engine::Color tint;                   // slot colour times skeleton colour
};

class Skeleton {
public:
    // Starts in the setup pose with the default skin.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }

    // Uses the named skin, falling back to the default skin for slots it leaves out. A name the
    // skeleton lacks logs an error naming both and changes nothing; returns whether the skin changed.
    bool SetSkin(std::string_view name);
    const Skin& skin() const { return *skin_; }

    void SetToSetupPose();
    void SetBonesToSetupPose();
    // Setup colours and attachments, the attachments taken from the current skin.
    void SetSlotsToSetupPose();

    Pose& pose() { return pose_; }
    const Pose& pose() const { return pose_; }
    // Recomputes every bone's world transform from the pose; call after posing, before drawing.
    void UpdateWorldTransform();
    const BoneWorld& boneWorld(int bone) const { return world_[bone]; }

    // What the slot shows with the current skin, or null.
    const Attachment* SlotAttachment(int slot) const;

    // Multiplies every slot's colour; its alpha fades the whole skeleton.
    engine::Color color;

    // Appends the visible slots' quads in draw order, their corners taken through `toTarget`.
    void CollectQuads(const engine::Affine& toTarget, std::vector<Quad>& out) const;

private:
    std::shared_ptr<const SkeletonData> data_;
    const Skin* skin_;
    Pose pose_;
    std::vector<BoneWorld> world_;
};

}  // namespace skeleton
