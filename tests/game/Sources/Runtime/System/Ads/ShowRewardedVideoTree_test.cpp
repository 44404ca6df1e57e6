/*
 * Plays the whole rewarded-video flow, from the connectivity check through the loading popup to
 * the ad, and checks what it leaves behind. The fixture counts the popup's openings through a
 * scene handler, and Run uses that count to decide when to press the next button. Find also wires
 * the popup's trees to the retry state and loader that the flow uses, which is how a press gets
 * back to the flow. The last test presses the same buttons with no flow running.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Net/WebClient.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/Button.h"
#include "game/Sources/Runtime/System/Ads/AdLoadingScene.h"
#include "game/Sources/Runtime/System/Ads/AdLoadingWindowTrees.h"
#include "game/Sources/Runtime/System/Ads/AdsBT.h"
#include "game/Sources/Runtime/System/Ads/ShowRewardedVideoTree.h"
#include "game/Sources/Runtime/System/Connection/CheckInternetConnectionCommand.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "tests/game/Sources/Runtime/System/Ads/EngineSceneCommands.h"
#include "tests/game/Sources/Runtime/System/SDK/PlatformNodesTest.h"
#include "tools/fakes/harness/FakeServer.h"
#include "tests/support/ScriptedAdManager.h"

namespace Client::Runtime::Testing {
namespace {

using BehaviorTree::NodeStatus;
using SolVendar::Ads::AdManager;
using Engine::Testing::ScriptedAdManager;
namespace Assets = BehaviorTree::Engine::Assets;

Fakes::Answer Closing(Fakes::Answer answer) {
    // Asks for the connection to be dropped after this answer, so the next check opens a new one
    // instead of reusing a kept-alive connection.
    answer.headers.emplace_back("Connection", "close");
    return answer;
}

// The flow with the real connectivity check against a loopback site, the ad manager's
// stand-in and the real "AdLoading" popup, whose buttons the test presses each time it opens.
struct RewardedVideoFlowTest : PlatformNodesTest {
    Engine::SceneManager& scenes = runtime.Scenes();
    std::shared_ptr<Engine::Testing::ScriptedAdManager> scriptedAds = Engine::Testing::ScriptedAdManager::Install();
    Engine::Testing::ScriptedAdManager& ads = *scriptedAds;
    Fakes::FakeServer site;
    std::shared_ptr<RetryAdLoadingState> retry = std::make_shared<RetryAdLoadingState>();
    std::shared_ptr<ConnectionLostState> lost = std::make_shared<ConnectionLostState>();
    std::shared_ptr<Assets::AssetSceneLoader> loader = EngineSceneLoader(scenes);
    int openings = 0;
    Engine::Connection counting;

    // A press on the popup: the button, and whether the ad becomes ready just before it.
    struct Press {
        const char* button; // "RetryButton" or "CloseButton"
        bool readyBefore = false;
    };

    RewardedVideoFlowTest() {
        site.Start();
        // The checked address is static and outlives the fixture, so the destructor puts the
        // default back for the tests that run later in this process.
        CheckInternetConnectionCommand::CheckedUrl = site.Url("/");
        scenes.Registry().Register(AdsBT::AdBreakDispatcherScene, [](Engine::SceneBuildContext& context) {
            context.CreateGameObject("AdBreaks");
        });
        scenes.Registry().Register(ShowRewardedVideoTree::AdLoadingScene, AdLoadingScene::Build);
        scenes.SetActiveScene(scenes.CreateScene("Game"));
        counting = scenes.SceneLoaded.Connect([this](Engine::Scene scene, Engine::LoadSceneMode) {
            if (scene.Name() == ShowRewardedVideoTree::AdLoadingScene) ++openings;
        });
    }
    ~RewardedVideoFlowTest() override { CheckInternetConnectionCommand::CheckedUrl = CheckInternetConnectionCommand::DefaultCheckedUrl; }

    Engine::Ref<Engine::GameObject> Find(const std::string& name) {
        const Engine::Scene popup = scenes.GetSceneByName(ShowRewardedVideoTree::AdLoadingScene);
        // Comes back empty while the popup is absent or still loading, as it does when no tree has
        // that name, so callers must test the result.
        if (!popup.IsValid() || !popup.IsLoaded()) return {};
        for (const Engine::Ref<Engine::GameObject>& root : popup.GetRootGameObjects())
            for (const Engine::Ref<AdLoadingWindowTree>& tree : root->GetComponentsInChildren<AdLoadingWindowTree>(true))
                if (tree->GetGameObject().Name() == name) {
                    // The popup is built anew at each opening, so its tree needs these set each
                    // time before the press. They must be the very objects the flow holds, or it
                    // would not see the answer.
                    tree->m_retryAdLoadingState = retry;
                    tree->m_assetSceneLoader = loader;
                    return Engine::Ref<Engine::GameObject>(&tree->GetGameObject());
                }
        return {};
    }

    // The button on `object` submitted, as a key press on it would (only an active, interactable
    // button answers).
    static void Submit(Engine::GameObject& object) {
        Engine::BaseEventData data;
        object.GetComponent<Engine::Button>()->OnSubmit(data);
    }

    // Runs the flow to its end, pressing the popup's buttons in turn at each opening.
    NodeStatus Run(ShowRewardedVideoTree& tree, ShowRewardedVideoInput input, std::vector<Press> presses, bool interstitial) {
        const BehaviorTree::NodePtr node = tree.Execute(std::move(input));
        node->OnStart();
        NodeStatus status = node->Execute();
        int pressed = 0;
        Engine::WebClient& web = runtime.Local<Engine::WebClient>();
        for (int frame = 0; frame < 2000 && status == NodeStatus::Running; ++frame) {
            // The check goes over a real loopback connection, so each frame also waits on the web
            // client for 1 ms besides moving the driver's clock by 10 ms.
            web.Wait(1ms);
            driver.Step(1, 10ms);
            status = node->Execute();
            // Allows one press per opening. After the first press both counts are 1 and nothing
            // more is pressed until the popup opens again and openings becomes 2; "retry twice,
            // then close" therefore needs three openings.
            if (openings > pressed && pressed < static_cast<int>(presses.size())) {
                const Engine::Ref<Engine::GameObject> button = Find(presses[pressed].button);
                // The button may not be found yet; pressed stays as it is, so the same press is
                // tried again in the next frame.
                if (!button) continue;
                // Set before the press, so that the ad is already ready when the flow learns the
                // popup was closed.
                if (presses[pressed].readyBefore) (interstitial ? ads.InterstitialReady : ads.RewardedVideoReady) = true;
                Submit(*button);
                ++pressed;
            }
        }
        // Catches a flow that ended, or ran out of its 2000 frames, before it opened the popup
        // often enough.
        EXPECT_EQ(pressed, static_cast<int>(presses.size())) << "presses left unpressed";
        return status;
    }
};

TEST_F(RewardedVideoFlowTest, EveryRunSucceedsAndTheFlagSaysWhetherTheAdFinished) {
    struct Case {
        const char* name;
        bool online;
        std::optional<std::string> placement;
        bool rewardedReady, interstitialReady;
        ScriptedAdManager::Script script;
        std::vector<Press> presses;
        bool completed;
        int openings;
        std::vector<std::string> calls;
        std::vector<std::string> errors;
    };
    // The placement picks the kind of ad: none or an empty one means the rewarded video "debug",
    // any other an interstitial of that name. Readiness of the other kind does not help, so
    // "dc_level_retry" with only a rewarded video ready opens the popup and makes no call. An ad
    // that became ready while the popup was open is shown even if the popup was closed with
    // "CloseButton".
    const std::vector<Case> cases{
        {"offline", false, std::nullopt, true, true, {}, {}, false, 0, {}, {}},
        {"ready at once and finished", true, std::nullopt, true, false, {false, true, 50ms}, {}, true, 0, {"rewarded:debug"}, {}},
        {"closed early", true, std::nullopt, true, true, {false, false, 50ms}, {}, false, 0, {"rewarded:debug"},
         {"ShowRewardedVideo failed"}},
        {"refused", true, std::nullopt, true, true, {true, true, 0ms}, {}, false, 0, {"rewarded:debug"}, {"ShowRewardedVideo failed"}},
        {"not ready, retry twice, then close", true, std::nullopt, false, true, {},
         {{"RetryButton"}, {"RetryButton"}, {"CloseButton"}}, false, 3, {}, {}},
        {"ready while open, then close", true, std::nullopt, false, false, {false, true, 50ms}, {{"CloseButton", true}}, true, 1,
         {"rewarded:debug"}, {}},
        {"ready while open, then retry", true, std::nullopt, false, false, {false, true, 50ms}, {{"RetryButton", true}}, true, 1,
         {"rewarded:debug"}, {}},
        {"an interstitial placement", true, std::string("dc_level_retry"), false, true, {false, true, 50ms}, {}, true, 0,
         {"interstitial:dc_level_retry"}, {}},
        {"the interstitial not ready, a rewarded video is", true, std::string("dc_level_retry"), true, false, {}, {{"CloseButton"}},
         false, 1, {}, {}},
        {"an empty placement shows a ready rewarded video", true, std::string(""), true, false, {false, true, 50ms}, {}, true, 0,
         {"rewarded:debug"}, {}},
        {"an empty placement waits for a rewarded video", true, std::string(""), false, true, {}, {{"CloseButton"}}, false, 1, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Offline is played by an answer of 500 where online gives 204; the site itself keeps
        // running and is reached in both cases.
        site.Default("HEAD", "/", Closing(Fakes::Answer::Reply(c.online ? 204 : 500, "")));
        ads.RewardedVideoReady = c.rewardedReady;
        ads.InterstitialReady = c.interstitialReady;
        ads.DefaultScript = c.script;
        // Scripts for single placements are removed so that the default script answers whichever
        // placement the flow asks for.
        ads.Scripts.clear();
        ads.Calls.clear();
        log->Clear();
        lost->SetValue(false);
        openings = 0;
        Engine::GameObject& object = Engine::GameObject::Create("RewardedVideo");
        auto& tree = object.AddComponent<ShowRewardedVideoTree>();
        tree.m_checkInternetConnectionCommand = std::make_shared<CheckInternetConnectionCommand>();
        tree.m_connectionLostState = lost;
        tree.m_retryAdLoadingState = retry;
        tree.m_assetSceneLoader = loader;
        // Starts as the opposite of what is expected, so the flow has to write the flag in every
        // case: where false is expected, as when offline, it begins as true.
        auto completed = std::make_shared<BehaviorTree::StateProperty<bool>>(!c.completed);
        const bool interstitial = c.placement && !c.placement->empty();
        EXPECT_EQ(Run(tree, {completed, "revive", c.placement}, c.presses, interstitial), NodeStatus::Success);
        EXPECT_EQ(completed->Value(), c.completed);
        EXPECT_EQ(lost->Value(), !c.online);
        EXPECT_EQ(openings, c.openings);
        std::vector<std::string> calls;
        for (const auto& call : ads.Calls) calls.push_back(call.kind + ":" + call.placement);
        EXPECT_EQ(calls, c.calls);
        // The "revive" given as input must arrive under "type" in the custom map, which is checked
        // for rewarded videos only.
        if (!calls.empty() && !interstitial) {
            ASSERT_TRUE(ads.Calls.front().custom.has_value());
            EXPECT_EQ(ads.Calls.front().custom->at("type"), "revive");
        }
        EXPECT_EQ(Messages(Engine::LogLevel::Error), c.errors);
        // The popup's unload is only queued by the press, so a few frames pass before the scene is
        // looked up.
        driver.Step(3, 10ms);
        EXPECT_FALSE(scenes.GetSceneByName(ShowRewardedVideoTree::AdLoadingScene).IsValid()) << "the popup was left open";
        Engine::GameObject::Destroy(&object);
    }
}

// The popup's two trees: each switches the raycaster off, writes how the popup was closed and
// queues the unload of "AdLoading".
TEST_F(RewardedVideoFlowTest, ThePopupsButtonsTellHowItWasClosed) {
    for (const char* name : {"RetryButton", "CloseButton"}) {
        SCOPED_TRACE(name);
        scenes.LoadSceneAsync(ShowRewardedVideoTree::AdLoadingScene, Engine::LoadSceneMode::Additive);
        driver.Step(2, 10ms);
        const Engine::Ref<Engine::GameObject> button = Find(name);
        ASSERT_TRUE(button);
        auto tree = button->GetComponent<AdLoadingWindowTree>();
        ASSERT_TRUE(tree->m_sceneRaycaster);
        ASSERT_TRUE(tree->m_sceneRaycaster->Enabled());
        // Starts as the opposite of what the button should write, so a press that did nothing
        // would fail the check below: false for "RetryButton", true for "CloseButton".
        retry->SetValue(std::string(name) != "RetryButton");
        Submit(*button);
        driver.Step(3, 10ms);
        EXPECT_EQ(retry->Value(), std::string(name) == "RetryButton");
        EXPECT_FALSE(scenes.GetSceneByName(ShowRewardedVideoTree::AdLoadingScene).IsValid());
    }
}

} // namespace
} // namespace Client::Runtime::Testing
