/*
 * Keeps a list of callbacks for each kind of notice and runs them in order when an implementation
 * raises that notice. Adding appends to a list; raising picks the list by the ad's format and
 * hands it to CallAll together with the notice's values. Start-up and reward notices have one list
 * each, whatever the format. Nothing here locks the lists, so a handler must not be added on one
 * thread while another raises a notice.
 */
#include "services/ad_network.h"

namespace services {
namespace {

// The enumerator's value is the array slot: Interstitial 0, Rewarded 1, Banner 2. A fourth format
// would give 3, past the end of the three-element PerFormat arrays, so those must grow with the
// enum.
size_t Index(AdFormat format) { return static_cast<size_t>(format); }

// A copy is called, so a handler that adds handlers affects only later notices.
template <class Handler, class... Args>
void CallAll(std::vector<Handler> handlers, const Args&... args) {
    // The arguments go to each handler as const references and are not moved, so a later handler
    // sees the same values as the first. A handler that throws stops the ones after it.
    for (const auto& handler : handlers) handler(args...);
}

}  // namespace

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::Banner: return "banner";
    }
    // Reached only for a value outside the enumerators, such as one made by a cast.
    return "interstitial";
}

const char* AdErrorCodeName(AdErrorCode code) {
    switch (code) {
        case AdErrorCode::NoFill: return "NoFill";
        case AdErrorCode::NotInitialised: return "NotInitialised";
        case AdErrorCode::NotReady: return "NotReady";
        case AdErrorCode::AlreadyShowing: return "AlreadyShowing";
        case AdErrorCode::DisplayFailed: return "DisplayFailed";
    }
    return "NoFill";
}

void AdNetwork::AddInitialisedHandler(InitialisedHandler handler) { initialised_.push_back(std::move(handler)); }
void AdNetwork::AddLoadedHandler(AdFormat format, AdHandler handler) { loaded_[Index(format)].push_back(std::move(handler)); }
void AdNetwork::AddLoadFailedHandler(AdFormat format, LoadFailedHandler handler) {
    loadFailed_[Index(format)].push_back(std::move(handler));
}
void AdNetwork::AddDisplayFailedHandler(AdFormat format, DisplayFailedHandler handler) {
    displayFailed_[Index(format)].push_back(std::move(handler));
}
void AdNetwork::AddDisplayedHandler(AdFormat format, AdHandler handler) { displayed_[Index(format)].push_back(std::move(handler)); }
void AdNetwork::AddClickedHandler(AdFormat format, AdHandler handler) { clicked_[Index(format)].push_back(std::move(handler)); }
void AdNetwork::AddHiddenHandler(AdFormat format, AdHandler handler) { hidden_[Index(format)].push_back(std::move(handler)); }
void AdNetwork::AddRewardHandler(RewardHandler handler) { reward_.push_back(std::move(handler)); }

void AdNetwork::RaiseInitialised(const AdNetworkConfiguration& configuration) const { CallAll(initialised_, configuration); }
void AdNetwork::RaiseLoaded(const AdInfo& info) const { CallAll(loaded_[Index(info.format)], info.adUnitId, info); }
// A failed load has no AdInfo to take the format from, so the caller passes it. It only selects
// the list; handlers get the unit id and the error.
void AdNetwork::RaiseLoadFailed(AdFormat format, const std::string& adUnitId, const AdError& error) const {
    CallAll(loadFailed_[Index(format)], adUnitId, error);
}
void AdNetwork::RaiseDisplayFailed(const AdInfo& info, const AdError& error) const {
    CallAll(displayFailed_[Index(info.format)], info.adUnitId, error, info);
}
void AdNetwork::RaiseDisplayed(const AdInfo& info) const { CallAll(displayed_[Index(info.format)], info.adUnitId, info); }
void AdNetwork::RaiseClicked(const AdInfo& info) const { CallAll(clicked_[Index(info.format)], info.adUnitId, info); }
void AdNetwork::RaiseHidden(const AdInfo& info) const { CallAll(hidden_[Index(info.format)], info.adUnitId, info); }
// Rewards are not split by format, so a handler tells ads apart by the unit id or by info.
void AdNetwork::RaiseReward(const AdInfo& info, const AdReward& reward) const { CallAll(reward_, info.adUnitId, reward, info); }

}  // namespace services
