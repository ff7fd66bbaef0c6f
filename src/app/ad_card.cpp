/*
 * Builds a full-screen ad card and a banner strip once, then polls the ad network at each update
 * to show, hide and fill them. The network holds the ad state: a tap on the close button only asks
 * it to close, and the card goes when the network no longer reports an ad. Build has to run first,
 * since updates and clicks do nothing until it has set the network. Screen changes travel the
 * other way, found by a generation number and passed on to the network before its banners are
 * read.
 */
#include "app/ad_card.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/screen.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_geometry.h"
#include "engine/world.h"
#include "services/simulated_ad_network.h"

namespace app {
namespace {

// Above every canvas of the game.
constexpr int kSortingOrder = 10000;

// With the anchors on the parent's corners and no size added, the rectangle stays the parent's
// size when the screen changes.
engine::RectTransform& Stretch(engine::GameObject& go) {
    auto* rt = go.AddComponent<engine::RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    return *rt;
}

engine::Text& Label(engine::World& world, engine::GameObject& parent, const char* name, float anchorY, float size) {
    engine::GameObject* go = world.CreateObject(name, &parent.transform());
    auto* rt = go->AddComponent<engine::RectTransform>();
    // Across the parent with a margin, so that a long text shrinks to the screen rather than past it.
    rt->anchorMin = {0.05f, anchorY};
    rt->anchorMax = {0.95f, anchorY};
    // The x anchors lie apart, so 0 adds nothing to their nine tenths of the parent's width. The y
    // anchors coincide, so this is the height itself: 84 for a size of 56.
    rt->sizeDelta = {0, size * 1.5f};
    auto* text = go->AddComponent<engine::Text>();
    text->color = {1, 1, 1, 1};
    text->fontSize = size;
    return *text;
}

// The reward's name in the player's language.
std::string RewardName(const std::string& label) {
    // A label "continue" looks up "ad.reward.continue".
    const std::string key = AdCard::kRewardNamePrefix + label;
    return engine::Localization::Has(key) ? engine::Localization::Text(key) : label;
}

}  // namespace

void AdCard::Build(services::SimulatedAdNetwork& network) {
    network_ = &network;
    engine::World& w = world();
    gameObject().AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
    scaler_ = gameObject().AddComponent<engine::CanvasScaler>();
    Stretch(gameObject());
    // Uses both `network_` and `scaler_`, so it cannot come before either is set.
    FollowScreen();

    engine::GameObject* card = w.CreateObject("Card", &transform());
    Stretch(*card);
    card->AddComponent<engine::Image>()->color = {0.12f, 0.13f, 0.2f, 0.96f};
    card->AddComponent<engine::Button>();  // takes every tap, so the game under the ad gets none
    Label(w, *card, "Title", 0.6f, 56).SetKey(kTitleKey);
    countdown_ = &Label(w, *card, "Countdown", 0.5f, 44);

    engine::GameObject* close = w.CreateObject("Close", &card->transform());
    auto* rt = close->AddComponent<engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = {0.5f, 0.32f};
    rt->sizeDelta = {360, 120};
    close->AddComponent<engine::Image>()->color = {0.95f, 0.95f, 0.95f, 1};
    engine::InspectorCallback onClick;
    // The click is bound by name through the type registry. The string has to match the one
    // registered in Reflect, or the lookup does not find the method.
    const engine::TypeInfo* type = engine::TypeRegistry::FindFor(*this);
    onClick.AddCall({engine::Ref<engine::GameObject>(&gameObject()), type, type->FindMethod("OnCloseClick"), {}});
    close->AddComponent<engine::Button>()->onClick = onClick;
    engine::Text& closeText = Label(w, *close, "Text", 0.5f, 44);
    closeText.SetKey(kCloseKey);
    closeText.color = {0.1f, 0.1f, 0.15f, 1};
    card_ = card;

    engine::GameObject* banner = w.CreateObject("Banner", &transform());
    auto* brt = banner->AddComponent<engine::RectTransform>();
    // Anchor and pivot share the bottom-left corner, so the anchored position Update sets is the
    // strip's own bottom-left corner.
    brt->anchorMin = brt->anchorMax = brt->pivot = {0, 0};
    banner->AddComponent<engine::Image>()->color = {0.88f, 0.88f, 0.88f, 1};
    engine::Text& bannerText = Label(w, *banner, "Text", 0.5f, 40);
    bannerText.SetKey(kBannerKey);
    bannerText.color = {0.35f, 0.35f, 0.38f, 1};
    banner_ = banner;
    bannerText_ = &bannerText;
    // Puts the card and the strip in the network's present state at once, rather than leaving both
    // active until the next update.
    Update();
}

void AdCard::OnCloseClick() {
    if (network_) network_->Close();
}

void AdCard::FollowScreen() {
    screenGeneration_ = engine::Screen::generation();
    const auto w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    network_->SetScreenSize({w, h});
    network_->SetSafeArea(engine::Screen::safeArea);
    // Matches width up to 9:16, then keeps a 9:16 canvas's height, so the card's texts fit any screen.
    scaler_->matchWidthOrHeight = scaler_->MatchForHeight(w, h, scaler_->referenceResolution.x * 16 / 9);
}

// Switches only the child objects on and off. This component's own object stays active, so it goes
// on polling while nothing is shown.
void AdCard::Update() {
    if (!network_) return;
    if (screenGeneration_ != engine::Screen::generation()) FollowScreen();
    const auto shown = network_->ShownAd();
    card_->SetActive(shown.has_value());
    if (shown) {
        // Rounded up, so 4001 ms reads 5, 4000 ms reads 4, and 0 appears only when no time is
        // left.
        const int seconds = static_cast<int>(std::ceil(static_cast<double>(shown->remainingMs) / 1000.0));
        if (shown->format == services::AdFormat::Rewarded)
            countdown_->SetKey(kRewardInKey,
                               {std::to_string(seconds), RewardName(shown->reward.label), std::to_string(shown->reward.amount)});
        else
            countdown_->SetKey(kEndsInKey, {std::to_string(seconds)});
    }
    const auto banners = network_->VisibleBanners();
    banner_->SetActive(!banners.empty());
    if (!banners.empty()) {
        // Both the network's frame and this canvas count up from the bottom-left, in pixels and in units.
        // A banner standing on the home bar's inset fills the inset below it in its colour, its label
        // kept on the banner itself.
        const engine::Rect frame = banners.front().frame;
        // Units per pixel: at a canvas scale of 2, a frame 100 pixels wide becomes 50 units.
        const float units = 1 / engine::CanvasScale(*GetComponent<engine::Canvas>());
        // With a bottom inset of 34 and a frame at y 34, this is 34: the strip starts at 0 and is
        // 34 pixels taller. The half pixel allows for rounding. A frame higher up gets 0 and keeps
        // its own rectangle.
        const float below = frame.y <= engine::Screen::safeArea.bottom + 0.5f ? frame.y : 0;
        auto* rt = banner_->GetComponent<engine::RectTransform>();
        rt->SetAnchoredPosition({frame.x * units, (frame.y - below) * units});
        rt->sizeDelta = {frame.width * units, (frame.height + below) * units};
        auto* label = bannerText_->GetComponent<engine::RectTransform>();
        // The middle of the banner as a fraction of the extended strip: for a height of 100 over
        // 34 pixels of inset, (34 + 50) / 134, about 0.63. Without an inset it is 0.5.
        label->anchorMin.y = label->anchorMax.y = (below + frame.height / 2) / (below + frame.height);
    }
}

void AdCard::Reflect(engine::TypeBuilder<AdCard>& t) { t.Method("OnCloseClick", &AdCard::OnCloseClick); }

}  // namespace app
