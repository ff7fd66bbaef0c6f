#include "game/ui/ui_levels_popup.h"

#include <fmt/format.h>

#include "engine/codecs.h"
#include "engine/log.h"
#include "engine/world.h"
#include "game/core/game_manager.h"
#include "game/ui/ui_fade.h"
#include "game/ui/ui_level_item.h"
#include "tween/tweens.h"

namespace Torvane::Dralen {

namespace {
// How long what the list opens over takes to fade out, and back.
constexpr float kBehindFadeSeconds = 0.25f;
constexpr float kBehindReturnDelay = 0.2f;
}  // namespace

void UILevelsPopup::InitData(const std::vector<Level>& levels) {
    totalLevelNum = static_cast<int>(levels.size());
    if (totalLevelNum == 0) return;
    if (!contentContainer || !levelItemPrefab) {
        engine::Log::ErrorF("'{}' needs contentContainer and levelItemPrefab to list the levels", gameObject().Path());
        return;
    }
    for (const Level& level : levels) {
        engine::GameObject* row = levelItemPrefab->Instantiate(&contentContainer->transform());
        // Named by the level's number, so that each row has a path of its own.
        row->SetName(fmt::format("Level{}", level.id + 1));
        row->transform().SetPosition({0, 0, 0});
        row->transform().SetEulerAngles({0, 0, 0});
        auto* item = row->GetComponent<UILevelItem>();
        if (!item) {
            engine::Log::ErrorF("Template '{}' has no UILevelItem on its root", levelItemPrefab->path());
            continue;
        }
        item->UpdateDisplay(level);
        item->popup = this;
    }
}

void UILevelsPopup::ResetData() {
    isInitiated = false;
    if (!contentContainer) return;
    const auto& rows = contentContainer->transform().children();
    for (size_t i = rows.size(); i-- > 0;) world().Destroy(&rows[i]->gameObject());
}

void UILevelsPopup::OnOpen() {
    closingScale_.Kill();
    closingFade_.Kill();
    Popup::OnOpen();
    if (contentGO) {
        contentGO->transform().SetLocalScale({0, 0, 0});
        // On real time: the list opens over a paused game too.
        tween::LocalScale(contentGO->transform(), {1, 1, 1}, 0.75f).SetEase(tween::Ease::OutExpo).SetUnscaled().OnComplete([this] {
            if (!scrollRect || totalLevelNum <= 0) return;
            const float current = static_cast<float>(GameManager::instance->levelData.Current);
            scrollRect->SetVerticalNormalizedPosition(1.0f - (current + 1.0f) / static_cast<float>(totalLevelNum));
        });
    }
    SetGroupAlpha(contentGO.Get(), 0);
    FadeGroup(contentGO.Get(), 1, 0.5f).SetDelay(0.25f).SetUnscaled();
    SetCanvasOrder(&gameObject(), 5);
    FadeGroup(&gameObject(), 1, 0.5f).SetUnscaled();
    // The panel fades in as a whole, so a title left under it would show through while it opens.
    FadeBehind(0, kBehindFadeSeconds);
}

void UILevelsPopup::OnClose() {
    if (contentGO)
        closingScale_ = tween::LocalScale(contentGO->transform(), {0.8f, 0.8f, 0.8f}, 0.25f).SetEase(tween::Ease::OutExpo).SetUnscaled();
    closingFade_ = FadeGroup(&gameObject(), 0, 0.25f, [this] { Popup::OnClose(); });
    closingFade_.SetUnscaled();
    // Back once the panel is nearly gone, so the two are not seen through each other.
    FadeBehind(1, kBehindFadeSeconds, kBehindReturnDelay);
}

void UILevelsPopup::OnSelectLevelInLevelPopup() {
    FadeBehind(1, 0);
    Popup::OnClose();
}

void UILevelsPopup::FadeBehind(float alpha, float seconds, float delay) {
    for (tween::Tween& fade : behindFades_) fade.Kill();
    behindFades_.clear();
    for (const auto& behind : fadedBehind) {
        if (seconds <= 0)
            SetGroupAlpha(behind.Get(), alpha);
        else
            behindFades_.push_back(FadeGroup(behind.Get(), alpha, seconds).SetDelay(delay).SetUnscaled());
    }
}

void UILevelsPopup::Reflect(engine::TypeBuilder<UILevelsPopup>& t) {
    t.Base<Popup>()
        .Field("contentContainer", &UILevelsPopup::contentContainer)
        .Field("levelItemPrefab", &UILevelsPopup::levelItemPrefab)
        .Field("contentGO", &UILevelsPopup::contentGO)
        .Field("scrollRect", &UILevelsPopup::scrollRect)
        .Field("fadedBehind", &UILevelsPopup::fadedBehind);
}

}  // namespace Torvane::Dralen
