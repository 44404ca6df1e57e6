/*
 * Drives the ad manager from construction through provider start-up to its first requests, and
 * checks what it does when a step is late, fails or has not happened. The fixture supplies
 * scripted services and a stepped clock; a test sets overrides and stored state first, starts the
 * manager, steps time, then reads events, log lines and provider calls. Calling stats.Init()
 * before the start makes it count as a later start, which skips the wait for a remote fetch.
 * Without that call the provider is made only after a fetch or twenty seconds of game time.
 */
#include "packages/ads/AdManager/AdManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "packages/ads/AdManager/AdSlotLoader.h"
#include "packages/ads/Analytics/AnalyticEvents.h"
#include "tests/packages/ads/AdManager/AdManagerTest.h"
#include "tests/packages/ads/ScriptedProvider.h"
#include "tests/packages/ads/StubProviders.h"

namespace SolVendar::Ads {
namespace {

using Testing::AdManagerTest;
using Testing::OneProviderFactory;
using Testing::ScriptedProvider;

// Fails inside the Init call itself: the override is no coroutine, so the exception leaves before
// a task is returned, and the manager has to catch it around the call as well as around the await.
class ThrowingProvider final : public Testing::StubProvider {
public:
    ThrowingProvider() : StubProvider("throwing") {}
    Engine::Task<> Init(AdManager&) override { throw std::runtime_error("the SDK refused to start"); }
};

struct AdManagerStartUp : AdManagerTest {
    // The manager over the overrides with its provider from the factory, then Init.
    AdManager& BeginWith(std::shared_ptr<AdProvider> provider, std::string_view keys = "") {
        // The overrides go in before the manager is built, and the factory must be set before
        // Init, which asks it for the provider.
        remote.SetLocalOverrides(WithDummy(keys));
        ads = std::make_shared<Testing::BridgedAdManager>(FullServices(), bridge);
        ads->AdProviderFactory = std::make_shared<OneProviderFactory>(std::move(provider));
        ads->Init();
        return *ads;
    }
    // Returns the clock seconds from this call until the event has been logged at least once, to
    // within a 10 ms step, or -1 if it does not come in time. The count covers the whole event
    // list, so an event logged before the call gives about 0.
    double FirstRequestSecond(const char* event, double stepUntil) {
        const Engine::DateTime start = Engine::DateTime::Now();
        while ((Engine::DateTime::Now() - start).TotalSeconds() < stepUntil) {
            if (Count(event) > 0) return (Engine::DateTime::Now() - start).TotalSeconds();
            driver.Step(1, std::chrono::milliseconds(10));
        }
        return -1.0;
    }
};

TEST_F(AdManagerStartUp, AFirstStartWithoutAFetchMakesTheProviderAfterTwentySecondsOfGameTime) {
    runtime.Time().SetTimeScale(2.0f); // 20 s of game time are 10 s on the clock
    Begin();
    // At scale 2, 9.9 s on the clock are 19.8 s of game time, just short of the limit; 0.3 s more
    // make 20.4 s.
    StepSeconds(9.9);
    EXPECT_EQ(ads->MediationProvider(), nullptr);
    StepSeconds(0.3);
    ASSERT_NE(ads->MediationProvider(), nullptr);
    EXPECT_EQ(ads->MediationProvider()->Name(), "dummy");
    StepSeconds(0.1);
    EXPECT_TRUE(ads->Initialized());
}

TEST_F(AdManagerStartUp, AFirstStartGoesOnAtTheFirstFetch) {
    Begin();
    StepSeconds(1);
    EXPECT_EQ(ads->MediationProvider(), nullptr);
    // The layer carries no values: the fetch itself ends the wait, whatever it brought, long
    // before the 20 s are over.
    remote.NewValuesFetched(RemoteConfig::Layer::object());
    StepSeconds(0.1);
    EXPECT_NE(ads->MediationProvider(), nullptr);
}

TEST_F(AdManagerStartUp, ALaterStartInitialisesAtOnceAndReportsIt) {
    stats.Init();
    Begin();
    // Starts as true so that the later check for false fails if the handler never ran.
    bool initializedInHandler = true;
    int raised = 0;
    const auto connection = ads->InitializeCompleted.Connect([&] {
        ++raised;
        initializedInHandler = ads->Initialized();
    });
    EXPECT_NE(ads->MediationProvider(), nullptr) << "no wait before the factory";
    EXPECT_FALSE(ads->Initialized()) << "the test provider takes 50 ms";
    StepSeconds(0.1);
    EXPECT_TRUE(ads->Initialized());
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(initializedInHandler) << "handlers run before the flag is set";
    const auto* initialized = Last(AnalyticEvents::AdManagerInitialized);
    ASSERT_NE(initialized, nullptr);
    // The payload's time is in milliseconds and can't be below the provider's own 50 ms.
    EXPECT_GE(initialized->payload->at("time").get<double>(), 50.0);
    EXPECT_EQ(LinesStartingWith("[SVDSDK][Ads] Waiting for ad provider to be initialized").size(), 1u);
    EXPECT_EQ(LinesStartingWith("[SVDSDK][Ads] Ad provider initalized").size(), 1u);
    EXPECT_NE(ads->SceneObject(), nullptr);
    // With no mediation ad loaded yet, both post-bid floors still hold their starting value of -1.
    EXPECT_EQ(ads->PostbidProvider()->InterstitialCpmFloor, -1.0f);
    EXPECT_EQ(ads->PostbidProvider()->RewardedVideoCpmFloor, -1.0f);
}

TEST_F(AdManagerStartUp, AThrowingProviderIsLoggedWithItsStackAndLeavesTheManagerUninitialised) {
    stats.Init();
    BeginWith(std::make_shared<ThrowingProvider>());
    StepSeconds(1);
    EXPECT_FALSE(ads->Initialized());
    EXPECT_EQ(log->ExceptionCount(), 1u);
    ASSERT_TRUE(ads->ProviderInitialization().has_value());
    EXPECT_TRUE(ads->ProviderInitialization()->IsCompleted());
    // The manager catches and logs the exception, so its start-up task ends normally and whoever
    // awaits it sees no error. Only Initialized() tells that the start failed.
    EXPECT_FALSE(ads->ProviderInitialization()->IsFaulted());

    const AdShowResult result = ads->ShowRewardedVideo("revive");
    EXPECT_FALSE(result.WasShown);
    EXPECT_EQ(LinesStartingWith("[SVDSDK][Ads] ShowRewardedVideo failed. Reason: Not initialized").size(), 1u);
    EXPECT_FALSE(ads->HasCachedRewardedVideo());
}

TEST_F(AdManagerStartUp, TheStoredConsentIsPassedOnceAndEveryChangeAfterIt) {
    stats.Init();
    // Must be set before the start, because the manager hands the stored value to the provider
    // while initialising.
    storedConsent = true;
    auto provider = std::make_shared<ScriptedProvider>();
    BeginWith(provider);
    StepSeconds(0.1);
    consentChanged.Invoke(false);
    std::vector<std::string> consent;
    // The provider records other calls too. The filter keeps their order, so the comparison proves
    // one call for the stored value, then one for the change.
    std::copy_if(provider->calls.begin(), provider->calls.end(), std::back_inserter(consent),
                 [](const std::string& call) { return call.rfind("SetGDPRConsentStatus", 0) == 0; });
    EXPECT_EQ(consent, (std::vector<std::string>{"SetGDPRConsentStatus true", "SetGDPRConsentStatus false"}));
    ads->ShowMediationDebugger();
    EXPECT_EQ(provider->calls.back(), "ShowMediationDebugger");
}

TEST_F(AdManagerStartUp, NoStoredConsentPassesNone) {
    stats.Init();
    auto provider = std::make_shared<ScriptedProvider>();
    BeginWith(provider);
    StepSeconds(0.1);
    EXPECT_TRUE(std::none_of(provider->calls.begin(), provider->calls.end(),
                             [](const std::string& call) { return call.rfind("SetGDPRConsentStatus", 0) == 0; }));
}

TEST_F(AdManagerStartUp, TheFirstRequestsWaitTheirRemoteDelaysOnTheWallClock) {
    // Half speed tells the two clocks apart: 5 s of game time would take 10 s on the wall clock,
    // and the search below would give up at 6 s with -1.
    runtime.Time().SetTimeScale(0.5f);
    stats.Init();
    Begin(R"("ads_interstitial_prefetch_delay": 5)");
    StepSeconds(0.06);
    ASSERT_TRUE(ads->Initialized());
    const double interstitial = FirstRequestSecond(AnalyticEvents::AdRequestInterstitial, 6.0);
    EXPECT_NEAR(interstitial, 5.0, 0.05);
    // This measurement starts where the first one ended, about 5 s in, so the rewarded request
    // shows up after another 5 s and the two add up to 10.
    const double rewarded = FirstRequestSecond(AnalyticEvents::AdRequestRewarded, 6.0);
    EXPECT_NEAR(interstitial + rewarded, 10.0, 0.05) << "the rewarded slot keeps its default of 10 s";
}

TEST_F(AdManagerStartUp, AReturnFromPauseChecksEveryUnitForExpiry) {
    Start();
    LoadInterstitial(DummyAdProvider::InterstitialAdUnit);
    LoadRewarded(DummyAdProvider::RewardedVideoAdUnit);
    // Expiring a unit in the provider does not reach the manager by itself; it reports the ad as
    // cached until it next checks.
    Dummy().DebugExpireAdUnit(DummyAdProvider::InterstitialAdUnit);
    Dummy().DebugExpireAdUnit(DummyAdProvider::RewardedVideoAdUnit);
    lifecycle.OnApplicationPauseEvent().Invoke(true, 0.0f);
    EXPECT_TRUE(ads->HasCachedInterstitial()) << "going into a pause checks nothing";
    lifecycle.OnApplicationPauseEvent().Invoke(false, 30.0f);
    EXPECT_FALSE(ads->HasCachedInterstitial());
    EXPECT_FALSE(ads->HasCachedRewardedVideo());
    EXPECT_EQ(Count(AnalyticEvents::AdExpiredInterstitial), 1u);
    EXPECT_EQ(Count(AnalyticEvents::AdExpiredRewarded), 1u);
    EXPECT_TRUE(ads->SlotLoader("interstitial")->IsLoading()) << "an expired ad is replaced";
}

TEST_F(AdManagerStartUp, ThePostbidSlotIsAskedOnlyAfterTheMediationSlotLoadedAtItsCpm) {
    Start(R"("ad_remote_config": {"postbid": {"interstitial": {"google_android_id": "pb-i", "request_count_limit": 3}}})");
    EXPECT_TRUE(std::none_of(bridge->calls.begin(), bridge->calls.end(),
                             [](const std::string& call) { return call.find("pb-i") != std::string::npos; }));
    // The revenue is per impression and the floor per thousand: 0.0025 * 1000 = 2.5, the floor
    // then sent with the post-bid request.
    LoadInterstitial(DummyAdProvider::InterstitialAdUnit, 0.0025);
    EXPECT_FLOAT_EQ(Postbid().InterstitialCpmFloor, 2.5f);
    ASSERT_FALSE(bridge->calls.empty());
    EXPECT_EQ(bridge->calls.back(), "requestInterstitial pb-i 2.5");
    EXPECT_EQ(ads->SlotLoader("postbid_interstitial")->RequestLimit(), 3);
    // Gives the bridge time to answer; the request alone does not make the post-bid ad loaded.
    StepSeconds(0.05);
    EXPECT_TRUE(ads->PostbidProvider()->Interstitials.front()->IsLoaded());
    EXPECT_TRUE(ads->HasCachedInterstitial());
}

TEST_F(AdManagerStartUp, RequestsBeforeInitialisationOnlyWarn) {
    remote.SetLocalOverrides(WithDummy(""));
    // Init is never called here, so the manager has no provider; requests must warn and the
    // queries must still answer.
    ads = std::make_shared<AdManager>(FullServices());
    ads->RequestInterstitial();
    ads->RequestRewardedVideo();
    EXPECT_EQ(LinesStartingWith("[SVDSDK][Ads] RequestInterstitial was called before initialization completed").size(), 1u);
    EXPECT_EQ(LinesStartingWith("[SVDSDK][Ads] RequestRewardedVideo was called before initialization completed").size(), 1u);
    EXPECT_FALSE(ads->HasCachedInterstitial());
    EXPECT_EQ(ads->GetBannerType(), BannerType::Banner);
    ads->CheckIfAdsExpired(); // no provider: nothing to check
}

} // namespace
} // namespace SolVendar::Ads
