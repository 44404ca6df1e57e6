/*
 * Runs the ad nodes and ad commands against an ad manager whose answers are scripted, with time
 * moved on by stepping the driver. The fixture merges two streams into one list: its scene
 * handlers append loads and unloads, and the calls the ad manager received are copied in after the
 * nodes have executed. Run drives nodes to their end, and the tests then compare that list, the
 * completion flags and the logged messages.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/System/Ads/AdCommands.h"
#include "game/Sources/Runtime/System/Ads/AdsBT.h"
#include "game/Sources/Runtime/System/Ads/ShowAd.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "tests/game/Sources/Runtime/System/SDK/PlatformNodesTest.h"
#include "tests/support/ScriptedAdManager.h"

namespace Client::Runtime::Testing {
namespace {

using BehaviorTree::NodeStatus;
using SolVendar::Ads::AdManager;
using Engine::Testing::ScriptedAdManager;

// The ad manager's stand-in with a plain "AdBreakDispatcher" scene; `trace` records the ad
// calls and the dispatcher's loads and unloads as they happen.
struct AdsTest : PlatformNodesTest {
    Engine::SceneManager& scenes = runtime.Scenes();
    std::shared_ptr<Engine::Testing::ScriptedAdManager> scriptedAds = Engine::Testing::ScriptedAdManager::Install();
    Engine::Testing::ScriptedAdManager& ads = *scriptedAds;
    std::vector<std::string> trace;
    // Index of the first entry in ads.Calls not yet copied to trace. Clearing trace leaves it
    // alone, so calls from an earlier case are not copied again.
    std::size_t seenCalls = 0;
    Engine::Connection loaded, unloaded;

    AdsTest() {
        scenes.Registry().Register(AdsBT::AdBreakDispatcherScene, [](Engine::SceneBuildContext& context) {
            context.CreateGameObject("AdBreaks");
        });
        runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Game"));
        loaded = scenes.SceneLoaded.Connect([this](Engine::Scene scene, Engine::LoadSceneMode) { trace.push_back("+" + scene.Name()); });
        unloaded = scenes.SceneUnloaded.Connect([this](Engine::Scene scene) { trace.push_back("-" + scene.Name()); });
    }

    int OpenDispatchers() const {
        int open = 0;
        for (int i = 0; i < scenes.SceneCount(); ++i) open += scenes.GetSceneAt(i).Name() == AdsBT::AdBreakDispatcherScene;
        return open;
    }
    // Run calls this after executing a frame's nodes, so scene events raised in that frame's step
    // come before the ad calls the nodes then make: the unload stands ahead of
    // "interstitial:level_completion".
    void NoteCalls() {
        for (; seenCalls < ads.Calls.size(); ++seenCalls) trace.push_back(ads.Calls[seenCalls].kind + ":" + ads.Calls[seenCalls].placement);
    }
    // Starts the nodes in one frame and ticks them every 10 ms until all have ended.
    std::vector<NodeStatus> Run(const std::vector<BehaviorTree::NodePtr>& nodes, int maxFrames = 500) {
        std::vector<NodeStatus> statuses(nodes.size(), NodeStatus::Running);
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            nodes[i]->OnStart();
            statuses[i] = nodes[i]->Execute();
        }
        NoteCalls();
        // The default of 500 frames at 10 ms gives the nodes 5 seconds of driver time. A node
        // still going then is returned as Running, which fails the caller's comparison instead of
        // hanging the test.
        for (int frame = 0; frame < maxFrames; ++frame) {
            bool running = false;
            for (NodeStatus status : statuses) running |= status == NodeStatus::Running;
            if (!running) break;
            driver.Step(1, 10ms);
            for (std::size_t i = 0; i < nodes.size(); ++i)
                if (statuses[i] == NodeStatus::Running) statuses[i] = nodes[i]->Execute();
            NoteCalls();
        }
        return statuses;
    }
    void OpenDispatcher() {
        scenes.LoadSceneAsync(AdsBT::AdBreakDispatcherScene, Engine::LoadSceneMode::Additive);
        driver.Step(2, 1ms);
        trace.clear();
    }
};

TEST_F(AdsTest, TheWrappedNodesMoveTheDispatcherAroundTheAdAndHandBackTheFlag) {
    struct Case {
        const char* name;
        bool rewarded;
        std::string placement;
        bool dispatcherOpen;
        ScriptedAdManager::Script script;
        bool completed;
        std::vector<std::string> trace;
        std::vector<std::string> errors;
    };
    // In a script the first value makes the manager refuse the show, the second tells whether the
    // ad is watched to its end, and the third is how long it lasts. The refused case still expects
    // the dispatcher to close and come back around its one call, with completed left false.
    const std::vector<Case> cases{
        {"interstitial, no dispatcher", false, "level_completion", false, {false, true, 100ms}, true,
         {"interstitial:level_completion", "+AdBreakDispatcher"}, {}},
        {"interstitial, dispatcher loaded", false, "level_completion", true, {false, true, 100ms}, true,
         {"-AdBreakDispatcher", "interstitial:level_completion", "+AdBreakDispatcher"}, {}},
        {"refused restart_level", false, "restart_level", true, {true, true, 0ms}, false,
         {"-AdBreakDispatcher", "interstitial:restart_level", "+AdBreakDispatcher"},
         {"ShowInterstitial for placement restart_level failed"}},
        {"rewarded video watched", true, "debug", false, {false, true, 300ms}, true, {"rewarded:debug", "+AdBreakDispatcher"}, {}},
        {"rewarded video closed early", true, "debug", false, {false, false, 300ms}, false,
         {"rewarded:debug", "+AdBreakDispatcher"}, {"ShowRewardedVideo failed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before leaves a dispatcher open, so it is removed first; the loop counts again
        // after each step until none is left.
        while (OpenDispatchers() > 0) {
            scenes.UnloadSceneAsync(AdsBT::AdBreakDispatcherScene);
            driver.Step(1, 1ms);
        }
        if (c.dispatcherOpen) OpenDispatcher();
        trace.clear();
        log->Clear();
        ads.Scripts[c.placement] = c.script;
        const SolVendar::Ads::CustomAnalyticParams custom = std::map<std::string, Engine::Json>{{"type", "revive"}};
        BehaviorTree::ReadOnlyPropertyPtr<bool> completed;
        const BehaviorTree::NodePtr node = c.rewarded ? AdsBT::ShowRewardedVideo(c.placement, BehaviorTree::Out(completed), {}, custom)
                                                      : AdsBT::ShowInterstitial(c.placement, BehaviorTree::Out(completed), {}, custom);
        // The factory hands the flag out through Out while it builds the node, so the pointer must
        // be set, and read false, before the node is started.
        ASSERT_NE(completed, nullptr);
        EXPECT_FALSE(completed->Value());
        // Success is expected even when the ad is refused or closed early, so a tree using the
        // node goes on either way; completed tells whether the ad finished.
        EXPECT_EQ(Run({node}), std::vector<NodeStatus>{NodeStatus::Success});
        EXPECT_EQ(completed->Value(), c.completed);
        EXPECT_EQ(trace, c.trace);
        EXPECT_EQ(Messages(Engine::LogLevel::Error), c.errors);
        EXPECT_EQ(OpenDispatchers(), 1);
        EXPECT_TRUE(scenes.GetSceneByName(AdsBT::AdBreakDispatcherScene).IsLoaded());
        // An interstitial never carries the custom map; a rewarded video does.
        EXPECT_EQ(ads.Calls.back().custom.has_value(), c.rewarded);
    }
}

TEST_F(AdsTest, AdsThatOverlapLeaveOneDispatcher) {
    ads.DefaultScript = {false, true, 200ms};
    BehaviorTree::ReadOnlyPropertyPtr<bool> first, second, third;
    const auto a = AdsBT::ShowInterstitial("level_completion", BehaviorTree::Out(first));
    const auto b = AdsBT::ShowInterstitial("level_completion", BehaviorTree::Out(second));
    EXPECT_NE(first, second); // two nodes of one placement, two flags
    EXPECT_EQ(Run({a, b}), (std::vector<NodeStatus>{NodeStatus::Success, NodeStatus::Success}));
    EXPECT_TRUE(first->Value());
    EXPECT_TRUE(second->Value());
    EXPECT_EQ(OpenDispatchers(), 1);

    // An ad shown while the start-up's load of the dispatcher is still under way.
    while (OpenDispatchers() > 0) {
        scenes.UnloadSceneAsync(AdsBT::AdBreakDispatcherScene);
        driver.Step(1, 1ms);
    }
    // The load is held back five frames and no frame is stepped before the ad, so the node starts
    // while the dispatcher is requested but not there.
    scenes.SetLoadDelayFrames(5);
    scenes.LoadSceneAsync(AdsBT::AdBreakDispatcherScene, Engine::LoadSceneMode::Additive);
    ads.DefaultScript = {true, false, 0ms};
    EXPECT_EQ(Run({AdsBT::ShowRewardedVideo("debug", BehaviorTree::Out(third))}), std::vector<NodeStatus>{NodeStatus::Success});
    // Six frames outlast the five-frame delay, so a load still pending when Run returned can
    // finish and a second dispatcher would be counted.
    driver.Step(6, 1ms);
    EXPECT_EQ(OpenDispatchers(), 1);
}

// A manager whose show requests throw.
struct BrokenAds final : AdManager {
    SolVendar::Ads::AdShowResult ShowInterstitial(const std::string&, const SolVendar::Ads::CustomAnalyticParams&) override {
        throw Engine::InvalidOperationError("no provider");
    }
};

TEST_F(AdsTest, AThrowingAdManagerIsLoggedAndNeverReachesTheCaller) {
    SolVendar::SDK::SetAds(std::make_shared<BrokenAds>());
    // This is the bare node, not the one wrapped by AdsBT: its Failure reaches the caller, where
    // the wrapped node ends in Success.
    ShowInterstitial node("level_completion", std::nullopt);
    node.OnStart();
    EXPECT_EQ(node.Execute(), NodeStatus::Failure);
    // The command has no status to return, so the caught exception comes back as an empty result:
    // not shown, no info, no task to wait on.
    const SolVendar::Ads::AdShowResult result = GetInterstitialAdShowResultCommand().Execute("ad_break");
    EXPECT_FALSE(result.WasShown);
    EXPECT_FALSE(result.Info.has_value());
    EXPECT_FALSE(result.Task);
    EXPECT_EQ(Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{"ShowAd prepare show result failed with exception: no provider",
                                        "GetInterstitialAdShowResultCommand prepare show result failed with exception: no provider"}));
}

TEST_F(AdsTest, ShowAdCommandWaitsForAShownAdAndRefusesAnEmptyResult) {
    Engine::Task<bool> empty = ShowAdCommand().Execute({}, Engine::CancellationToken::None());
    ASSERT_TRUE(empty.IsCompleted());
    EXPECT_FALSE(empty.Result());
    EXPECT_EQ(Messages(Engine::LogLevel::Warning), std::vector<std::string>{"ShowAdCommand ad result is invalid"});
    EXPECT_EQ(Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{"ShowAdCommand: WasShown = False", "ShowAdCommand: AdInfo = null"}));

    log->Clear();
    ads.Scripts["ad_break"] = {false, true, 500ms};
    Engine::Task<bool> shown = ShowAdCommand().Execute(GetInterstitialAdShowResultCommand().Execute("ad_break"), Engine::CancellationToken::None());
    // The ad lasts 500 ms: after 400 ms the task must still be waiting, and after 200 ms more, 600
    // in all, it must be done.
    driver.StepFor(400ms, 10ms);
    EXPECT_FALSE(shown.IsCompleted());
    driver.StepFor(200ms, 10ms);
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_TRUE(shown.Result());
    const auto errors = Messages(Engine::LogLevel::Error);
    // Ends the test if the count differs, before the entries are indexed. The two lines are logged
    // at error level for a shown ad as well.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "ShowAdCommand: WasShown = True");
    EXPECT_EQ(errors[1].rfind("ShowAdCommand: AdInfo = {", 0), 0u);
    EXPECT_NE(errors[1].find("\"ad_break\""), std::string::npos);
}

TEST_F(AdsTest, BannerAndReadiness) {
    EXPECT_EQ(Run({AdsBT::ShowBanner()}), std::vector<NodeStatus>{NodeStatus::Success});
    EXPECT_TRUE(ads.BannerShown());
    EXPECT_EQ(Run({AdsBT::HideBanner()}), std::vector<NodeStatus>{NodeStatus::Success});
    EXPECT_FALSE(ads.BannerShown());
    // Both nodes are built before the flags change and executed again afterwards, so readiness has
    // to be read in Execute, not kept from construction.
    const auto interstitial = AdsBT::InterstitialIsReady();
    const auto rewarded = AdsBT::RewardedVideoIsReady();
    ads.InterstitialReady = false;
    EXPECT_EQ(interstitial->Execute(), NodeStatus::Failure);
    EXPECT_EQ(rewarded->Execute(), NodeStatus::Success);
    // With both flags turned round, a node that looked at the other kind of ad would give the
    // wrong status.
    ads.RewardedVideoReady = false;
    ads.InterstitialReady = true;
    EXPECT_EQ(interstitial->Execute(), NodeStatus::Success);
    EXPECT_EQ(rewarded->Execute(), NodeStatus::Failure);
}

} // namespace
} // namespace Client::Runtime::Testing
