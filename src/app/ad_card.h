#pragma once
// What a player sees of the simulated ad network: a full-screen card with a countdown and a close
// control while an ad is up, and a labelled strip where a banner shows. Drawn as UI above everything,
// scaled with the screen as the game's canvas is; tells the network when the screen changes.

#include <cstdint>

#include <array>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/registry.h"

namespace services {
class SimulatedAdNetwork;
}
namespace engine {
class CanvasScaler;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace app {

class AdCard final : public engine::Component {
public:
    // Catalogue keys of the card's texts.
    static constexpr const char* kTitleKey = "ad.title";
    static constexpr const char* kCloseKey = "ad.close";
    static constexpr const char* kRewardInKey = "ad.rewardIn";  // {0} seconds left, {1} the reward, {2} its amount
    static constexpr const char* kEndsInKey = "ad.endsIn";      // {0} seconds left
    static constexpr const char* kBannerKey = "ad.banner";
    // A reward's name is the text at this prefix and the network's label for it; a label without
    // one shows as the network gives it.
    static constexpr const char* kRewardNamePrefix = "ad.reward.";
    static constexpr const char* kContinueRewardKey = "ad.reward.continue";  // the reward of the game's rewarded unit
    static constexpr std::array kTextKeys{kTitleKey, kCloseKey, kRewardInKey, kEndsInKey, kBannerKey, kContinueRewardKey};

    AdCard() { WantUpdates(); }
    // Builds the card and banner strip under this object; `network` must outlive the card.
    void Build(services::SimulatedAdNetwork& network);
    // The card's close control.
    void OnCloseClick();

    static void Reflect(engine::TypeBuilder<AdCard>& t);

protected:
    void Update() override;

private:
    // The network's screen and the card's scale for the screen as it is now.
    void FollowScreen();

    services::SimulatedAdNetwork* network_ = nullptr;
    engine::Ref<engine::CanvasScaler> scaler_;
    uint64_t screenGeneration_ = 0;
    engine::Ref<engine::GameObject> card_;
    engine::Ref<engine::Text> countdown_;
    engine::Ref<engine::GameObject> banner_;
    engine::Ref<engine::Text> bannerText_;
};

}  // namespace app
