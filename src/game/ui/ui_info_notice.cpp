/*
 * Plays one notice at a time as a single sequence on this object: move, fade, then hide. The final
 * callback resets the handle, and IsPlaying tells the next call whether a flight must be ended
 * first.
 */
#include "game/ui/ui_info_notice.h"

#include "engine/codecs.h"
#include "engine/game_object.h"
#include "engine/screen.h"
#include "tween/tweens.h"

namespace Torvane::Dralen {

void UIInfoNotice::Init() { notice = gameObject().GetComponentInChildren<engine::Text>(); }

void UIInfoNotice::ShowNotice(const std::string& noticeKey) {
    ShowNotice(static_cast<float>(engine::Screen::width) * 0.5f, static_cast<float>(engine::Screen::height) * 0.5f, noticeKey,
               NoticeFlyingDirection::Up, LONG_MOVE_DURATION_TIME);
}

void UIInfoNotice::ShowNotice(float startX, float startY, const std::string& noticeKey, NoticeFlyingDirection direction, float movingTime) {
    if (sequence.IsPlaying()) sequence.Kill(true);
    if (!notice) return;
    notice->SetKey(noticeKey);
    transform().SetPosition({startX, startY, 0});
    // Opaque again, since the previous notice's fade took the text to alpha 0.
    notice->color = {0, 0, 0, 1};
    gameObject().SetActive(true);

    // The distance grows with the start height: from y = 960 an upward flight ends at 1056, a
    // downward one at 864.
    const float endY = direction == NoticeFlyingDirection::Up ? startY * (1 + END_Y_MULTIPLIER) : startY * (1 - END_Y_MULTIPLIER);
    sequence = tween::NewSequence();
    sequence.Append(tween::MoveY(transform(), endY, movingTime)).Append(tween::Fade(*notice, 0, FADE_DURATION_TIME)).AppendCallback([this] {
        gameObject().SetActive(false);
        sequence = {};
    });
}

void UIInfoNotice::OnDestroy() {
    // The sequence's callback uses `this`, so it must not outlive the component.
    if (sequence.IsPlaying()) sequence.Kill(true);
    sequence = {};
}

void UIInfoNotice::Reflect(engine::TypeBuilder<UIInfoNotice>& t) {
    t.Field("notice", &UIInfoNotice::notice)
        .Method("ShowNotice", static_cast<void (UIInfoNotice::*)(const std::string&)>(&UIInfoNotice::ShowNotice));
}

}  // namespace Torvane::Dralen
