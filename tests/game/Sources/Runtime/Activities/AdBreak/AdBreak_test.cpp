/*
 * Drives the ad break from the player's absence to the reward, with a fake clock and scripted ads
 * instead of real ones. The fixture binds its own profile, configuration and analytics sender into
 * the application, so a test changes an input directly and reads the result from the same object.
 * Dispatcher tests open the dispatcher scene, report a pause and a return, and count popup loads
 * in a trace of scene events. The popup test loads the popup scene by itself and follows it frame
 * by frame until it unloads.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/AdBreak/AdBreakBehaviorTree.h"
#include "game/Sources/Runtime/Activities/AdBreak/AdBreakDispatcherTree.h"
#include "game/Sources/Runtime/Activities/AdBreak/AdBreakScenes.h"
#include "game/Sources/Runtime/Activities/AdBreak/AdBreakSecondsState.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyCounterViewStateContainer.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Ads/AdsBT.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "tests/game/Sources/Runtime/System/Ads/EngineSceneCommands.h"
#include "tests/game/Sources/Runtime/System/SDK/PlatformNodesTest.h"
#include "tests/support/ScriptedAdManager.h"

namespace Client::Runtime::Testing {
namespace {

using SolVendar::Ads::AdManager;
using Engine::Testing::ScriptedAdManager;

// The analytics sends, by event name.
struct RecordingSender final : Analytics::SendGenericAnalyticsEventCommand {
    // Kept across the cases of a test, so a case that counts events has to clear the list first.
    std::vector<std::string> events;
    void Execute(Analytics::AnalyticsEventData data) override { events.push_back(data.EventName()); }
};

// The fixture's provider calls Json() whenever it reads its configuration, so the field values at
// that moment are the ones that count.
struct AdBreakConfigurationJson {
    bool enabled = true;
    int timeout = 240;
    int reward = 25;
    int waitMs = 500;
    Engine::Json Json() const {
        return {{"IsEnabled", enabled}, {"InactivityTimeoutSeconds", timeout}, {"RewardCoinsAmount", reward}, {"TimeoutBeforeAdMs", waitMs}};
    }
};

// The two ad-break scenes over the application's services, the ad manager's stand-in and the
// pause and focus reports of the window back end.
struct AdBreakTest : PlatformNodesTest {
    Engine::SceneManager& scenes = runtime.Scenes();
    std::shared_ptr<Engine::Testing::ScriptedAdManager> scriptedAds = Engine::Testing::ScriptedAdManager::Install();
    // Refers into scriptedAds and must stay declared after it, because members are initialised in
    // the order of their declaration.
    Engine::Testing::ScriptedAdManager& ads = *scriptedAds;
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("player");
    std::shared_ptr<AdBreakSceneLoadingBlocked> blocked = std::make_shared<AdBreakSceneLoadingBlocked>();
    std::shared_ptr<SoftCurrencyCounterViewStateContainer> counters = std::make_shared<SoftCurrencyCounterViewStateContainer>();
    std::shared_ptr<RecordingSender> sender = std::make_shared<RecordingSender>();
    AdBreakConfigurationJson configuration;
    std::vector<std::string> trace;
    // The connected handlers append to trace. Declared after it, these two are destroyed before
    // it.
    Engine::Connection loaded, unloaded;

    struct Bindings final : Engine::IInstaller {
        // Must be set before the installer runs, since each binding below reads through it.
        AdBreakTest* test = nullptr;
        void InstallBindings(Engine::DiContainer& container) override {
            container.Bind<PlayerProfile>().FromInstance(test->profile);
            container.Bind<AdBreakSceneLoadingBlocked>().FromInstance(test->blocked);
            container.Bind<SoftCurrencyCounterViewStateContainer>().FromInstance(test->counters);
            container.Bind<Analytics::SendGenericAnalyticsEventCommand>().FromInstance(
                std::static_pointer_cast<Analytics::SendGenericAnalyticsEventCommand>(test->sender));
            container.Bind<BehaviorTree::Engine::Assets::AssetSceneLoader>().FromInstance(EngineSceneLoader(test->runtime.Scenes()));
            // Copies the fixture pointer instead of capturing `this`: the installer is a local of
            // the fixture's constructor and is gone by the time a later resolve calls this
            // function.
            container.Bind<AdBreakConfigurationProvider>().FromMethod([test = test](Engine::DiContainer&) {
                return std::make_shared<AdBreakConfigurationProvider>(nullptr, [test](std::string_view) { return test->configuration.Json(); });
            });
        }
    };

    AdBreakTest() {
        Bindings bindings;
        bindings.test = this;
        runtime.InstallApplication(bindings);
        scenes.Registry().Register(AdBreakScenes::Dispatcher, AdBreakScenes::BuildDispatcher);
        scenes.Registry().Register(AdBreakDispatcherTree::PopupScene, AdBreakScenes::BuildPopup);
        scenes.SetActiveScene(scenes.CreateScene("Game"));
        Engine::GameObject::Create("AppLifecycleHelper").AddComponent<AppLifecycleHelper>(); // the focus hub's source
        loaded = scenes.SceneLoaded.Connect([this](Engine::Scene scene, Engine::LoadSceneMode) { trace.push_back("+" + scene.Name()); });
        unloaded = scenes.SceneUnloaded.Connect([this](Engine::Scene scene) { trace.push_back("-" + scene.Name()); });
        ads.InterstitialReady = true;
        ads.Scripts.clear();
        ads.Calls.clear();
        clock->SetUtcNow(Engine::DateTime(2026, 3, 2, 10, 0, 0, Engine::DateTimeKind::Utc));
        // The starting balance for the reward sums: 100 plus the configured 25 gives the 125
        // expected after a finished ad.
        profile->SetSoftCurrency(100);
    }

    // Clears the trace once the scene is up, so later counts leave out the dispatcher's own
    // loading.
    void OpenDispatcher() {
        scenes.LoadSceneAsync(AdBreakScenes::Dispatcher, Engine::LoadSceneMode::Additive);
        driver.Step(2, 10ms);
        trace.clear();
    }
    // Looks the state up anew at each call, because the dispatcher can be unloaded and loaded
    // again within a test. It searches only the root objects and returns an empty handle when none
    // has the state, so the dispatcher must be open before a caller reads through the result.
    Engine::Ref<AdBreakSecondsState> Seconds() {
        const Engine::Scene scene = scenes.GetSceneByName(AdBreakScenes::Dispatcher);
        for (const Engine::Ref<Engine::GameObject>& root : scene.GetRootGameObjects())
            if (auto state = root->GetComponent<AdBreakSecondsState>()) return Engine::Ref<AdBreakSecondsState>(state.Get());
        return {};
    }
    // The window minimised at 10:00:00 (pause, then focus lost) and restored `seconds` later
    // (the pause ends, then the focus returns), a frame after each report.
    void Away(int seconds) {
        runtime.App().NotifyPause(true);
        driver.Step(1, 10ms);
        runtime.App().NotifyFocus(false);
        driver.Step(1, 10ms);
        // The absence is one jump of the clock between the two halves, so 300 seconds cost no
        // extra frames.
        clock->SetUtcNow(clock->UtcNow().AddSeconds(seconds));
        runtime.App().NotifyPause(false);
        driver.Step(1, 10ms);
        runtime.App().NotifyFocus(true);
        driver.Step(1, 10ms);
    }
    // Counts loads since the trace was last cleared; a popup that has closed again still counts.
    int Opened(const std::string& scene) const { return static_cast<int>(std::count(trace.begin(), trace.end(), "+" + scene)); }
};

TEST_F(AdBreakTest, AnAbsenceOverTheTimeoutOpensTheAdBreakUnlessACheckSaysNo) {
    struct Case {
        const char* name;
        int away;
        bool interstitialReady, noAds, enabled, blocked;
        int opened;
    };
    // Each row that expects 0 differs from the first in one condition only, so a failure points at
    // the check concerned. The 200 s row stays under the configured 240 s, while the others are
    // away for 300 s.
    const std::vector<Case> cases{
        {"10:00:00 to 10:05:00 over 240 s", 300, true, false, true, false, 1},
        {"an ad-free period", 300, true, true, true, false, 0},
        {"no interstitial", 300, false, false, true, false, 0},
        {"disabled", 300, true, false, false, false, 0},
        {"200 s", 200, true, false, true, false, 0},
        {"blocked", 300, true, false, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        configuration.enabled = c.enabled;
        ads.InterstitialReady = c.interstitialReady;
        ads.DefaultScript = {true, false, 0ms}; // any ad break refused: the popup closes at once
        // The profile lives through all the cases, so the negative value has to end the ad-free
        // period that an earlier case began.
        profile->UpdateNoAds(c.noAds ? 3 : -3);
        blocked->SetValue(c.blocked);
        OpenDispatcher();
        Away(c.away);
        // The tolerance covers the frames Away steps besides the jump: four of 10 ms, 0.04 s at
        // most.
        EXPECT_NEAR(Seconds()->Value(), c.away, 0.1) << "the absence measured from the pause to the return";
        driver.Step(5, 10ms);
        EXPECT_EQ(Opened(AdBreakDispatcherTree::PopupScene), c.opened);
        // Unloading gives the next case a new dispatcher that has seen no earlier pause.
        scenes.UnloadSceneAsync(AdBreakScenes::Dispatcher);
        driver.Step(5, 10ms);
    }
    EXPECT_TRUE(Messages(Engine::LogLevel::Error).empty());
}

TEST_F(AdBreakTest, ThePopupPaysAFinishedAdOnceAndClosesAfterTheCoinsEffect) {
    struct Case {
        const char* name;
        ScriptedAdManager::Script script;
        int coins;
        int transactions;
        std::vector<std::string> errors;
    };
    // The refused script is also marked as completed, yet no coins are expected: a refusal
    // outweighs it.
    const std::vector<Case> cases{
        {"refused", {true, true, 0ms}, 100, 0, {}},
        {"finished", {false, true, 1000ms}, 125, 1, {}},
        {"not finished", {false, false, 1000ms}, 100, 0, {"Interstitial ad_break was not shown"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each case, or the 125 coins of the finished ad would carry over into the one
        // that follows.
        profile->SetSoftCurrency(100);
        sender->events.clear();
        ads.Scripts["ad_break"] = c.script;
        log->Clear();
        trace.clear();
        // Loaded without the dispatcher, so no absence has to be played first.
        scenes.LoadSceneAsync(AdBreakDispatcherTree::PopupScene, Engine::LoadSceneMode::Additive);
        int frames = 0;
        bool uiShown = false;
        // Steps one frame at a time because the content may be visible for only part of the run;
        // uiShown stays true once it was seen. The limit of 500 frames is 5 s of virtual time,
        // well over the 1.8 s the finished ad needs.
        while (frames < 500 && std::count(trace.begin(), trace.end(), std::string("-") + AdBreakDispatcherTree::PopupScene) == 0) {
            driver.Step(1, 10ms);
            ++frames;
            // Fetched again in each round, since the step just made may have unloaded the scene.
            const Engine::Scene popup = scenes.GetSceneByName(AdBreakDispatcherTree::PopupScene);
            if (popup.IsValid())
                for (const Engine::Ref<Engine::GameObject>& root : popup.GetRootGameObjects())
                    if (auto tree = root->GetComponentInChildren<AdBreakBehaviorTree>(true))
                        uiShown |= tree->m_ui && tree->m_ui->ActiveInHierarchy();
        }
        ASSERT_LT(frames, 500) << "the popup never closed";
        EXPECT_EQ(profile->SoftCurrency(), c.coins);
        EXPECT_EQ(static_cast<int>(std::count(sender->events.begin(), sender->events.end(), "Currency_Transaction")), c.transactions);
        EXPECT_EQ(uiShown, !c.script.refuse) << "a refused ad shows no content";
        if (c.script.refuse) {
            EXPECT_LE(frames, 4) << "closed a frame after the refusal";
        }
        if (!c.script.refuse && c.script.completed) {
            // A lower bound only: 1800 ms at 10 ms a frame means at least 180 frames.
            EXPECT_GE(frames * 10, 1000 + 800) << "closed after the ad (shown at once) and the coins effect";
        }
        std::vector<std::string> errors;
        for (const std::string& line : Messages(Engine::LogLevel::Error))
            if (line.rfind("ShowAdCommand: ", 0) != 0) errors.push_back(line); // the command's own report of the ad
        EXPECT_EQ(errors, c.errors);
    }
}

// A second return while the ad break is open loads no second popup (the loader would refuse it)
// and logs nothing.
TEST_F(AdBreakTest, AReturnWhileTheAdBreakIsOpenOpensNoSecond) {
    // The ad is scripted for 60 s while the whole test steps 20 frames of 10 ms, so it is still
    // showing at the second return.
    ads.DefaultScript = {false, true, 60000ms};
    OpenDispatcher();
    Away(300);
    driver.Step(5, 10ms);
    ASSERT_EQ(Opened(AdBreakDispatcherTree::PopupScene), 1);
    Away(300);
    driver.Step(5, 10ms);
    // The trace was not cleared in between, so 1 is the total over both returns.
    EXPECT_EQ(Opened(AdBreakDispatcherTree::PopupScene), 1);
    EXPECT_TRUE(Messages(Engine::LogLevel::Error).empty());
}

// Another ad unloads and reloads the dispatcher: the new one has seen no pause, so the return
// after the ad counts no absence.
TEST_F(AdBreakTest, AnAdElsewhereCountsNoAbsence) {
    OpenDispatcher();
    const Engine::Ref<AdBreakSecondsState> before = Seconds();
    // The same reports as in Away, written out because the other ad has to run between the loss of
    // focus and the return.
    runtime.App().NotifyPause(true);
    driver.Step(1, 10ms);
    runtime.App().NotifyFocus(false);
    driver.Step(1, 10ms);
    ads.Scripts["debug"] = {false, true, 100ms};
    BehaviorTree::ReadOnlyPropertyPtr<bool> watched;
    const BehaviorTree::NodePtr video = AdsBT::ShowRewardedVideo("debug", BehaviorTree::Out(watched));
    // The node belongs to no running tree, so the test starts it and executes it once a frame
    // itself. The limit of 100 frames is 1 s, ten times the scripted 100 ms.
    video->OnStart();
    for (int frame = 0; frame < 100 && video->Execute() == BehaviorTree::NodeStatus::Running; ++frame) driver.Step(1, 10ms);
    // Compares the whole trace, so a popup or a second reload would fail here too.
    EXPECT_EQ(trace, (std::vector<std::string>{"-AdBreakDispatcher", "+AdBreakDispatcher"}));
    EXPECT_FALSE(before) << "the dispatcher was made anew";
    // 600 s is far over the 240 s timeout: had the absence been counted, the popup would have
    // opened.
    clock->SetUtcNow(clock->UtcNow().AddSeconds(600));
    runtime.App().NotifyPause(false);
    driver.Step(1, 10ms);
    runtime.App().NotifyFocus(true);
    driver.Step(5, 10ms);
    EXPECT_DOUBLE_EQ(Seconds()->Value(), 0);
    EXPECT_EQ(Opened(AdBreakDispatcherTree::PopupScene), 0);
}

TEST_F(AdBreakTest, TheShopAsActiveSceneBlocksTheAdBreak) {
    OpenDispatcher();
    // The test never writes the blocked state itself; the value has to follow the active scene
    // while the dispatcher is open.
    scenes.SetActiveScene(scenes.CreateScene("Activity_Shop"));
    driver.Step(2, 10ms);
    EXPECT_TRUE(blocked->Value());
    // Leaving the shop has to lift the block again, without a reload of the dispatcher.
    scenes.SetActiveScene(scenes.CreateScene("Lobby"));
    driver.Step(2, 10ms);
    EXPECT_FALSE(blocked->Value());
}

} // namespace
} // namespace Client::Runtime::Testing
