/*
 * Stages the lobby button for tests and reads back what a player would see of it. The constructor
 * binds the services and registers the host scene, but the button and its header views exist once
 * EnterLobby has loaded that scene and its builder has run. A test therefore sets the record and
 * the configuration first, enters the lobby, moves on with Frames or Later, and then compares Look
 * and Sent with plain strings. Time stands still between frames unless Later moves the clock,
 * which keeps countdown texts exact.
 */
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Time/DateTime.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/DailyRewards/LobbyButton/DailyRewardsLobbyButton.h"
#include "game/Sources/Runtime/Configuration/Features/DailyRewardsConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/game/Sources/Runtime/Activities/DailyRewards/DailyRewardsWorldParts.h"
#include "tests/game/Sources/Runtime/Activities/Shared/SceneWorldParts.h"
#include "tests/game/Sources/Runtime/System/Analytics/RecordingAnalyticsOutlets.h"
#include "tests/game/Sources/Runtime/System/Analytics/TypedAnalyticsCommandsFixture.h"

namespace Client::Runtime::Testing {

namespace LobbyButton {

using DailyRewardsParts::ScriptedProvider;

} // namespace LobbyButton

// The lobby's daily-rewards button as its builder makes it, on a canvas of a scene of its own
// with stand-ins of the header's coins and lives views, over an application context holding
// the profile, the scripted ladder (a free item and five video items), the analytics senders
// over recording outlets and the asset-scene loader (an empty "DailyRewardsPopup" to open).
// 10 March 2026 12:00 UTC.
struct LobbyButtonWorld : Engine::Testing::EngineTest {
    static constexpr const char* HostScene = "DailyRewardsButtonHost";
    Engine::SceneManager& scenes = runtime.Scenes();
    Engine::Scene host = scenes.CreateScene("Services");
    // Declared before the provider, which is constructed from it; members are initialized in the
    // order of their declaration.
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("Player 1");
    std::shared_ptr<LobbyButton::ScriptedProvider> provider = std::make_shared<LobbyButton::ScriptedProvider>(profile, dataFolder.path);
    Analytics::Testing::RecordingAnalyticsOutlets outlets;
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> loader;
    const Engine::DateTime now{2026, 3, 10, 12, 0, 0, Engine::DateTimeKind::Utc};

    // Filled in by the host scene's builder, as are the two pointers below. They are null or empty
    // before EnterLobby, and a further load of the scene replaces them, so a pointer copied from
    // an earlier load must not be used after it.
    DailyRewardsLobbyButton::Parts button;
    Engine::GameObject* coins = nullptr;
    Engine::GameObject* lives = nullptr;

    LobbyButtonWorld() {
        namespace Assets = BehaviorTree::Engine::Assets;
        // Noon is the base of the expected countdowns: a reset at 13:00 reads "01:00:00" and one
        // at 18:00 "06:00:00".
        clock->SetUtcNow(now);
        profile->SetDailyRewards(std::make_shared<DailyRewardsData>());
        SetRow(5);
        scenes.SetActiveScene(host);
        loader = InstallSceneLoading(runtime).loader;

        auto& app = runtime.ApplicationContext();
        app.BindInstance<PlayerProfile>(profile);
        app.BindInstance<DailyRewardsConfigurationProvider>(provider);
        // One sender serves both bindings, so whatever either of them sends ends up in the same
        // recording outlets, where Sent reads it.
        auto sender = std::make_shared<Analytics::SendGenericAnalyticsEventCommand>(outlets.Outlets());
        app.BindInstance<Analytics::SendGenericAnalyticsEventCommand>(sender);
        app.BindInstance<Analytics::SendScreenInteractionAnalyticsEventCommand>(
            std::make_shared<Analytics::SendScreenInteractionAnalyticsEventCommand>(sender, std::make_shared<GameModeState>()));

        Assets::GameSceneTable table;
        // One bare object is enough here: the tests look at whether the popup's scene is loaded,
        // not at what is in it.
        table.SetBuilder(OpenDailyRewardsTree::Scene, [](Engine::SceneBuildContext& context) { context.CreateGameObject("Popup"); });
        table.RegisterInto(scenes);
        // Runs at each load of the host scene, not here. It captures the fixture, writes the
        // button and the view pointers into it, and makes a new canvas, so a test may unload the
        // scene and enter the lobby again with another record.
        scenes.Registry().Register(HostScene, [this](Engine::SceneBuildContext&) {
            Engine::GameObject& canvas = Look::Canvas("LobbyFeaturesCanvas", nullptr, 5);
            button = DailyRewardsLobbyButton::Build("DailyRewardsPopupButton", canvas.GetTransform(), {0.1f, 0.34f}, {190, 110});
            coins = &Engine::GameObject::Create("Coins", &canvas.GetTransform());
            lives = &Engine::GameObject::Create("Lives", &canvas.GetTransform());
            // The views are created by this builder and not by the button's, so the opener has to
            // be given them by hand before it can hide them.
            button.opener->m_coinsView = Engine::Ref<Engine::GameObject>(coins);
            button.opener->m_livesView = Engine::Ref<Engine::GameObject>(lives);
        });
        Frames(1); // the services start
    }

    // Looks the record up afresh, so it follows a replacement made with SetDailyRewards. A
    // reference kept from before such a call still means the old record.
    DailyRewardsData& Record() { return *profile->DailyRewards(); }
    // One free item (id 0) and video items 1 to `videoItems`; none with -1.
    void SetRow(int videoItems) {
        // A null configuration stands for "none active", unlike 0, which still gives a row with
        // the free item alone.
        if (videoItems < 0) {
            provider->configuration = nullptr;
            return;
        }
        // Builds a new configuration instead of editing the one handed out before. SetRow(2) gives
        // the ids 0, 1 and 2 with the values 20, 10 and 20.
        auto configuration = std::make_shared<DailyRewardsConfiguration>();
        configuration->FreeTimeoutSeconds = 3600;
        configuration->RvTimeoutSeconds = 7200;
        configuration->Items.push_back({0, true, DailyRewardType::Coins, std::nullopt, 20});
        for (int id = 1; id <= videoItems; ++id) configuration->Items.push_back({id, false, DailyRewardType::Coins, std::nullopt, 10 * id});
        configuration->Version = 1;
        provider->configuration = configuration;
    }

    // Frames of zero length: work that waits for a frame proceeds, but the clock does not move, so
    // a countdown reads the same after one frame or twenty.
    void Frames(int count) { driver.Step(count, std::chrono::nanoseconds(0)); }
    // `span` passes, then a frame.
    void Later(std::chrono::seconds span) {
        // The clock moves before the frame, so that frame already works with the new time. With a
        // reset at 13:00, 59:30 leaves "00:00:30" and 31 seconds more end the countdown.
        clock->Advance(span);
        Frames(1);
    }
    bool Loaded(const std::string& name) { return scenes.GetSceneByName(name).IsLoaded(); }
    // Returns void because ASSERT_TRUE needs it. A failed load leaves this method alone, and the
    // calling test runs on with the failure recorded.
    void EnterLobby() {
        auto load = scenes.LoadSceneAsync(HostScene, Engine::LoadSceneMode::Additive);
        // Ten frames at most, so a load that never finishes fails the assertion below instead of
        // hanging the test. A null load skips the loop and fails there too.
        for (int i = 0; i < 10 && load && !load->IsDone(); ++i) Frames(1);
        ASSERT_TRUE(load && load->IsDone());
        // Lets the loaded button start and draw itself before the test reads it.
        Frames(2);
    }

    // Searches below the button, not the button itself, and throws when the name is absent, so a
    // renamed object stops the test with its name in the message.
    Engine::GameObject& Named(const std::string& name) {
        Engine::GameObject* found = Find(button.button->GetTransform(), name);
        if (!found) throw std::runtime_error("no " + name);
        return *found;
    }
    // Depth first: a child is compared before its own children, and those before its next sibling,
    // so the first match in that order wins when names repeat. Inactive objects are found as well,
    // which Shown depends on.
    static Engine::GameObject* Find(Engine::Transform& at, const std::string& name) {
        for (int i = 0; i < at.ChildCount(); ++i) {
            Engine::Transform& child = at.GetChild(i);
            if (child.GetGameObject().Name() == name) return &child.GetGameObject();
            if (Engine::GameObject* below = Find(child, name)) return below;
        }
        return nullptr;
    }
    // Whether the object and its parents up to the button are active.
    bool Shown(const std::string& name) {
        // ActiveSelf tells an object's own flag and nothing of its parents, hence the climb. The
        // button's own flag is tested before the loop stops there; the canvas above it has no say.
        for (Engine::Transform* at = &Named(name).GetTransform(); at; at = at->Parent()) {
            if (!at->GetGameObject().ActiveSelf()) return false;
            if (&at->GetGameObject() == button.button) break;
        }
        return true;
    }
    // The look: "claim", or the countdown shown; with the badge's count, or "-" without a badge.
    std::string Look() {
        // The countdown counts as shown with both its icon and its text. When countdown and claim
        // are both shown, or neither is, the result is "mixed", which matches no expected look and
        // so fails the comparison.
        const bool timer = Shown(DailyRewardsLobbyButton::TimerIconObject) && Shown(DailyRewardsLobbyButton::TimerTextObject);
        const bool claim = Shown(DailyRewardsLobbyButton::ClaimObject);
        std::string look = timer && !claim   ? Named(DailyRewardsLobbyButton::TimerTextObject).GetComponent<Engine::TextLabel>()->GetText()
                           : claim && !timer ? std::string("claim")
                                             : std::string("mixed");
        // The badge's text is appended as it stands: a countdown with three open items reads
        // "06:00:00 3", and a hidden badge gives "06:00:00 -".
        look += Shown(DailyRewardsLobbyButton::BadgeObject)
                    ? " " + Named(DailyRewardsLobbyButton::BadgeTextObject).GetComponent<Engine::TextLabel>()->GetText()
                    : std::string(" -");
        return look;
    }

    std::vector<std::string> Sent() const {
        // Platform events in the order they were recorded since the fixture was made; nothing here
        // clears them, so a later check sees the earlier events too.
        std::vector<std::string> described;
        for (const auto& event : outlets.platform) described.push_back(Analytics::Testing::DescribeEvent(event));
        return described;
    }
};

} // namespace Client::Runtime::Testing
