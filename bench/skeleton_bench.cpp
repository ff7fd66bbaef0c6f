// Skeleton frame cost: 100 skeletons of 30 bones, two tracks each always cross-fading, updated,
// applied and posed every frame; and collecting their quads for drawing.

#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "skeleton/animation_state.h"
#include "skeleton/skeleton.h"
#include "skeleton/skeleton_loader.h"

namespace {

using nlohmann::json;

// MakeData writes a skeleton as JSON and parses it once; all characters are built from that one
// result, each with its own pose and animation state. Frame advances a character in a fixed order:
// switch animations when due, update the state, apply it to the skeleton, then compute the world
// transforms. One benchmark times that for all characters, the other runs it once and times only
// the collecting of quads. The switch interval and the mix are both 15 frames and must change
// together, or the fades no longer meet.
constexpr int kBones = 30;
constexpr int kSkeletons = 100;
constexpr float kFrame = 1 / 60.0f;
const char* const kAnimations[] = {"idle", "walk", "run", "wave"};

// A tree of 30 bones, a slot and an image per bone, and four animations keying every bone.
std::shared_ptr<const skeleton::SkeletonData> MakeData() {
    json doc;
    for (int b = 0; b < kBones; ++b) {
        json bone = {{"name", "b" + std::to_string(b)}, {"x", 0.1 * b}, {"y", 0.3}, {"rotation", 7 * b}, {"length", 0.3}};
        // A binary tree: bone 29 hangs from bone 14, and 30 bones make five levels. A parent is
        // always written before its children.
        if (b > 0) bone["parent"] = "b" + std::to_string((b - 1) / 2);
        doc["bones"].push_back(bone);
        const std::string name = "s" + std::to_string(b);
        doc["slots"].push_back({{"name", name}, {"bone", "b" + std::to_string(b)}, {"attachment", name}});
        // The skin is keyed by slot and then by attachment; both carry the same name here.
        doc["skins"]["default"][name][name] = {{"image", "Sprites/Bench/" + name}, {"x", 0.15}, {"width", 0.3}, {"height", 0.1}};
    }
    doc["events"]["step"] = json::object();
    for (int a = 0; a < 4; ++a) {
        json& animation = doc["animations"][kAnimations[a]];
        // Lengths of 0.8, 1.0, 1.2 and 1.4 s, so two different animations loop out of step.
        const float length = 0.8f + 0.2f * a;
        for (int b = 0; b < kBones; ++b) {
            json& timelines = animation["bones"]["b" + std::to_string(b)];
            for (int k = 0; k < 5; ++k) {
                // length * k is a float before the division, so the times are not truncated. With
                // a = 0 and b = 3 the angles run -13, 13, -13, 13, -13: the first and last agree,
                // and the rotation loops without a jump.
                json key = {{"time", length * k / 4}, {"angle", (k % 2 ? 1 : -1) * (10 + a + b)}};
                // Keys 0, 2 and 4 carry a curve, 1 and 3 none, so spans of both kinds are
                // evaluated.
                if (k % 2 == 0) key["curve"] = {0.25, 0.1, 0.25, 1};
                timelines["rotate"].push_back(key);
            }
            for (int k = 0; k < 3; ++k) {
                timelines["translate"].push_back({{"time", length * k / 2}, {"x", 0.01 * k}, {"y", -0.02 * k}});
                timelines["scale"].push_back({{"time", length * k / 2}, {"x", 1 + 0.05 * k}, {"y", 1 - 0.03 * k}});
            }
        }
        animation["events"].push_back({{"time", length / 2}, {"name", "step"}});
    }
    return skeleton::ParseSkeletonData(doc.dump(), "bench.json", "Bench/Skeleton");
}

struct Character {
    explicit Character(const std::shared_ptr<const skeleton::SkeletonData>& data) : skeleton(data), state(data) {}
    skeleton::Skeleton skeleton;
    skeleton::AnimationState state;
    int frame = 0;
};

// Each character switches both tracks to another animation every 15 frames with a 15-frame mix,
// so every track is always fading one animation into another.
std::vector<std::unique_ptr<Character>> MakeCharacters(const std::shared_ptr<const skeleton::SkeletonData>& data) {
    std::vector<std::unique_ptr<Character>> characters;
    for (int i = 0; i < kSkeletons; ++i) {
        auto c = std::make_unique<Character>(data);
        // Staggers the switches: 6 or 7 of the 100 characters change animation in any one frame,
        // rather than all at once.
        c->frame = i % 15;
        for (int track = 0; track < 2; ++track) {
            c->state.SetAnimation(track, kAnimations[(i + track) % 4], true);
            c->state.Update(0.1f);
            // The mix is set on the entry just returned: 15 frames at 1/60 s are 0.25 s.
            c->state.SetAnimation(track, kAnimations[(i + track + 1) % 4], true)->mixDuration = 15 * kFrame;
        }
        characters.push_back(std::move(c));
    }
    return characters;
}

void Frame(Character& c) {
    // At frame 15 track 0 gets index 1 and track 1 index 2, at frame 30 indexes 2 and 3: each
    // switch moves on by one name, so it differs from the switch before.
    if (++c.frame % 15 == 0)
        for (int track = 0; track < 2; ++track)
            c.state.SetAnimation(track, kAnimations[(c.frame / 15 + track) % 4], true)->mixDuration = 15 * kFrame;
    c.state.Update(kFrame);
    c.state.Apply(c.skeleton);
    c.skeleton.UpdateWorldTransform();
}

void BM_UpdateApplyPose100Skeletons(benchmark::State& bench) {
    const auto data = MakeData();
    auto characters = MakeCharacters(data);
    size_t mixing = 0;
    for (auto _ : bench) {
        for (auto& c : characters) Frame(*c);
        // Samples one track of the first character after each frame; an average of 1 shows that it
        // was fading in every measured frame.
        mixing += characters.front()->state.GetCurrent(0)->mixingFrom() != nullptr;
        benchmark::ClobberMemory();
    }
    bench.counters["mixing"] = benchmark::Counter(static_cast<double>(mixing) / static_cast<double>(bench.iterations()));
    bench.SetItemsProcessed(bench.iterations() * kSkeletons);
}
BENCHMARK(BM_UpdateApplyPose100Skeletons)->Unit(benchmark::kMicrosecond);

void BM_CollectQuads100Skeletons(benchmark::State& bench) {
    const auto data = MakeData();
    auto characters = MakeCharacters(data);
    // The quads are placed by the pose, so each skeleton needs one full frame first.
    for (auto& c : characters) Frame(*c);
    std::vector<skeleton::Quad> quads;
    const engine::Affine toWorld = engine::Affine::Compose({1, 2, 0}, {0, 0, 15}, {0.5f, 0.5f, 1});
    for (auto _ : bench) {
        // Clearing keeps the capacity, so later iterations do not allocate for the same number of
        // quads.
        quads.clear();
        for (auto& c : characters) c->skeleton.CollectQuads(toWorld, quads);
        benchmark::DoNotOptimize(quads.data());
    }
    // The poses stand still, so the last iteration's quad count holds for every iteration.
    bench.SetItemsProcessed(bench.iterations() * static_cast<int64_t>(quads.size()));
}
BENCHMARK(BM_CollectQuads100Skeletons)->Unit(benchmark::kMicrosecond);

}  // namespace
