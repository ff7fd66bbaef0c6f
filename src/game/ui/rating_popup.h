#pragma once
// Asks once per installation for a one-to-five star rating: five stars lead to the store review,
// fewer to a short thank-you.

#include <functional>
#include <vector>

#include "engine/game_object.h"
#include "game/ui/popup.h"

namespace Torvane::Dralen {

class RatingPopup final : public Popup {
public:
    engine::Ref<engine::GameObject> ContentGO;                // the star panel, with a canvas group
    engine::Ref<engine::GameObject> ContentGoThankyou;        // the thank-you panel, with a canvas group
    std::vector<engine::Ref<engine::GameObject>> ListButton;  // the five stars; each one's first child is its lit image
    // The dimmed screen behind the panels, outside the popup's own fade: it stays while the star
    // panel gives way to the thank-you, so the win popup under it does not flash through.
    engine::Ref<engine::GameObject> backdrop;

    // Records the offer at once, unlights the stars and shows the star panel.
    void OnOpen() override;
    // Lights the stars up to `star` (0 to 4); half a second later, the thank-you or the review request.
    void OnRating(int star);
    void OnOpenThankyou();
    void OnCloseThankyou();
    void OnClose5Start();

    static void Reflect(engine::TypeBuilder<RatingPopup>& t);

protected:
    // However the popup closes, its backdrop goes with it.
    void OnDisable() override;

private:
    void SetStarLit(size_t index, bool lit);
    // Grows `panel` in while the popup fades in; `onShown` runs when the panel is fully opaque.
    void ShowPanel(engine::GameObject* panel, std::function<void()> onShown = {});
    // Shrinks `panel` while the popup fades out, then closes.
    void ClosePanel(engine::GameObject* panel);
};

}  // namespace Torvane::Dralen
