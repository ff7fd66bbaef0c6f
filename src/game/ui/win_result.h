#pragma once
// The win popup's result block, true to the attempt: three stars for a level won without a
// failure, one fewer for each continue (never fewer than one), and a message to match.

#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/registry_fwd.h"
#include "engine/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Torvane::Dralen {

class WinResult final : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> stars;  // in the order they are earned
    std::shared_ptr<const engine::Sprite> starOn;
    std::shared_ptr<const engine::Sprite> starOff;
    engine::Ref<engine::Text> message;
    std::vector<std::string> messages;  // catalogue keys, by failures in the attempt: none, one, more

    // Stars earned with `failures` failures in the attempt.
    static int StarsFor(int failures);
    // Shows the result of `failures` failures; the earned stars pop in one after another.
    void Show(int failures);

    static void Reflect(engine::TypeBuilder<WinResult>& t);

protected:
    // The block is shown when the win popup reveals it: it reads the attempt then.
    void OnEnable() override;
};

}  // namespace Torvane::Dralen
