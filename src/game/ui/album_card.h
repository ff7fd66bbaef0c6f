#pragma once
// One card of the fail album: a gag once seen (the item's picture and the gag's name; a tap replays
// it), or before that the item's silhouette and its level's number.

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/registry_fwd.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/progress/gag_album.h"
#include "game/ui/base_button.h"

namespace Torvane::Dralen {

class AlbumPopup;

class AlbumCard final : public engine::Component {
public:
    engine::Ref<engine::Image> art;                       // the item's picture, or its silhouette
    engine::Ref<engine::Text> title;                      // the gag's name, on a seen card
    engine::Ref<engine::Text> levelLabel;                 // the level's number, on an unseen card
    engine::Ref<engine::GameObject> seenLook;             // the face of a seen card
    engine::Ref<engine::GameObject> unseenLook;           // the face of an unseen card
    engine::Ref<BaseButton> button;                       // bounces a seen card before its replay
    engine::Color silhouette{0.16f, 0.11f, 0.18f, 0.9f};  // the tint that hides an unseen item

    // Binds the card to a gag and shows it as seen (its still, else the item's picture) or not.
    void Show(const Gag& gag, bool seen, AlbumPopup& album);
    // The still kept of the gag's last picture, or null when none was taken.
    static std::shared_ptr<const engine::Sprite> StillOf(const Gag& gag);
    // The card's tap: a seen card bounces, then replays its gag.
    void OnCardPressed();
    // The bounce has ended.
    void OnCardChosen();

    const Gag& gag() const { return gag_; }
    bool seen() const { return seen_; }

    static void Reflect(engine::TypeBuilder<AlbumCard>& t);

private:
    Gag gag_;
    bool seen_ = false;
    engine::Ref<AlbumPopup> album_;
};

}  // namespace Torvane::Dralen
