/*
 * Runs a looping show of bursts and sparkles on child images. Enabling builds the images once,
 * then starts the repeating Burst call and the sparkle loops or, under reduced motion, one fade-in
 * to a still glow. BurstPlace spreads the sparkles in both shows, and tweens_ collects what
 * disabling has to kill. The images outlive a disable, so the next enable reuses them.
 */
#include "game/ui/win_fireworks.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/codecs.h"
#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"
#include "game/util/comfort.h"
#include "tween/tweens.h"

namespace Torvane::Dralen {

namespace {
constexpr const char* kBurstCall = "Burst";
constexpr float kBurstSize = 440;
constexpr float kSparkleSize = 72;
// Turning by the golden angle keeps each place far from the last few.
constexpr float kGoldenAngle = 2.39996f;
// How bright the still glow of reduced motion gets.
constexpr float kGlowAlpha = 0.45f;
}  // namespace

// The angle grows by a fixed step while n % 7 picks one of seven distances; the square root spaces
// these so that places cover the ellipse evenly instead of crowding its centre. For n = 0 reach is
// sqrt(0.5 / 7) * 0.5, about 0.13, and for n = 6 about 0.48, so a place stays within half of the
// area on either side.
engine::Vec2 WinFireworks::BurstPlace(int n, engine::Vec2 area) {
    const float angle = static_cast<float>(n) * kGoldenAngle;
    const float reach = std::sqrt((static_cast<float>(n % 7) + 0.5f) / 7.0f) * 0.5f;
    return {std::cos(angle) * reach * area.x, std::sin(angle) * reach * area.y};
}

engine::Image& WinFireworks::AddPicture(const char* name, int index, const std::shared_ptr<const engine::Sprite>& sprite, float size) {
    engine::GameObject* go = world().CreateObject(fmt::format("{}{}", name, index + 1), &transform());
    go->AddComponent<engine::RectTransform>()->sizeDelta = {size, size};
    auto* image = go->AddComponent<engine::Image>();
    image->sprite = sprite;
    // Lets presses through to whatever lies under the pictures.
    image->raycastTarget = false;
    image->color.a = 0;
    return *image;
}

void WinFireworks::Build() {
    // Filled burst images mark the show as built. Without burst pictures nothing is made, not even
    // sparkles, which also keeps the modulo below from dividing by zero.
    if (!burstImages_.empty() || bursts.empty()) return;
    for (int i = 0; i < sparkleCount; ++i) sparkleImages_.emplace_back(&AddPicture("Sparkle", i, sparkle, kSparkleSize));
    for (int i = 0; i < burstCount; ++i)
        burstImages_.emplace_back(&AddPicture("Burst", i, bursts[static_cast<size_t>(i) % bursts.size()], kBurstSize));
}

void WinFireworks::OnEnable() {
    Build();
    if (burstImages_.empty()) return;
    nextBurst_ = 0;
    // Read only here, so changing the setting during a show takes effect at the next enable.
    if (Comfort::ReducedMotion()) {
        Glow();
        return;
    }
    for (size_t i = 0; i < sparkleImages_.size(); ++i)
        if (engine::Image* star = sparkleImages_[i].Get()) Twinkle(*star, static_cast<int>(i));
    InvokeRepeating(kBurstCall, 0, burstEvery, [this] { Burst(); });
}

void WinFireworks::OnDisable() {
    CancelInvoke(kBurstCall);
    // The sparkle loops would never end by themselves; Burst's own tweens are not kept, as they
    // run out after 0.85 s.
    for (tween::Tween& t : tweens_) t.Kill();
    tweens_.clear();
}

void WinFireworks::Burst() {
    const int n = nextBurst_++;
    // Images are reused in turn: with 5 images and a burst every 0.4 s, one comes round again
    // after 2 s, when its fade is long over.
    engine::Image* burst = burstImages_[static_cast<size_t>(n) % burstImages_.size()].Get();
    if (!burst) return;
    engine::Transform& t = burst->transform();
    const engine::Vec2 place = BurstPlace(n, area);
    t.SetLocalPosition({place.x, place.y, 0});
    t.SetLocalScale({0.2f, 0.2f, 1});
    t.SetLocalEulerAngles({0, 0, static_cast<float>(n * 37 % 360)});
    burst->color.a = 1;
    // Blooms fast, then hangs and fades as it spreads a little more.
    tween::LocalScale(t, {1, 1, 1}, 0.5f).SetEase(tween::Ease::OutCubic);
    tween::Fade(*burst, 0, 0.45f).SetDelay(0.4f);
}

void WinFireworks::Glow() {
    // One burst, still and soft, behind sparkles that only brighten: the joy without the motion.
    if (engine::Image* burst = burstImages_.front().Get()) {
        burst->transform().SetLocalPosition({0, 0, 0});
        burst->transform().SetLocalScale({1, 1, 1});
        burst->color.a = 0;
        tweens_.push_back(tween::Fade(*burst, kGlowAlpha, 0.6f));
    }
    for (size_t i = 0; i < sparkleImages_.size(); ++i) {
        engine::Image* star = sparkleImages_[i].Get();
        if (!star) continue;
        // Steps of 3 from 1 visit all seven distances before repeating: 1, 4, 0, 3, 6, 2, 5.
        const engine::Vec2 place = BurstPlace(static_cast<int>(i) * 3 + 1, {area.x * 1.15f, area.y * 1.15f});
        star->transform().SetLocalPosition({place.x, place.y, 0});
        star->transform().SetLocalScale({0.8f, 0.8f, 1});
        star->color.a = 0;
        tweens_.push_back(tween::Fade(*star, kGlowAlpha, 0.6f).SetDelay(0.05f * static_cast<float>(i)));
    }
}

void WinFireworks::Twinkle(engine::Image& star, int index) {
    engine::Transform& t = star.transform();
    const engine::Vec2 place = BurstPlace(index * 3 + 1, {area.x * 1.15f, area.y * 1.15f});
    t.SetLocalPosition({place.x, place.y, 0});
    t.SetLocalScale({0, 0, 1});
    star.color.a = 1;
    // Five periods from 0.45 s to 0.73 s, with staggered starts, keep the sparkles out of step.
    const float period = 0.45f + 0.07f * static_cast<float>(index % 5);
    tweens_.push_back(tween::LocalScale(t, {1, 1, 1}, period)
                          .SetEase(tween::Ease::InOutQuad)
                          .SetLoops(-1, tween::LoopType::Yoyo)
                          .SetDelay(0.13f * static_cast<float>(index)));
    tweens_.push_back(tween::Rotate(t, {0, 0, 90}, period * 2, tween::RotateMode::Beyond360)
                          .SetRelative()
                          .SetLoops(-1, tween::LoopType::Restart)
                          .SetEase(tween::Ease::Linear));
}

void WinFireworks::Reflect(engine::TypeBuilder<WinFireworks>& t) {
    t.Field("bursts", &WinFireworks::bursts)
        .Field("sparkle", &WinFireworks::sparkle)
        .Field("burstCount", &WinFireworks::burstCount)
        .Field("sparkleCount", &WinFireworks::sparkleCount)
        .Field("burstEvery", &WinFireworks::burstEvery)
        .Field("area", &WinFireworks::area);
}

}  // namespace Torvane::Dralen
