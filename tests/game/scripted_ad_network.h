/*
 * Plays the part of an ad network in tests without showing or loading anything. Requests only add
 * lines to one shared list, in call order; none of them raises a notice or changes a ready flag,
 * so a test sets the flags and calls the Notify methods itself. Loads and shows of both formats
 * pass through two private helpers, and LoadCount matches the lines that Load wrote.
 */
#pragma once
// ScriptedAdNetwork: an ad network the test drives by hand. It writes every request it gets into a
// journal and delivers exactly the notices the test asks for, when it asks.

#include <string>
#include <thread>
#include <vector>

#include "services/ad_network.h"

class ScriptedAdNetwork final : public services::AdNetwork {
public:
    using AdFormat = services::AdFormat;

    std::vector<std::string> requests;         // "load interstitial", "show rewarded", ...
    // Grows with load requests only, so its indexes count loads and do not line up with those of
    // requests.
    std::vector<std::thread::id> loadThreads;  // the thread of each load request
    bool interstitialReady = false;
    bool rewardedReady = false;
    bool acceptsShows = true;
    engine::Rect bannerFrame;

    void SetAccountKey(std::string) override { requests.push_back("key"); }
    void Initialise() override { requests.push_back("initialise"); }
    // True from the start, even before Initialise is called or NotifyInitialised is raised.
    bool IsInitialised() const override { return true; }

    void LoadInterstitial(const std::string&) override { Load("interstitial"); }
    bool IsInterstitialReady(const std::string&) const override { return interstitialReady; }
    bool ShowInterstitial(const std::string&) override { return Show("interstitial"); }
    void LoadRewarded(const std::string&) override { Load("rewarded"); }
    bool IsRewardedReady(const std::string&) const override { return rewardedReady; }
    bool ShowRewarded(const std::string&) override { return Show("rewarded"); }

    void CreateBanner(const std::string&, services::BannerPosition) override { requests.push_back("create banner"); }
    void SetBannerBackgroundColor(const std::string&, engine::Color) override { requests.push_back("banner colour"); }
    void ShowBanner(const std::string&) override { requests.push_back("show banner"); }
    void HideBanner(const std::string&) override { requests.push_back("hide banner"); }
    engine::Rect BannerLayout(const std::string&) const override { return bannerFrame; }

    // Notices, delivered at once.
    void NotifyInitialised() { RaiseInitialised({"Scripted", 0}); }
    // The first field is the fixed text "unit", whatever id the load request named.
    void NotifyLoaded(AdFormat format) { RaiseLoaded({"unit", format, "Scripted"}); }
    void NotifyLoadFailed(AdFormat format) { RaiseLoadFailed(format, "unit", {services::AdErrorCode::NoFill, "no fill"}); }
    void NotifyReward(services::AdReward reward) { RaiseReward({"unit", AdFormat::Rewarded, "Scripted"}, reward); }

    int LoadCount(const std::string& format) const {
        int count = 0;
        // The sum is built first, then compared, then added: a match counts 1 and a miss 0. The
        // whole line must match, so "show rewarded" does not count as a load of "rewarded".
        for (const auto& r : requests) count += r == "load " + format;
        return count;
    }

private:
    void Load(const std::string& format) {
        requests.push_back("load " + format);
        loadThreads.push_back(std::this_thread::get_id());
    }
    bool Show(const std::string& format) {
        // Written before the answer is given, so a refused show is in the list too.
        requests.push_back("show " + format);
        return acceptsShows;
    }
};
