#pragma once
// The fail album: a card for every wrong item of every level, seen or not, and the count found;
// a seen card replays its gag over the whole screen until it ends, a tap or Escape.

#include <memory>

#include "engine/game_object.h"
#include "engine/template.h"
#include "engine/transform.h"
#include "engine/ui/text.h"
#include "game/progress/gag_album.h"
#include "game/ui/popup.h"

namespace Torvane::Dralen {

class GagReplay;

class AlbumPopup final : public Popup {
public:
    engine::Ref<engine::GameObject> backdrop;            // dims the menu behind the album
    engine::Ref<engine::GameObject> content;             // the panel, with a canvas group
    engine::Ref<engine::Transform> rowParent;            // the scroll view's content, a column of rows
    std::shared_ptr<const engine::Template> rowPrefab;   // a row of cards
    std::shared_ptr<const engine::Template> cardPrefab;  // one card, with an AlbumCard
    int cardsPerRow = 3;
    engine::Ref<engine::Text> countText;          // "23 / 97 found"
    engine::Ref<engine::GameObject> replayLayer;  // shown during a replay: the tap that ends it, and its hint
    engine::Ref<GagReplay> replay;

    // Builds the cards afresh and animates in.
    void OnOpen() override;
    // During a replay: ends it and shows the album again. Otherwise closes.
    void OnClose() override;
    // Plays a seen gag over the whole screen.
    void Replay(const Gag& gag);
    // The replay layer's tap.
    void OnReplayLayerTap();
    bool IsReplaying() const;

    static void Reflect(engine::TypeBuilder<AlbumPopup>& t);

private:
    void BuildCards();
    // The album again after a replay.
    void OnReplayDone(bool levelRestarted);
    // The album, or the replay layer in its place; with the menu's layer unless told not to.
    void ShowAlbum(bool shown, bool withMenu = true);
};

}  // namespace Torvane::Dralen
