#include "packages/ads/Providers/Max/MAXAdProvider.h"

#include <chrono>
#include <clocale>

#include <gtest/gtest.h>

#include "packages/ads/Providers/Max/MediationSdkStandIn.h"
#include "packages/ads/Providers/Max/PreBidSdkStandIn.h"
#include "tests/packages/ads/AdsTest.h"

namespace SolVendar::Ads {
namespace {

using Testing::AdsTest;

struct MaxProvider : AdsTest {
    std::shared_ptr<MediationSdkStandIn> maxSdk = std::make_shared<MediationSdkStandIn>();
    std::shared_ptr<PreBidSdkStandIn> maxPreBid = std::make_shared<PreBidSdkStandIn>();
    MAXAdProvider provider{maxSdk, maxPreBid, [] { return std::string("player-guid"); }};
    AdStats::RequestSlotId maxSlot;
    // Empty until Start has run. Kept so that a test can ask whether Init finished or is still
    // waiting.
    std::optional<Engine::Task<>> init;

    // The overrides and the debug flag must be in place before Init, which already acts on them
    // when it talks to the SDKs. The slot ids are set after Init has returned, even if its task is
    // still pending.
    void Start(std::string_view overrides = "{}", bool debugLogs = false) {
        Make(overrides);
        ads->SetDebugLogsEnabled(debugLogs);
        init = provider.Init(*ads);
        maxSlot.Generate();
        for (const auto& unit : provider.Interstitials) unit->SetRequestSlotId(&maxSlot);
        for (const auto& unit : provider.RewardedVideos) unit->SetRequestSlotId(&maxSlot);
    }
    // Leaves the recorded list as it is. Searching backwards from position 0 can match only at the
    // front, so this is a prefix test: "CreateBanner" finds "CreateBanner ban top-center" but not
    // "DestroyBanner ban".
    std::vector<std::string> CallsStartingWith(std::string_view prefix) const {
        std::vector<std::string> found;
        for (const auto& call : maxSdk->calls)
            if (call.rfind(prefix, 0) == 0) found.push_back(call);
        return found;
    }
    // Takes the recorded calls and starts a new list, so the next check sees only what follows.
    // The clear is needed because a moved-from vector has no guaranteed contents.
    std::vector<std::string> Calls() {
        auto calls = std::move(maxSdk->calls);
        maxSdk->calls.clear();
        return calls;
    }
};

TEST_F(MaxProvider, InitStartsTheSdkWithKeyUserIdAndMuteThenWaitsForIt) {
    Start(R"({"ads_max_sdk_key": "test-key"})");
    ASSERT_TRUE(init->IsCompleted());
    EXPECT_TRUE(provider.Initialized());
    EXPECT_EQ(maxSdk->calls, (std::vector<std::string>{"SetSdkKey test-key", "SetUserId player-guid", "SetMuted true", "Initialize"}));
    EXPECT_EQ(LinesStartingWith("[SVDSDK][Ads][MAXAdProvider] Disabled sequential loading for adunits: []").size(), 1u);
    EXPECT_EQ(LinesStartingWith("[SVDSDK][Ads] Amazon sdk key is null or empty").size(), 1u);
    EXPECT_TRUE(maxPreBid->calls().empty());
}

// Turning mute off leaves the SetMuted call out instead of sending false. The debug flag goes to
// both SDKs: verbose logging on one, logging and test mode on the other, each before the last
// set-up call.
TEST_F(MaxProvider, MuteOffAndDebugLogsReachTheSdks) {
    Start(R"({"ads_max_mute": false, "ads_amazon_android_sdk_key": "amz"})", true);
    EXPECT_EQ(maxSdk->calls, (std::vector<std::string>{"SetSdkKey ", "SetUserId player-guid", "SetVerboseLogging true", "Initialize"}));
    EXPECT_EQ(maxPreBid->calls(), (std::vector<std::string>{"Initialize amz", "EnableLogging true", "EnableTesting true", "SetMediationSdkAsMediator"}));
}

TEST_F(MaxProvider, ANeverInitialisingSdkLeavesInitPending) {
    maxSdk->initDelay = std::nullopt;
    Start();
    // Sixty steps of half a second: the wait for the SDK has no timeout that ends it within 30
    // seconds.
    driver.StepFor(std::chrono::seconds(30), std::chrono::milliseconds(500));
    EXPECT_FALSE(init->IsCompleted());
    EXPECT_FALSE(provider.Initialized());
    // The default unit exists although Init is pending, but neither its request nor the banner may
    // reach an SDK that is not ready.
    provider.Interstitials[0]->Request(0);
    EXPECT_TRUE(CallsStartingWith("LoadInterstitial").empty());
    provider.ShowBanner(BannerPosition::Bottom, -1.0f);
    EXPECT_TRUE(CallsStartingWith("CreateBanner").empty());
}

// An id given outside ad_remote_config yields a single unit tagged "default" with a floor of -1. A
// negative floor means none, so no jC7Fp parameter is sent, while the retry setting still goes out
// before the load.
TEST_F(MaxProvider, TheDefaultUnitRetriesAndSetsNoFloorBelowZero) {
    Start(R"({"ads_max_android_interstitial_id": "int-default"})");
    ASSERT_EQ(provider.Interstitials.size(), 1u);
    EXPECT_EQ(provider.Interstitials[0]->Tag(), "default");
    Calls();
    provider.Interstitials[0]->Request(0);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"SetInterstitialExtraParameter int-default disable_auto_retries false", "LoadInterstitial int-default"}));
    // The log shows the setting and the SDK gets its inverse: autoretry True is sent as
    // disable_auto_retries false.
    EXPECT_EQ(LinesStartingWith("[SVDSDK][Ads][MAXAdProvider] Request interstitial \"int-default\" cpm: -1 autoretry: True").size(), 1u);
}

// Unit a has a floor and no sequential loading, b has a negative floor and no retry, and r shows
// that rewarded units follow the same rules through their own SDK calls.
TEST_F(MaxProvider, ConfiguredUnitsKeepTheirOrderRetryAndSequentialLoading) {
    Start(R"({"ad_remote_config": {"max_interstitials": [
                {"android_adunit_id": "a", "tag": "t1", "cpm_floor": 1.5, "sequential_loading_enabled": false},
                {"android_adunit_id": "b", "tag": "t2", "cpm_floor": -1, "retry_enabled": false},
                {"android_adunit_id": "c", "tag": "t3", "cpm_floor": 0.25}],
              "max_rewarded_videos": [{"android_adunit_id": "r", "tag": "rv", "cpm_floor": 2, "sequential_loading_enabled": false}]}})");
    ASSERT_EQ(provider.Interstitials.size(), 3u);
    EXPECT_EQ(provider.Interstitials[0]->Tag(), "t1");
    EXPECT_EQ(provider.Interstitials[2]->AdUnitId(), "c");
    // Ids with sequential loading off are collected from both lists, interstitials first, and sent
    // as one comma-joined parameter. Units b and c do not set the flag, so they stay out: the
    // default is on.
    EXPECT_EQ(CallsStartingWith("SetExtraParameter"), (std::vector<std::string>{"SetExtraParameter disable_b2b_ad_unit_ids a,r"}));
    EXPECT_EQ(LinesStartingWith("[SVDSDK][Ads][MAXAdProvider] Disabled sequential loading for adunits: [a,r]").size(), 1u);
    Calls();
    provider.Interstitials[0]->Request(0);
    provider.Interstitials[1]->Request(0);
    provider.RewardedVideos[0]->Request(0);
    // For each unit the floor comes first, then the retry setting, then the load, so the load
    // starts with its parameters in place. The floor -1 of b produces no floor call, and the floor
    // 2 is written without decimals.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"SetInterstitialExtraParameter a jC7Fp 1.5", "SetInterstitialExtraParameter a disable_auto_retries false",
                                                 "LoadInterstitial a", "SetInterstitialExtraParameter b disable_auto_retries true",
                                                 "LoadInterstitial b", "SetRewardedAdExtraParameter r jC7Fp 2",
                                                 "SetRewardedAdExtraParameter r disable_auto_retries false", "LoadRewardedAd r"}));
}

// The SDK takes the floor as text, and the C formatting functions use the decimal mark of
// LC_NUMERIC. Under de_DE they would turn 1.5 into "1,5".
TEST_F(MaxProvider, TheFloorIsWrittenWithAPointUnderADecimalCommaLocale) {
    Start(R"({"ad_remote_config": {"max_interstitials": [{"android_adunit_id": "a", "tag": "t1", "cpm_floor": 1.5}]}})");
    Calls();
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    // scripts/setup makes this locale; a machine without it cannot show the fault.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "no de_DE.UTF-8 locale (scripts/setup makes it)";
    }
    provider.Interstitials[0]->Request(0);
    // Put back before the check, since the locale belongs to the whole process and would otherwise
    // reach later tests.
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(CallsStartingWith("SetInterstitialExtraParameter a jC7Fp"), (std::vector<std::string>{"SetInterstitialExtraParameter a jC7Fp 1.5"}));
}

// The first request finds no slot id, logs that and does not use up the one attempt. The second
// request finds the id and asks for the bid; the third asks for nothing more.
TEST_F(MaxProvider, ThePreBidInterstitialIsAskedOnceARunAfterItsSlotIsSet) {
    Start(R"({"ad_remote_config": {"max_interstitials": [{"android_adunit_id": "a", "tag": "t1", "cpm_floor": -1},
                                                        {"android_adunit_id": "b", "tag": "t2", "cpm_floor": -1}]},
              "ads_amazon_android_sdk_key": "amz", "ads_amazon_interstitial_request_type": "video_320_480"})");
    provider.Interstitials[0]->Request(0);
    EXPECT_EQ(LinesStartingWith("[SVDSDK][Ads] Amazon interstitial id is null or empty").size(), 1u);
    // Init has already built the units, so a and b remain although these overrides do not name
    // them.
    remote.SetLocalOverrides(R"({"ads_amazon_android_sdk_key": "amz", "ads_amazon_interstitial_request_type": "video_320_480",
                                 "ads_amazon_android_interstitial_id": "slot-1"})");
    provider.Interstitials[1]->Request(0);
    // Lets the bid arrive before unit a requests again, so the third request meets a finished
    // attempt, not one in progress.
    driver.StepFor(std::chrono::seconds(2), std::chrono::milliseconds(100));
    provider.Interstitials[0]->Request(0);
    // The type video_320_480 becomes a video request of size 320x480. One Load in the list proves
    // the single attempt.
    EXPECT_EQ(maxPreBid->calls(), (std::vector<std::string>{"Initialize amz", "SetMediationSdkAsMediator", "MakeVideoRequest 320x480 slot-1",
                                                            "Load slot-1"}));
    // The response is attached to b, the unit whose request asked for it, and not to a.
    EXPECT_EQ(CallsStartingWith("SetInterstitialLocalExtraParameter"),
              (std::vector<std::string>{"SetInterstitialLocalExtraParameter b amazon_ad_response response:slot-1"}));
}

TEST_F(MaxProvider, AnUnknownPreBidRequestTypeFallsBackToAnInterstitialRequest) {
    // Makes the bid for this slot fail. The failure is still handed to the mediation SDK, under
    // amazon_ad_error instead of amazon_ad_response.
    maxPreBid->errors["slot-1"] = "no-bid";
    Start(R"({"ads_max_android_interstitial_id": "a", "ads_amazon_android_sdk_key": "amz",
              "ads_amazon_android_interstitial_id": "slot-1", "ads_amazon_interstitial_request_type": "other"})");
    provider.Interstitials[0]->Request(0);
    EXPECT_EQ(LinesStartingWith("[SVDSDK][Ads] Unknown amazon interstitial request type \"other\". Return \"interstitial\" instead").size(), 1u);
    // Indexes 0 and 1 are Initialize and SetMediationSdkAsMediator from Init, so the first bid
    // request is at index 2.
    EXPECT_EQ(maxPreBid->calls()[2], "MakeInterstitialRequest slot-1");
    EXPECT_EQ(CallsStartingWith("SetInterstitialLocalExtraParameter"),
              (std::vector<std::string>{"SetInterstitialLocalExtraParameter a amazon_ad_error no-bid"}));
}

// ShowBanner keeps the existing banner while nothing relevant changed and only shows it again.
// Floors are compared with a tolerance: 1.00005 counts as equal to 1, but 1.001 does not and leads
// to a destroy and a new create.
TEST_F(MaxProvider, TheBannerIsRecreatedOnlyForAnotherPositionIdOrFloor) {
    Start(R"({"ads_max_android_banner_id": "ban", "ads_amazon_android_sdk_key": "amz", "ads_amazon_android_banner_id": "amz-ban"})");
    Calls();
    provider.ShowBanner(BannerPosition::Top, 1.0f);
    provider.ShowBanner(BannerPosition::Top, 1.0f);
    provider.ShowBanner(BannerPosition::Top, 1.00005f);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"SetBannerExtraParameter ban jC7Fp 1", "CreateBanner ban top-center",
                                                 "SetBannerLocalExtraParameter ban amazon_ad_response response:amz-ban", "ShowBanner ban",
                                                 "ShowBanner ban", "ShowBanner ban"}));
    provider.ShowBanner(BannerPosition::Top, 1.001f);
    // None is treated as the bottom position, as bottom-center below shows, so after Top it counts
    // as a move and the banner is built again.
    provider.ShowBanner(BannerPosition::None, 1.001f);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"DestroyBanner ban", "SetBannerExtraParameter ban jC7Fp 1.001", "CreateBanner ban top-center",
                                                 "SetBannerLocalExtraParameter ban amazon_ad_response response:amz-ban", "ShowBanner ban",
                                                 "DestroyBanner ban", "SetBannerExtraParameter ban jC7Fp 1.001", "CreateBanner ban bottom-center",
                                                 "SetBannerLocalExtraParameter ban amazon_ad_response response:amz-ban", "ShowBanner ban"}));
    // Two recreations give two releases: the old fetcher is released with each replaced banner,
    // and the first creation had none to release.
    EXPECT_EQ(std::count(maxPreBid->calls().begin(), maxPreBid->calls().end(), "ReleaseFetcher amz-ban"), 2);
    provider.HideBanner();
    // Hiding does not destroy the banner.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"HideBanner ban"}));
    // On a tablet the banner type changes, and prebid then looks for a leaderboard id instead of
    // the banner id. None is configured, which is logged once.
    maxSdk->tablet = true;
    EXPECT_EQ(provider.GetBannerType(), BannerType::BigBanner);
    provider.ShowBanner(BannerPosition::Bottom, -1.0f);
    EXPECT_EQ(LinesStartingWith("[SVDSDK][Ads] Amazon leaderboard id is null or empty").size(), 1u);
}

// The completion runs once when the ad is hidden or fails to display, and its flag is true only if
// the reward was earned by then.
TEST_F(MaxProvider, ARewardedShowCompletesOnceWithTheRewardFlag) {
    struct Case {
        const char* name;
        MediationSdkStandIn::ShowScript script;
        bool completed;
        bool earned;
    };
    const Case cases[] = {
        {"played through", {}, true, true},
        {"closed before the reward", {true, 0, false, true, std::nullopt}, true, false},
        {"display failure", {false, 0, false, true, 5}, true, false},
        {"no hide", {true, 0, true, false, std::nullopt}, false, false},
    };
    Start();
    // One provider serves all rows. The row that leaves its completion waiting is last, so it
    // cannot disturb another show.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        maxSdk->shows["rv"] = c.script;
        int completions = 0;
        bool earned = false;
        provider.ShowRewardedVideo("rv", [&](bool e) {
            ++completions;
            earned = e;
        });
        // A second closing signal for the same show; the count below must still be 1.
        if (c.script.displayFailureCode) maxSdk->RewardedAdHidden.Invoke("rv", nullptr); // failure then hide
        EXPECT_EQ(completions, c.completed ? 1 : 0);
        EXPECT_EQ(earned, c.earned);
    }
}

// SDK events reach the listeners in the provider's own types. A bare error code becomes the
// message "code: -5001", and a null info still yields an AdInfo, with "null" as network and
// creative.
TEST_F(MaxProvider, CallbacksConvertInfoAndErrorsAndSwallowExceptions) {
    Start();
    std::vector<std::string> seen;
    auto failed = provider.InterstitialAdFailedToLoad.Connect([&seen](const ErrorInfo& e) { seen.push_back(e.AdUnit + " " + e.Message); });
    auto loaded = provider.InterstitialAdLoaded.Connect([&seen](const AdInfo& i) {
        seen.push_back(i.AdUnit + " " + i.NetworkName + " " + i.CreativeId);
        // Thrown after the entry was stored, so seen keeps it. The exception has to end in the
        // provider as one log line and not travel on through the SDK's Invoke.
        throw std::runtime_error("handler broke");
    });
    maxSdk->InterstitialLoadFailed.Invoke("a", MediationSdkError{-5001});
    maxSdk->InterstitialLoaded.Invoke("", nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"a code: -5001", "null null null"}));
    EXPECT_EQ(LinesStartingWith("[SVDSDK][Ads][MAXAdProvider] Exception: handler broke").size(), 1u);
}

TEST_F(MaxProvider, AUnitLoadsAndShowsThroughTheStandIn) {
    Start(R"({"ads_max_android_interstitial_id": "int-1"})");
    IAdUnit& unit = *provider.Interstitials[0];
    maxSdk->loads["int-1"].fill = {"net-a", "cr-7", 0.004};
    unit.Request(0);
    driver.StepFor(std::chrono::milliseconds(900), std::chrono::milliseconds(100));
    EXPECT_TRUE(unit.IsLoading());
    driver.StepFor(std::chrono::milliseconds(200), std::chrono::milliseconds(100));
    ASSERT_TRUE(unit.IsLoaded());
    EXPECT_EQ(unit.AdInfo().NetworkName, "net-a");
    int shown = 0, hidden = 0;
    // Counts the event only if the revenue set in the fill arrives unchanged.
    auto s = provider.InterstitialAdShown.Connect([&shown](const AdInfo& i) { shown += i.Revenue == 0.004; });
    auto h = provider.InterstitialAdHidden.Connect([&hidden](const AdInfo&) { ++hidden; });
    std::optional<bool> result;
    unit.Show([&result](bool r) { result = r; });
    EXPECT_EQ(result, std::optional<bool>(true));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
    // The show has used up the ad, so the flag is set again by hand. The expiry check then asks
    // the SDK, finds nothing ready and clears it.
    unit.SetIsLoaded(true);
    unit.CheckIfExpired();
    EXPECT_FALSE(unit.IsLoaded()) << "the shown ad is no longer ready";
    std::vector<std::string> adEvents;
    for (const auto& e : events) adEvents.push_back(e.name);
    // Request, load and expiry each leave one event; calling Show on the unit itself adds none.
    EXPECT_EQ(adEvents, (std::vector<std::string>{"Ad_Request_Interstitial", "Ad_Request_Success_Interstitial", "Ad_Expired_Interstitial"}));
}

} // namespace
} // namespace SolVendar::Ads
