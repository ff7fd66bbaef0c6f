/*
 * Shows one gag as a seen or unseen card and passes a tap on to the album for replay. Show must
 * run first, since it stores the gag, the seen flag and the album that the tap methods rely on. A
 * press goes through the button when there is one, otherwise straight to OnCardChosen.
 */
#include "game/ui/album_card.h"

#include "engine/codecs.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/sprite.h"
#include "engine/stills.h"
#include "engine/text/localization.h"
#include "game/core/game_constants.h"
#include "game/ui/album_popup.h"

namespace Torvane::Dralen {

void AlbumCard::Show(const Gag& gag, bool seen, AlbumPopup& album) {
    gag_ = gag;
    seen_ = seen;
    album_ = &album;
    if (seenLook) seenLook->SetActive(seen);
    if (unseenLook) unseenLook->SetActive(!seen);
    if (art) {
        art->sprite = seen ? StillOf(gag) : nullptr;
        // Reached by unseen cards and by seen ones without a still. If loading throws, the sprite
        // stays null and the rest of the card is still filled in.
        if (!art->sprite) {
            try {
                art->sprite = gag.sprite.empty() ? nullptr : engine::Resources::Load<engine::Sprite>(gag.sprite);
            } catch (const std::exception& e) {
                engine::Log::ErrorF("The album card of {} has no picture: {}", gag.item, e.what());
            }
        }
        // Set in both cases, so that a card bound again to a seen gag loses the silhouette tint.
        art->color = seen ? engine::Color{} : silhouette;
    }
    // A gag the catalogues do not name yet shows its picture alone.
    if (title) title->SetKey(seen && engine::Localization::Has(gag.NameKey()) ? gag.NameKey() : std::string());
    // Ids count from 0, so level id 0 is shown as 1.
    if (levelLabel) levelLabel->SetKey(Strings::LEVEL_TEXT_FORMAT, {std::to_string(gag.levelId + 1)});
}

std::shared_ptr<const engine::Sprite> AlbumCard::StillOf(const Gag& gag) {
    const std::filesystem::path file = engine::Stills::FileOf(gag.StillName());
    std::error_code ec;
    // With `ec` passed, a failing file check does not throw and simply counts as no still.
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return nullptr;
    auto still = std::make_shared<engine::Sprite>();
    still->file = file.string();
    // The picture is not opened here; both sides are taken to be kSize.
    still->width = still->height = engine::Stills::kSize;
    return still;
}

void AlbumCard::OnCardPressed() {
    if (!seen_) return;
    if (button)
        button->ButtonClick();
    else
        OnCardChosen();
}

void AlbumCard::OnCardChosen() {
    // Checked again because this method is also registered by name and can run without a press;
    // before Show there is no album.
    if (seen_ && album_) album_->Replay(gag_);
}

void AlbumCard::Reflect(engine::TypeBuilder<AlbumCard>& t) {
    t.Field("art", &AlbumCard::art)
        .Field("title", &AlbumCard::title)
        .Field("levelLabel", &AlbumCard::levelLabel)
        .Field("seenLook", &AlbumCard::seenLook)
        .Field("unseenLook", &AlbumCard::unseenLook)
        .Field("button", &AlbumCard::button)
        .Field("silhouette", &AlbumCard::silhouette)
        .Method("OnCardPressed", &AlbumCard::OnCardPressed)
        .Method("OnCardChosen", &AlbumCard::OnCardChosen);
}

}  // namespace Torvane::Dralen
