/*
 * Checks the rules that ad managers share: which handlers a raise reaches, in what order, and what
 * happens when the handler list changes, even during a raise. ContractProbe stands in for a
 * manager with no ads, and Ear objects subscribed to its events write a line to one shared
 * journal, so the journal shows who was called and in which order. Tests change the subscriptions,
 * raise an event and compare the journal, clearing it between raises. The tests at the end cover
 * the placement value carried by reward events and the factory that hands out the one manager.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "configured_ad_factory.h"
#include "game/ads/ad_manager.h"
#include "game/ads/ad_manager_factory.h"
#include "game/ads/max_ad_manager.h"

namespace {
using namespace Torvane::Ads;
using testing::ElementsAre;
using testing::IsEmpty;

// The contract alone: every ad operation answers "nothing there", and the raises are open to the test.
class ContractProbe final : public AAdManager {
public:
    using AAdManager::OnInterstitialAdClosed;
    using AAdManager::OnInterstitialAdNotAvailable;
    using AAdManager::OnInterstitialAdOpening;
    using AAdManager::OnInterstitialAdReady;
    using AAdManager::OnInterstitialAdShowFailed;
    using AAdManager::OnInterstitialAdShowSucceeded;
    using AAdManager::OnRewardedAdDismissed;
    using AAdManager::OnRewardedAdOpened;
    using AAdManager::OnRewardedAdReady;
    using AAdManager::OnRewardedAdsContinue;
    using AAdManager::OnRewardedAdShowFailed;
    using AAdManager::OnRewardedForCount;

    // These overrides only make the class concrete; the tests use its events and raises and need
    // no ad to exist.
    void Init(bool) override {}
    bool IsInterstitialAdAvailable() override { return false; }
    bool IsRewardedVideoAvailable() override { return false; }
    bool IsBannerAvailable() override { return false; }
    void LoadInterstitialAd() override {}
    void LoadRewardedVideoAd() override {}
    void LoadBannerAd() override {}
    void DisplayBannerAd() override {}
    void HideBannerAd() override {}
    engine::Rect GetBannerLayout() override { return {}; }
    bool ShowInterstitialAds() override { return false; }
    bool ShowAdsToContinue() override { return false; }
};

// A listener that writes "<name>" (and the placement, for reward events) for every call it hears.
struct Ear {
    std::vector<std::string>* journal;
    std::string name;
    // Hear and HearPlacement compare the sender with this, so an Ear has to be given the manager
    // it listens to; MakeEar does so.
    const AAdManager* expectedSender = nullptr;
    void Hear(AAdManager& sender, const EventArgs&) {
        EXPECT_EQ(&sender, expectedSender);
        journal->push_back(name);
    }
    void HearPlacement(AAdManager& sender, const AdPlacement& placement) {
        EXPECT_EQ(&sender, expectedSender);
        journal->push_back(name + " " + placement.ToString());
    }
    // Has the same signature as Hear, so it can be used as a different member of the same owner
    // when testing what Unsubscribe matches.
    void Other(AAdManager&, const EventArgs&) { journal->push_back(name + " other"); }
};

class AdManagerContractTest : public testing::Test {
protected:
    // The Ear comes back by value, while a handler refers to it by address, so the caller must
    // store it somewhere lasting before subscribing it.
    Ear MakeEar(std::string name) { return Ear{&journal, std::move(name), &probe}; }
    void RaiseDismissed() { probe.OnRewardedAdDismissed(EventArgs::Empty); }

    ContractProbe probe;
    std::vector<std::string> journal;
};

TEST_F(AdManagerContractTest, EachRaiseCallsTheHandlersOfItsOwnEventOnly) {
    // Pairs an event, as a pointer to the data member, with the raise that should fire it, so that
    // one loop can subscribe to the events and another can raise them.
    struct Plain {
        const char* name;
        AdEvent<EventArgs> AAdManager::*event;
        std::function<void(ContractProbe&)> raise;
    };
    const std::vector<Plain> plain{
        {"InterstitialAdReady", &AAdManager::InterstitialAdReady, [](ContractProbe& p) { p.OnInterstitialAdReady(EventArgs::Empty); }},
        {"InterstitialAdNotAvailable", &AAdManager::InterstitialAdNotAvailable,
         [](ContractProbe& p) { p.OnInterstitialAdNotAvailable(EventArgs::Empty); }},
        {"InterstitialAdOpening", &AAdManager::InterstitialAdOpening,
         [](ContractProbe& p) { p.OnInterstitialAdOpening(EventArgs::Empty); }},
        {"InterstitialAdShowFailed", &AAdManager::InterstitialAdShowFailed,
         [](ContractProbe& p) { p.OnInterstitialAdShowFailed(EventArgs::Empty); }},
        {"InterstitialAdShowSucceeded", &AAdManager::InterstitialAdShowSucceeded,
         [](ContractProbe& p) { p.OnInterstitialAdShowSucceeded(EventArgs::Empty); }},
        {"InterstitialAdClosed", &AAdManager::InterstitialAdClosed, [](ContractProbe& p) { p.OnInterstitialAdClosed(EventArgs::Empty); }},
        {"RewardedAdReady", &AAdManager::RewardedAdReady, [](ContractProbe& p) { p.OnRewardedAdReady(EventArgs::Empty); }},
        {"RewardedAdShowFailed", &AAdManager::RewardedAdShowFailed, [](ContractProbe& p) { p.OnRewardedAdShowFailed(EventArgs::Empty); }},
        {"RewardedAdOpened", &AAdManager::RewardedAdOpened, [](ContractProbe& p) { p.OnRewardedAdOpened(EventArgs::Empty); }},
        {"RewardedAdDismissed", &AAdManager::RewardedAdDismissed, [](ContractProbe& p) { p.OnRewardedAdDismissed(EventArgs::Empty); }},
    };
    // Kept apart from Plain because these events pass an AdPlacement, which gives both the member
    // pointer and the raise another type.
    struct Rewarding {
        const char* name;
        AdEvent<AdPlacement> AAdManager::*event;
        std::function<void(ContractProbe&, const AdPlacement&)> raise;
    };
    const std::vector<Rewarding> rewarding{
        {"RewardedForCount", &AAdManager::RewardedForCount, [](ContractProbe& p, const AdPlacement& e) { p.OnRewardedForCount(e); }},
        {"RewardedAdsContinue", &AAdManager::RewardedAdsContinue,
         [](ContractProbe& p, const AdPlacement& e) { p.OnRewardedAdsContinue(e); }},
    };
    const AdPlacement placement(AAdManager::VIEW_ADS_TO_CONTINUE, "coins", 5);

    // With no handlers a raise does nothing.
    for (const auto& c : plain) c.raise(probe);
    for (const auto& c : rewarding) c.raise(probe, placement);

    std::vector<Ear> ears;
    // The handlers hold the addresses of the ears in this vector. Room for all 12 (10 plain, 2
    // rewarding) is set aside first, because growing later would move the ears and leave the
    // earlier handlers pointing at freed memory.
    ears.reserve(plain.size() + rewarding.size());
    for (const auto& c : plain) (probe.*c.event).Subscribe({&ears.emplace_back(MakeEar(c.name)), &Ear::Hear});
    for (const auto& c : rewarding) (probe.*c.event).Subscribe({&ears.emplace_back(MakeEar(c.name)), &Ear::HearPlacement});

    for (const auto& c : plain) {
        // By now an ear listens to each event in both tables, so a raise that also reached a wrong
        // event would leave a second line in the journal.
        journal.clear();
        c.raise(probe);
        EXPECT_THAT(journal, ElementsAre(c.name));
    }
    for (const auto& c : rewarding) {
        journal.clear();
        c.raise(probe, placement);
        EXPECT_THAT(journal, ElementsAre(std::string(c.name) + " ViewAdsToContinue : coins : 5"));
    }
}

TEST_F(AdManagerContractTest, HandlersAreKnownByOwnerAndMemberAndTheLastEqualOneGoesFirst) {
    Ear a = MakeEar("a");
    Ear b = MakeEar("b");
    auto& event = probe.RewardedAdDismissed;
    event.Subscribe({&a, &Ear::Hear});
    event.Subscribe({&b, &Ear::Hear});
    event.Subscribe({&a, &Ear::Hear});  // twice: called twice
    RaiseDismissed();
    EXPECT_THAT(journal, ElementsAre("a", "b", "a"));

    // Neither another member of the same owner nor the same member of another owner matches.
    Ear stranger = MakeEar("stranger");
    // The first shares only the owner with a registered handler, the second only the member, so
    // the count must stay at three.
    event.Unsubscribe({&a, &Ear::Other});
    event.Unsubscribe({&stranger, &Ear::Hear});
    EXPECT_EQ(event.HandlerCount(), 3);

    // A handler made anew from the same pair removes the most recent registration of it.
    journal.clear();
    const AdEvent<EventArgs>::Handler anew{&a, &Ear::Hear};
    event.Unsubscribe(anew);
    // The list was a, b, a. Taking off the last a leaves a, b, while taking off the first would
    // have given b, a.
    RaiseDismissed();
    EXPECT_THAT(journal, ElementsAre("a", "b"));

    event.Unsubscribe({&a, &Ear::Hear});
    event.Unsubscribe({&b, &Ear::Hear});
    event.Unsubscribe({&b, &Ear::Hear});  // no longer there: nothing
    journal.clear();
    RaiseDismissed();
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(event.HandlerCount(), 0);
}

// The fail popup closes itself, and so unsubscribes, from inside its reward handler.
struct SelfRemover {
    std::vector<std::string>* journal;
    AAdManager* manager;
    Ear* other;
    // Changes the list in the middle of a raise: it takes itself off, then takes the other handler
    // off and puts it back as a new registration.
    void OnContinue(AAdManager&, const AdPlacement&) {
        journal->push_back("remover");
        manager->RewardedAdsContinue.Unsubscribe({this, &SelfRemover::OnContinue});
        manager->RewardedAdsContinue.Unsubscribe({other, &Ear::HearPlacement});
        manager->RewardedAdsContinue.Subscribe({other, &Ear::HearPlacement});  // re-added: heard from the next raise on
    }
};

TEST_F(AdManagerContractTest, ARaiseWorksOnTheHandlersAsTheyWereWhenItBegan) {
    Ear later = MakeEar("later");
    SelfRemover remover{&journal, &probe, &later};
    probe.RewardedAdsContinue.Subscribe({&remover, &SelfRemover::OnContinue});
    probe.RewardedAdsContinue.Subscribe({&later, &Ear::HearPlacement});
    const AdPlacement placement(AAdManager::VIEW_ADS_TO_CONTINUE, "coins", 1);

    // The raise began with remover and later. The removal does not silence later in this raise,
    // and its new registration does not make it heard twice.
    probe.OnRewardedAdsContinue(placement);
    EXPECT_THAT(journal, ElementsAre("remover", "later ViewAdsToContinue : coins : 1"));

    journal.clear();
    // Now the changes count: remover is gone and later is registered once.
    probe.OnRewardedAdsContinue(placement);
    EXPECT_THAT(journal, ElementsAre("later ViewAdsToContinue : coins : 1"));
}

TEST(AdPlacementTest, KeepsWhatTheRewardCarriedAndPrintsIt) {
    struct Case {
        const char* placement;
        const char* reward;
        int32_t amount;
        const char* text;
    };
    // The parts are joined as they are, with no check for empty ones: a missing reward leaves two
    // spaces between the colons, and a missing placement leaves a leading space. A negative amount
    // is kept too.
    const Case cases[] = {
        {"ViewAdsToContinue", "coins", 5, "ViewAdsToContinue : coins : 5"},
        {"ViewAdsToContinue", "", 5, "ViewAdsToContinue :  : 5"},  // no reward name
        {"", "continue", 1, " : continue : 1"},                    // a reward before any placement was shown
        {"ViewAdsToContinue", "gems", -3, "ViewAdsToContinue : gems : -3"},
    };
    for (const Case& c : cases) {
        const AdPlacement placement(c.placement, c.reward, c.amount);
        EXPECT_EQ(placement.ToString(), c.text);
        EXPECT_EQ(placement.GetPlacementName(), c.placement);
        EXPECT_EQ(placement.GetRewardName(), c.reward);
        EXPECT_EQ(placement.GetRewardAmount(), c.amount);
    }
}

TEST(AdManagerFactoryTest, MakesOneMediationManagerAndKeepsItForGood) {
    // Has to come before the first GetAdManager call, since it supplies the services the factory
    // works with.
    FactoryAdServices& ads = ConfiguredAdFactory();
    AAdManager* first = AdManagerFactory::GetAdManager();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(dynamic_cast<MaxAdManager*>(first), nullptr);
    EXPECT_EQ(AdManagerFactory::GetAdManager(), first);
    // Configuring again once the manager exists throws, and the next line checks that the failed
    // attempt did not replace the manager that callers may already hold.
    EXPECT_THROW(AdManagerFactory::Configure({ads.network, {}, ads.retryTimer}), std::logic_error);
    EXPECT_EQ(AdManagerFactory::GetAdManager(), first);
}

}  // namespace
