/*
 * Exercises the post-bid provider, which learns everything about its ads from JSON messages sent
 * by a native bridge. A scripted bridge answers requests and shows on the next driver step, stays
 * silent or throws, while other tests feed messages to ProcessCallback by hand. Load results do
 * two jobs: they settle the waiting unit, and they move the step or waterfall line from which the
 * next price floor is worked out. Several tests therefore set the base floor first and then follow
 * how fills and no-fills change it.
 */
#include "packages/ads/Providers/Google/GoogleAdProvider.h"

#include <chrono>

#include <gtest/gtest.h>

#include "packages/ads/Providers/Google/CpmHelper.h"
#include "engine/Scenes/NativeMessages.h"
#include "engine/Scenes/SceneManager.h"
#include "packages/ads/Providers/Google/PostBidBridgeStandIn.h"
#include "tests/packages/ads/AdsTest.h"

namespace SolVendar::Ads {
namespace {

using Testing::AdsTest;

// The bridge is declared before the provider because the provider's initialiser uses it. Both hold
// the same object, so a test can change a script or read the recorded calls at any time.
struct PostBidProvider : AdsTest {
    std::shared_ptr<PostBidBridgeStandIn> postBidBridge = std::make_shared<PostBidBridgeStandIn>();
    GoogleAdProvider provider{postBidBridge};
    AdStats::RequestSlotId postBidSlot;

    void Start(std::string_view overrides) {
        Make(overrides);
        // This Init is complete on return, so no driver step is needed before the units are used.
        EXPECT_TRUE(provider.Init(*ads).IsCompleted());
        postBidSlot.Generate();
        provider.Interstitials[0]->SetRequestSlotId(&postBidSlot);
        provider.RewardedVideos[0]->SetRequestSlotId(&postBidSlot);
    }
    // Holds just the fields a load message cannot do without. The default id matches the one
    // configured in the test configurations, and neither creative nor revenue is included.
    static std::string PostBidMessage(const std::string& action, const std::string& id = "pb-int") {
        return R"({"action": ")" + action + R"(", "adunit_id": ")" + id + R"(", "network_name": "net"})";
    }
};

// The range values are multipliers on the base floor, not prices. From 1.0 in steps of 0.25 there
// are four steps up to 2.0 and two down to 0.5.
constexpr const char* PostBidRange = R"({"ad_remote_config": {"postbid": {"interstitial": {"google_android_id": "pb-int",
    "cpm_range": {"min": 0.5, "initial": 1.0, "max": 2.0, "step": 0.25}}}}})";

TEST_F(PostBidProvider, TheRangeClimbsWithFillsAndFallsWithNoFillsWithinItsBounds) {
    Start(PostBidRange);
    provider.InterstitialCpmFloor = 10.0f;
    // One fill more than the range has room for: the step count stops at 4, and the floor is 10 *
    // (1 + 4 * 0.25) = 20.
    for (int i = 0; i < 5; ++i) provider.ProcessCallback(PostBidMessage("OnInterstitialLoadedEvent"));
    EXPECT_EQ(provider.InterstitialCpmRangeAdjustmentSteps, 4);
    EXPECT_FLOAT_EQ(provider.InterstitialFloor(), 20.0f);
    // Seven no-fills from step 4 would end at -3. The count stops at -2, which gives 10 * (1 - 2 *
    // 0.25) = 5. Holding the count itself, and not just the floor, means the next fill takes
    // effect at once.
    for (int i = 0; i < 7; ++i) provider.ProcessCallback(PostBidMessage("OnInterstitialLoadFailedEvent"));
    EXPECT_EQ(provider.InterstitialCpmRangeAdjustmentSteps, -2);
    EXPECT_FLOAT_EQ(provider.InterstitialFloor(), 5.0f);
    EXPECT_EQ(LinesStartingWith("[SVDSDK][Ads][GoogleAdProvider] Interstitial range cpm floor: -2 -> 5").size(), 1u);
}

TEST_F(PostBidProvider, TheWaterfallIsWalkedDownByNoFillsAndReturnsToTheTopOnAFill) {
    // Both sections are present and the waterfall wins: the range would give 5 * 1 = 5 at its
    // initial step, a floor that none of the cases expects.
    Start(R"({"ad_remote_config": {"postbid": {"interstitial": {"google_android_id": "pb-int",
        "cpm_range": {"min": 0.5, "initial": 1.0, "max": 2.0, "step": 0.25},
        "cpm_waterfall": {"lines": [{"type": "multiplier", "value": 1.5}, {"type": "fixed", "value": 3},
                                    {"type": "other", "value": 100}, {"type": "multiplier", "value": 0.5}]}}}}})");
    provider.InterstitialCpmFloor = 5.0f;
    struct Case {
        int line;
        float floor;
    };
    for (const Case c : {Case{0, 7.5f}, Case{1, 3.0f}, Case{2, 2.5f}, Case{7, 2.5f}}) {
        SCOPED_TRACE(c.line);
        provider.InterstitialWaterfallLine = c.line;
        EXPECT_FLOAT_EQ(provider.InterstitialFloor(), c.floor);
    }
    provider.ProcessCallback(PostBidMessage("OnInterstitialLoadFailedEvent"));
    // The line number itself is not held at the end of the list, only the lookup is. That does no
    // harm, since a fill sets it back to 0 whatever its value.
    EXPECT_EQ(provider.InterstitialWaterfallLine, 8);
    provider.ProcessCallback(PostBidMessage("OnInterstitialLoadedEvent"));
    EXPECT_FLOAT_EQ(provider.InterstitialFloor(), 7.5f);
    EXPECT_EQ(LinesStartingWith("[SVDSDK][Ads][GoogleAdProvider] Interstitial waterfall cpm floor: 0 -> 7.5").size(), 2u);
}

TEST_F(PostBidProvider, SectionsWithoutAFloorGiveTheBaseCpm) {
    struct Case {
        const char* section;
        bool error;
    };
    // In order: nothing configured, a waterfall without a usable line, and a range whose minimum
    // of 3 lies above both its initial value and its maximum. The last two are mistakes in the
    // configuration and are logged as errors, but they still end at the base floor.
    const Case cases[] = {
        {R"({})", false},
        {R"({"cpm_waterfall": {"lines": [{"type": "other", "value": 2}]}})", true},
        {R"({"cpm_range": {"min": 3, "initial": 1, "max": 2, "step": 1}})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        log->Clear();
        Make(std::string(R"({"ad_remote_config": {"postbid": {"rewarded_video": )") + c.section + "}}}");
        // A new provider for each case, so that it is initialised with the configuration just made
        // and carries no floor over from the case before.
        GoogleAdProvider fresh(postBidBridge);
        EXPECT_TRUE(fresh.Init(*ads).IsCompleted());
        // Before a base floor is set the answer is -1, in the error cases too.
        EXPECT_FLOAT_EQ(fresh.RewardedVideoFloor(), -1.0f);
        fresh.RewardedVideoCpmFloor = 4.0f;
        EXPECT_FLOAT_EQ(fresh.RewardedVideoFloor(), 4.0f);
        EXPECT_EQ(LinesStartingWith("[SVDSDK][Ads][GoogleAdProvider] Rewarded video fixed cpm floor: 4").size(), c.error ? 0u : 1u);
        // The floor is asked for twice in each case, and a faulty section is reported both times.
        EXPECT_EQ(log->Count(Engine::LogLevel::Error), c.error ? 2u : 0u);
    }
}

TEST_F(PostBidProvider, ARewardedShowCompletesWithTheRewardMessageOnly) {
    Start(PostBidRange);
    struct Case {
        std::vector<const char*> actions;
        bool earned;
    };
    // A reward counts only if the display does not fail afterwards. In the last case the failure
    // takes the earned reward back, and the hidden message that follows must not complete the show
    // a second time. The middle case also shows that a reward does not carry over from the show
    // before.
    const Case cases[] = {{{"OnRewardedAdReceivedRewardEvent", "OnRewardedAdHiddenEvent"}, true},
                          {{"OnRewardedAdHiddenEvent"}, false},
                          {{"OnRewardedAdReceivedRewardEvent", "OnRewardedAdDisplayFailedEvent", "OnRewardedAdHiddenEvent"}, false}};
    for (const Case& c : cases) {
        // The bridge sends nothing by itself, so the messages of the case are the only ones to
        // arrive.
        postBidBridge->scripts["rv"].show = PostBidBridgeStandIn::Script::Show::Nothing;
        int completions = 0;
        // Starts as true, so that a false result has to come from the callback.
        bool earned = true;
        provider.ShowRewardedVideo("rv", [&](bool e) {
            ++completions;
            earned = e;
        });
        for (const char* action : c.actions) provider.ProcessCallback(PostBidMessage(action, "rv"));
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(earned, c.earned);
    }
}

TEST_F(PostBidProvider, BadMessagesAreDroppedWithAnErrorAndChangeNothing) {
    Start(PostBidRange);
    int loaded = 0;
    auto count = provider.InterstitialAdLoaded.Connect([&loaded](const AdInfo&) { ++loaded; });
    // Each text breaks one condition: not JSON, not an object, no action, an action that is not
    // known, no ad unit id, no network name, and a message about 70,000 characters long.
    const std::string cases[] = {
        "not json", "[1, 2]", R"({"adunit_id": "pb-int"})", R"({"action": "OnSomethingElse", "adunit_id": "pb-int"})",
        R"({"action": "OnInterstitialLoadedEvent", "network_name": "net"})", R"({"action": "OnInterstitialLoadedEvent", "adunit_id": "pb-int"})",
        std::string(R"({"action": "OnInterstitialLoadedEvent", "adunit_id": "pb-int", "network_name": ")") + std::string(70000, 'x') + "\"}",
    };
    for (const std::string& message : cases) {
        SCOPED_TRACE(message.substr(0, 60));
        log->Clear();
        provider.ProcessCallback(message);
        // An unknown action is the exception: it is ignored without an error entry. Each of the
        // other messages has to give exactly one.
        EXPECT_EQ(log->Count(Engine::LogLevel::Error), message.find("OnSomethingElse") == std::string::npos ? 1u : 0u);
    }
    EXPECT_EQ(loaded, 0);
    // Some of these name the loaded event, yet a dropped message must not count as a fill either,
    // or it would raise the next floor.
    EXPECT_EQ(provider.InterstitialCpmRangeAdjustmentSteps, 0);
}

TEST_F(PostBidProvider, ALoadedMessageWithoutCreativeOrRevenueGivesNoneAndMinusOne) {
    Start(PostBidRange);
    std::vector<AdInfo> infos;
    auto keep = provider.InterstitialAdLoaded.Connect([&infos](const AdInfo& i) { infos.push_back(i); });
    // Absent values still give a complete AdInfo: an empty creative and a revenue of -1, which a
    // real revenue of 0 cannot be confused with.
    provider.ProcessCallback(PostBidMessage("OnInterstitialLoadedEvent"));
    // The Debug call supplies its own creative, network and revenue, so the second entry shows
    // what the fields hold when they are given.
    provider.DebugLoadInterstitial("pb-int");
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].CreativeId, "");
    EXPECT_EQ(infos[0].Revenue, -1.0);
    EXPECT_EQ(infos[1].CreativeId, "postbid_creative");
    EXPECT_EQ(infos[1].NetworkName, "Google AdMob");
    EXPECT_EQ(infos[1].Revenue, 1.0);
}

TEST_F(PostBidProvider, AUnitLoadsAndShowsThroughTheBridgeMessages) {
    Start(PostBidRange);
    provider.InterstitialCpmFloor = 10.0f;
    IAdUnit& unit = *provider.Interstitials[0];
    unit.Request(0);
    EXPECT_TRUE(unit.IsLoading());
    // The bridge answers on the next step and not within the call, so the unit is still loading
    // until the driver runs. The show further down works in the same way.
    driver.Step();
    ASSERT_TRUE(unit.IsLoaded());
    EXPECT_EQ(unit.AdInfo().CreativeId, "postbid_creative");
    std::optional<bool> result;
    unit.Show([&result](bool r) { result = r; });
    EXPECT_FALSE(result);
    driver.Step();
    EXPECT_EQ(result, std::optional<bool>(true));
    // The floor handed to the bridge is 10 * 1.0 = 10, the value at the moment of the request. The
    // fill that follows only affects later requests.
    EXPECT_EQ(postBidBridge->calls, (std::vector<std::string>{"requestInterstitial pb-int 10", "showInterstitial pb-int"}));
    EXPECT_EQ(LinesStartingWith("[SVDSDK][Ads][GoogleAdProvider] MessageFromNative \"{\"action\":\"OnInterstitialLoadedEvent\"").size(), 1u);
}

TEST_F(PostBidProvider, AFailingBridgeCallFailsTheLoadOrTheShowInsteadOfHanging) {
    Start(PostBidRange);
    postBidBridge->scripts["pb-int"].load = PostBidBridgeStandIn::Script::Load::Throw;
    postBidBridge->scripts["pb-int"].show = PostBidBridgeStandIn::Script::Show::Throw;
    std::vector<std::string> failures;
    auto onLoad = provider.InterstitialAdFailedToLoad.Connect([&failures](const ErrorInfo& e) { failures.push_back("load " + e.Message); });
    auto onShow = provider.InterstitialAdFailedToDisplay.Connect([&failures](const ErrorInfo& e) { failures.push_back("show " + e.Message); });
    IAdUnit& unit = *provider.Interstitials[0];
    unit.Request(0);
    // The exception becomes an ordinary load failure before Request returns, so the unit does not
    // stay in its loading state.
    EXPECT_FALSE(unit.IsLoading());
    // A bridge that throws counts as a no-fill and lowers the next floor by one step.
    EXPECT_EQ(provider.InterstitialCpmRangeAdjustmentSteps, -1);
    bool completed = false;
    // Shown directly on the provider, although nothing was loaded, to reach the throwing show
    // call. The callback has to run all the same.
    provider.ShowInterstitial("pb-int", [&completed] { completed = true; });
    EXPECT_TRUE(completed);
    const std::string text = "bridge class not found: com.solvendar.googleadprovider.GoogleInterstitialAdProvider";
    // The bridge's own text arrives unchanged in the error info, for the load as well as for the
    // show.
    EXPECT_EQ(failures, (std::vector<std::string>{"load " + text, "show " + text}));

    postBidBridge->scripts["rv"].show = PostBidBridgeStandIn::Script::Show::Throw;
    std::optional<bool> earned;
    provider.ShowRewardedVideo("rv", [&earned](bool e) { earned = e; });
    // A throwing rewarded show still answers, with no reward. An empty optional here would mean
    // that the caller was left waiting.
    EXPECT_EQ(earned, std::optional<bool>(false));
}

TEST_F(PostBidProvider, TheCallbacksObjectOutlivesSceneLoads) {
    Start(PostBidRange);
    ASSERT_TRUE(runtime.Scenes().PersistentScene().IsValid());
    int loaded = 0;
    auto count = provider.InterstitialAdLoaded.Connect([&loaded](const AdInfo&) { ++loaded; });
    // The native side reaches the callbacks object by its name and method name, so both strings
    // have to match what Init sets up. The message is delivered with the next step.
    Engine::NativeMessages::Send("SolvendarGoogleAdProviderCallbacks", "MessageFromNative", PostBidMessage("OnInterstitialLoadedEvent"));
    driver.Step();
    EXPECT_EQ(loaded, 1);
}

} // namespace
} // namespace SolVendar::Ads
