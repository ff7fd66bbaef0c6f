// The shipped characters played through: every animation in every skin, as a level would show them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/resources.h"
#include "skeleton/animation_state.h"
#include "skeleton/skeleton.h"
#include "skeleton/skeleton_loader.h"

namespace skeleton {
namespace {

namespace fs = std::filesystem;

struct Bounds {
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
};

// The characters: the shipped skeletons with a face (the popups' own skeletons are drawn in canvas units).
std::vector<std::shared_ptr<const SkeletonData>> ShippedCast() {
    engine::Resources::SetRoot(DRALEN_ASSETS);
    std::vector<std::shared_ptr<const SkeletonData>> out;
    for (const auto& file : fs::directory_iterator(fs::path(DRALEN_ASSETS) / "Skeletons")) {
        if (file.path().extension() != ".json") continue;
        auto data = LoadSkeletonData("Skeletons/" + file.path().stem().string());
        if (data->FindSlot("face") >= 0) out.push_back(std::move(data));
    }
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->path < b->path; });
    return out;
}

Bounds Drawn(const Skeleton& skeleton) {
    std::vector<Quad> quads;
    skeleton.CollectQuads(engine::Affine{}, quads);
    Bounds b;
    for (const Quad& q : quads)
        for (const engine::Vec3& c : q.corners) {
            b.left = std::min(b.left, c.x), b.right = std::max(b.right, c.x);
            b.bottom = std::min(b.bottom, c.y), b.top = std::max(b.top, c.y);
        }
    return b;
}

// The images a skin shows in the setup pose, the default's filling in what it leaves out.
std::set<std::string> SetupImages(const std::shared_ptr<const SkeletonData>& data, const std::string& skin) {
    Skeleton skeleton(data);
    skeleton.SetSkin(skin);
    skeleton.SetSlotsToSetupPose();
    std::set<std::string> images;
    for (int slot = 0; slot < static_cast<int>(data->slots.size()); ++slot)
        if (const Attachment* a = skeleton.SlotAttachment(slot)) images.insert(a->image);
    return images;
}

TEST(ShippedCastTest, EveryAnimationPlaysInEverySkinWithTheFigureInItsPlace) {
    const auto all = ShippedCast();
    ASSERT_GE(all.size(), 5u);
    for (const auto& data : all) {
        // A figure stands on its origin: at rest its feet are there, and it is sized in world units,
        // from a puppy to Kelo in a chef's hat.
        const Bounds rest = Drawn(Skeleton(data));
        EXPECT_NEAR(rest.bottom, 0, 0.1) << data->path;
        EXPECT_GT(rest.top, 1.2f) << data->path;
        EXPECT_LT(rest.top, 4.0f) << data->path;
        for (const Skin& skin : data->skins) {
            Skeleton dressed(data);
            dressed.SetSkin(skin.name);
            dressed.SetSlotsToSetupPose();
            const Bounds worn = Drawn(dressed);
            // Room enough for the figure to lie down on either side of its feet.
            const float reach = worn.top - worn.bottom + 0.5f;
            for (const Animation& animation : data->animations) {
                SCOPED_TRACE(data->path + " skin " + skin.name + " animation " + animation.name);
                Skeleton skeleton(data);
                ASSERT_TRUE(skeleton.SetSkin(skin.name));
                AnimationState state(data);
                ASSERT_NE(state.SetAnimation(0, animation.name, false), nullptr);
                EXPECT_GT(animation.duration, 0);
                const float step = 1 / 30.0f;
                for (float t = 0; t <= animation.duration + step; t += step) {
                    state.Apply(skeleton);
                    skeleton.UpdateWorldTransform();
                    // Nothing flies off: a key in the wrong unit or sign throws a part across the screen.
                    const Bounds b = Drawn(skeleton);
                    EXPECT_GT(b.left, -reach) << "at " << t << " s";
                    EXPECT_LT(b.right, reach) << "at " << t << " s";
                    // Lying down, limbs reach a little below the feet, as Kelo's do in his fall.
                    EXPECT_GT(b.bottom, -1.0f) << "at " << t << " s";
                    EXPECT_LT(b.top, worn.top + 1.0f) << "at " << t << " s";
                    state.Update(step);
                }
            }
        }
    }
}

TEST(ShippedCastTest, EveryAnimationKeysWhatTheOthersKeySoASwitchLeavesNoPoseBehind) {
    for (const auto& data : ShippedCast()) {
        using Key = std::pair<int, CurveTimeline::Property>;
        std::set<Key> first;
        for (const Animation& animation : data->animations) {
            std::set<Key> keyed;
            for (const CurveTimeline& timeline : animation.curveTimelines) keyed.insert({timeline.target, timeline.property});
            if (&animation == &data->animations.front()) first = keyed;
            EXPECT_EQ(keyed, first) << data->path << ": " << animation.name << " keys other bones than " << data->animations.front().name;
        }
    }
}

TEST(ShippedCastTest, EachSkinChangesHowTheCharacterLooks) {
    for (const auto& data : ShippedCast()) {
        const auto plain = SetupImages(data, "default");
        for (const Skin& skin : data->skins)
            if (&skin != &data->defaultSkin()) {
                EXPECT_NE(SetupImages(data, skin.name), plain) << data->path << " skin " << skin.name;
            }
    }
}

}  // namespace
}  // namespace skeleton
