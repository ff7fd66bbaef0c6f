/*
 * Runs the album popup, which is in one of two states: the album on screen, or a replay in its
 * place. OnOpen builds the cards anew and fades the panel in; Replay hides the album and hands
 * OnReplayDone to the replayer, which brings the album back. A tap on the replay layer or a close
 * during a replay only stops the replay, so closing the popup then takes a second close. ShowAlbum
 * is where the switch between the two states is made.
 */
#include "game/ui/album_popup.h"

#include <fmt/format.h>

#include "engine/codecs.h"
#include "engine/log.h"
#include "engine/world.h"
#include "game/core/game_config_manager.h"
#include "game/ui/album_button.h"
#include "game/ui/album_card.h"
#include "game/ui/gag_replay.h"
#include "game/ui/menu.h"
#include "game/ui/ui_fade.h"
#include "game/util/comfort.h"
#include "tween/tweens.h"

namespace Torvane::Dralen {

void AlbumPopup::OnOpen() {
    Popup::OnOpen();
    ShowAlbum(true);
    BuildCards();
    if (content && !Comfort::ReducedMotion()) {
        content->transform().SetLocalScale({0.85f, 0.85f, 1});
        tween::LocalScale(content->transform(), {1, 1, 1}, 0.3f).SetEase(tween::Ease::OutCubic).SetUnscaled();
    }
    // The fade runs with reduced motion too; only the growth is left out. Unscaled time keeps both
    // at their own pace whatever the game's time scale.
    SetGroupAlpha(content.Get(), 0);
    FadeGroup(content.Get(), 1, 0.25f).SetUnscaled();
}

void AlbumPopup::OnClose() {
    if (IsReplaying()) {
        replay->Stop();
        return;
    }
    Popup::OnClose();
}

bool AlbumPopup::IsReplaying() const { return replay && replay->IsPlaying(); }

void AlbumPopup::BuildCards() {
    if (countText) AlbumButton::ShowFoundCount(*countText);
    if (!rowParent || !rowPrefab || !cardPrefab) {
        engine::Log::ErrorF("'{}' needs rowParent, rowPrefab and cardPrefab to show the cards", gameObject().Path());
        return;
    }
    // Backwards, so that the indexes still to come stay valid even if a destroyed row leaves the
    // list at once.
    const auto& old = rowParent->children();
    for (size_t i = old.size(); i-- > 0;) world().Destroy(&old[i]->gameObject());
    const int levels = GameConfigManager::instance ? GameConfigManager::instance->gameconfig.levelCount : 0;
    const std::vector<Gag>& gags = GagAlbum::All(levels);
    // At least 1, since the loop divides by it. With 3 per row, card 7 (counted from 0) gives 7 %
    // 3 = 1 and joins the row begun at card 6, named Row3 as 6 / 3 + 1 = 3.
    const size_t perRow = static_cast<size_t>(std::max(cardsPerRow, 1));
    engine::Transform* row = nullptr;
    for (size_t i = 0; i < gags.size(); ++i) {
        const Gag& gag = gags[i];
        if (i % perRow == 0) {
            row = &rowPrefab->Instantiate(rowParent.Get())->transform();
            row->gameObject().SetName(fmt::format("Row{}", i / perRow + 1));
        }
        engine::GameObject* card = cardPrefab->Instantiate(row);
        // Named after the gag, so that each card has a path of its own.
        card->SetName(fmt::format("Level{}_{}_{}", gag.levelId + 1, gag.stageId + 1, gag.item));
        auto* face = card->GetComponent<AlbumCard>();
        if (!face) {
            engine::Log::ErrorF("Template '{}' has no AlbumCard on its root", cardPrefab->path());
            return;
        }
        face->Show(gag, GagAlbum::IsSeen(gag), *this);
    }
}

void AlbumPopup::Replay(const Gag& gag) {
    if (!replay || IsReplaying()) return;
    // Hidden before Play, so that if the replay ends within the call, the showing in OnReplayDone
    // still comes last.
    ShowAlbum(false);
    replay->Play(gag, [this](bool levelRestarted) { OnReplayDone(levelRestarted); });
}

void AlbumPopup::OnReplayLayerTap() {
    if (IsReplaying()) replay->Stop();
}

void AlbumPopup::OnReplayDone(bool levelRestarted) {
    // When the level under the album had to start again, its intro brings the menu back itself.
    ShowAlbum(true, !levelRestarted);
}

void AlbumPopup::ShowAlbum(bool shown, bool withMenu) {
    if (backdrop) backdrop->SetActive(shown);
    if (content) content->SetActive(shown);
    if (replayLayer) replayLayer->SetActive(!shown);
    // The menu's own buttons would stand over the replayed gag.
    if (withMenu && Menu::instance && Menu::instance->UIMenu) Menu::instance->UIMenu->SetActive(shown);
}

void AlbumPopup::Reflect(engine::TypeBuilder<AlbumPopup>& t) {
    t.Base<Popup>()
        .Field("backdrop", &AlbumPopup::backdrop)
        .Field("content", &AlbumPopup::content)
        .Field("rowParent", &AlbumPopup::rowParent)
        .Field("rowPrefab", &AlbumPopup::rowPrefab)
        .Field("cardPrefab", &AlbumPopup::cardPrefab)
        .Field("cardsPerRow", &AlbumPopup::cardsPerRow, engine::FieldRange{1, 10})
        .Field("countText", &AlbumPopup::countText)
        .Field("replayLayer", &AlbumPopup::replayLayer)
        .Field("replay", &AlbumPopup::replay)
        .Method("OnReplayLayerTap", &AlbumPopup::OnReplayLayerTap);
}

}  // namespace Torvane::Dralen
