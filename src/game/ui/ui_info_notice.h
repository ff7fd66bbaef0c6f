#pragma once
// A short message that floats up (or down) from a point of the screen and fades out.

#include <string>

#include "engine/component.h"
#include "engine/registry_fwd.h"
#include "engine/ui/text.h"
#include "tween/handle.h"

namespace Torvane::Dralen {

enum class NoticeFlyingDirection : int { Up = 0, Down = 1 };

class UIInfoNotice final : public engine::Component {
public:
    static constexpr float END_Y_MULTIPLIER = 0.1f;         // the flight covers this fraction of the start height
    static constexpr float FADE_DURATION_TIME = 0.5f;       // seconds of the fade after the flight
    static constexpr float LONG_MOVE_DURATION_TIME = 3.0f;  // seconds of a default notice's flight

    engine::Ref<engine::Text> notice;  // shows the message
    tween::Sequence sequence;          // the running flight

    // Binds `notice` to the first text on this object or its children.
    void Init();
    // The catalogue text `noticeKey`, from the middle of the screen, upward, for 3 seconds.
    void ShowNotice(const std::string& noticeKey);
    // From pixel (startX, startY); a new notice restarts the flight with its own text.
    void ShowNotice(float startX, float startY, const std::string& noticeKey, NoticeFlyingDirection direction, float movingTime);

    static void Reflect(engine::TypeBuilder<UIInfoNotice>& t);

protected:
    void OnDestroy() override;
};

}  // namespace Torvane::Dralen
