#pragma once
// The win popup's fireworks: bursts that bloom and fade one after another over the popup, with
// sparkles twinkling between them, for as long as the fireworks object is shown; a still glow under
// reduced motion.

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/registry_fwd.h"
#include "engine/sprite.h"
#include "engine/ui/image.h"
#include "tween/handle.h"

namespace Torvane::Dralen {

class WinFireworks final : public engine::Component {
public:
    std::vector<std::shared_ptr<const engine::Sprite>> bursts;  // burst pictures, used in turn
    std::shared_ptr<const engine::Sprite> sparkle;
    int burstCount = 5;  // bursts that can be on screen at once
    int sparkleCount = 10;
    float burstEvery = 0.4f;      // seconds from one burst to the next
    engine::Vec2 area{900, 800};  // canvas units the show spreads over, centred on this object

    // Where the `n`th burst blooms: spread over the area without two in a row close together.
    static engine::Vec2 BurstPlace(int n, engine::Vec2 area);

    static void Reflect(engine::TypeBuilder<WinFireworks>& t);

protected:
    // The show starts each time the popup shows its fireworks, and stops when they are hidden.
    void OnEnable() override;
    void OnDisable() override;

private:
    void Build();
    engine::Image& AddPicture(const char* name, int index, const std::shared_ptr<const engine::Sprite>& sprite, float size);
    void Burst();
    // The reduced-motion show: a soft glow fading in and staying.
    void Glow();
    void Twinkle(engine::Image& star, int index);

    std::vector<engine::Ref<engine::Image>> burstImages_;
    std::vector<engine::Ref<engine::Image>> sparkleImages_;
    std::vector<tween::Tween> tweens_;  // the sparkles' endless loops, ended when the show is hidden
    int nextBurst_ = 0;
};

}  // namespace Torvane::Dralen
