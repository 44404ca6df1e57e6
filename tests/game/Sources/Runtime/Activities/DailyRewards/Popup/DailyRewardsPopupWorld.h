/*
 * Builds the surroundings the popup needs and gives tests short calls to script, open, inspect and
 * close it. The constructor fixes the clock, installs scene loading, binds the services and
 * registers the scene builder, so a derived test only has to set a ladder and call Open. Loading
 * goes through queued requests, which is why Open and Close step frames until the state has
 * changed. Tests share state with the popup through the profile's record, the provider's
 * configuration and the permission, and read results back from scene objects and recorded
 * analytics.
 */
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Time/DateTime.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardItemView.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardTimeoutStates.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardsPopupScene.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyCounterViewStateContainer.h"
#include "game/Sources/Runtime/Configuration/Features/DailyRewardsConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"
#include "packages/platform/SDK/SDK.h"
#include "packages/pushnotifications/Android/DummyRemotePushNotifications.h"
#include "packages/pushnotifications/PushNotifications/DummyTagManager.h"
#include "packages/pushnotifications/PushNotifications/PushNotifications.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/game/Sources/Runtime/Activities/DailyRewards/DailyRewardsWorldParts.h"
#include "tests/game/Sources/Runtime/Activities/Shared/SceneWorldParts.h"
#include "tests/game/Sources/Runtime/System/Analytics/RecordingAnalyticsOutlets.h"

namespace Client::Runtime::Testing {

namespace DailyRewardsPopup {

using DailyRewardsParts::Booster;
using DailyRewardsParts::Coins;
using DailyRewardsParts::Life;
using DailyRewardsParts::ScriptedProvider;
using ScriptedPermission = ScriptedPushPermission;

} // namespace DailyRewardsPopup

// The real "DailyRewardsPopup" scene, opened and closed through the asset-scene loader (its
// two queue services on their own instructions in a host scene). The application context
// holds the profile, the scripted ladder provider, the coins counters, the Screen_Interaction
// sender over recording analytics; the push permission is scripted (Authorized). The clock
// stands at 10 March 2026 12:00 UTC.
struct DailyRewardsPopupWorld : Engine::Testing::EngineTest {
    using Provider = DailyRewardsPopup::ScriptedProvider;

    // Members are initialised in the order they are declared: host needs scenes, and provider
    // needs profile, so these lines cannot be freely rearranged.
    Engine::SceneManager& scenes = runtime.Scenes();
    Engine::Scene host = scenes.CreateScene("Services");
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("Player 1");
    std::shared_ptr<Provider> provider = std::make_shared<Provider>(profile, dataFolder.path);
    std::shared_ptr<SoftCurrencyCounterViewStateContainer> counters = std::make_shared<SoftCurrencyCounterViewStateContainer>();
    Analytics::Testing::RecordingAnalyticsOutlets outlets;
    std::shared_ptr<DailyRewardsPopup::ScriptedPermission> permission = std::make_shared<DailyRewardsPopup::ScriptedPermission>();
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> loader;
    // Expected times are computed from this constant. It does not move when a test advances the
    // clock, so after stepping it is still the starting moment.
    const Engine::DateTime now{2026, 3, 10, 12, 0, 0, Engine::DateTimeKind::Utc};

    DailyRewardsPopupWorld() {
        namespace Assets = BehaviorTree::Engine::Assets;
        clock->SetUtcNow(now);
        scenes.SetActiveScene(host);
        loader = InstallSceneLoading(runtime).loader;

        auto& app = runtime.ApplicationContext();
        app.BindInstance<PlayerProfile>(profile);
        app.BindInstance<DailyRewardsConfigurationProvider>(provider);
        app.BindInstance<SoftCurrencyCounterViewStateContainer>(counters);
        // The sender writes into the recording outlets, which is where Interactions later finds
        // the events.
        auto sender = std::make_shared<Analytics::SendGenericAnalyticsEventCommand>(outlets.Outlets());
        app.BindInstance<Analytics::SendScreenInteractionAnalyticsEventCommand>(
            std::make_shared<Analytics::SendScreenInteractionAnalyticsEventCommand>(sender, std::make_shared<GameModeState>()));

        // This is set on the SDK as a whole rather than on this runtime, so the destructor has to
        // take it back or it would reach into the next test.
        SolVendar::SDK::SetPushNotifications(std::make_shared<SolVendar::PushNotifications::PushNotifications>(
            permission, std::make_shared<SolVendar::PushNotifications::DummyRemotePushNotifications>(),
            std::make_shared<SolVendar::PushNotifications::DummyTagManager>(), SolVendar::SDK::PushNotificationsServices()));

        // The builder must be registered before the first Open, because the loader asks for the
        // scene by name.
        Assets::GameSceneTable table;
        table.SetBuilder(DailyRewardsPopupScene::Name, DailyRewardsPopupScene::Build);
        table.RegisterInto(scenes);
        Frames(1); // the services start
    }
    ~DailyRewardsPopupWorld() override { SolVendar::SDK::SetPushNotifications(nullptr); }

    // Gives the live record, not a copy: writing through it while the popup is open is how tests
    // trigger a redraw.
    DailyRewardsData& Record() { return *profile->DailyRewards(); }
    // Timeouts are in seconds, by default one hour for the free item and two for the videos. Each
    // call makes a new configuration instead of editing the previous one. Call it before Open,
    // which reads the ladder while initialising.
    void SetLadder(std::vector<DailyRewardItemConfiguration> items, int freeTimeout = 3600, int rvTimeout = 7200) {
        auto configuration = std::make_shared<DailyRewardsConfiguration>();
        configuration->FreeTimeoutSeconds = freeTimeout;
        configuration->RvTimeoutSeconds = rvTimeout;
        configuration->Items = std::move(items);
        configuration->Version = 1;
        provider->configuration = configuration;
    }
    // One free coins item (id 0) and video items 1 to `videoItems`.
    void SetRow(int videoItems) {
        std::vector<DailyRewardItemConfiguration> items{DailyRewardsPopup::Coins(0, 20, true)};
        // Amounts grow with the id so that views can be told apart: SetRow(3) gives videos worth
        // 10, 20 and 30 coins beside the free 20. With 0 only the free item is left.
        for (int id = 1; id <= videoItems; ++id) items.push_back(DailyRewardsPopup::Coins(id, 10 * id));
        SetLadder(std::move(items));
    }

    // Frames pass with no time added, so queued work proceeds while countdowns stay exact. Use the
    // driver's StepFor when the clock has to move.
    void Frames(int count) { driver.Step(count, std::chrono::nanoseconds(0)); }
    bool IsOpen() { return scenes.GetSceneByName(DailyRewardsPopupScene::Name).IsLoaded(); }
    // Takes the node through one start, execute and end by hand, without a tree. For the loader
    // this only queues the request; the work happens in later frames.
    void Run(const BehaviorTree::NodePtr& request) {
        request->OnStart();
        request->Execute();
        request->OnEnd();
    }
    // Waits up to 20 frames for the scene, then runs two more so that its trees can start and
    // draw. A failed assertion leaves this function only, and the calling test carries on. Close
    // an open popup before calling it again.
    void Open() {
        Run(loader->LoadScene(DailyRewardsPopupScene::Name));
        for (int frame = 0; frame < 20 && !IsOpen(); ++frame) Frames(1);
        ASSERT_TRUE(IsOpen());
        Frames(2);
    }

    // Queues the unload and runs frames until the engine and the loader's table are rid of it.
    void Close() {
        Run(loader->UnloadScene(DailyRewardsPopupScene::Name));
        // The engine and the loader track the scene separately. Waiting for just one of them could
        // let the next Open meet a leftover entry in the other.
        const auto held = loader->IsSceneLoaded(DailyRewardsPopupScene::Name);
        for (int frame = 0; frame < 20 && (IsOpen() || held->Check()); ++frame) Frames(1);
        ASSERT_FALSE(IsOpen());
        ASSERT_FALSE(held->Check());
    }

    // The popup's object of that name (the first, depth first), or none.
    Engine::GameObject* Object(const std::string& name) {
        // Recursion needs the lambda to have a name and a full type, hence std::function. Inactive
        // objects are searched too, so hidden parts can be found and checked. When several item
        // views have a child of the same name, the first one met is returned.
        const std::function<Engine::GameObject*(Engine::GameObject&)> search = [&](Engine::GameObject& at) -> Engine::GameObject* {
            if (at.Name() == name) return &at;
            for (int i = 0; i < at.GetTransform().ChildCount(); ++i)
                if (Engine::GameObject* found = search(at.GetTransform().GetChild(i).GetGameObject())) return found;
            return nullptr;
        };
        for (const auto& root : scenes.GetSceneByName(DailyRewardsPopupScene::Name).GetRootGameObjects())
            if (Engine::GameObject* found = search(root.Value())) return found;
        return nullptr;
    }
    Engine::GameObject& Item(int index) {
        Engine::GameObject* item = Object(DailyRewardsPopupScene::ItemObject + std::to_string(index));
        // Throwing ends the test with a readable message, where a null reference would crash it.
        if (!item) throw std::runtime_error("no item view " + std::to_string(index));
        return *item;
    }
    DailyRewardItemView& View(int index) { return Item(index).GetComponent<DailyRewardItemView>().Value(); }
    // Tests the object's own flag, not its parents', and counts an empty reference as not shown. A
    // negative expectation therefore also passes when the view has no such part.
    static bool Shown(const Engine::Ref<Engine::GameObject>& object) { return object && object->ActiveSelf(); }
    static bool Shown(const Engine::Ref<Engine::Image>& image) { return image && image->GetGameObject().ActiveSelf(); }
    std::string Text(const std::string& object) {
        Engine::GameObject* found = Object(object);
        // The marker keeps a missing object or label distinct from a label whose text is empty.
        return found && found->GetComponent<Engine::TextLabel>() ? found->GetComponent<Engine::TextLabel>()->GetText() : "<none>";
    }
    // The names of the Screen_Interaction elements sent, in order.
    std::vector<std::string> Interactions() const {
        std::vector<std::string> elements;
        // Screen and element are joined with a slash, as in "Daily_Rewards/Close"; an absent value
        // leaves its side empty. Events of other names are skipped.
        for (const auto& event : outlets.platform)
            if (event.name == "Screen_Interaction") elements.push_back(event.screenName.value_or("") + "/" + event.argumentValue.value_or(""));
        return elements;
    }
};

} // namespace Client::Runtime::Testing
