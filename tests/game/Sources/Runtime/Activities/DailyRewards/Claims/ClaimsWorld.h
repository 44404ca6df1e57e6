#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Tasks/Task.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Claims/CollectFreeDailyRewardTree.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Claims/CollectRewardTree.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Claims/CollectRvDailyRewardTree.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardTimeoutStates.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/ISoftCurrencyCounterViewState.h"
#include "game/Sources/Runtime/Configuration/Features/DailyRewardsConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Ads/ShowRewardedVideoTree.h"
#include "game/Sources/Runtime/System/Analytics/SendCurrencyTransactionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendItemTransactionAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/Analytics/SendLiveEventAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Connection/ConnectionLostState.h"
#include "game/Sources/Runtime/System/Connection/ICheckInternetConnectionCommand.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "packages/effects/Wait/WaitEffect.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/game/Sources/Runtime/Activities/DailyRewards/DailyRewardsWorldParts.h"
#include "tests/game/Sources/Runtime/System/Analytics/RecordingAnalyticsOutlets.h"
#include "tests/support/ScriptedAdManager.h"

namespace Client::Runtime::Testing {

namespace Claims {

using DailyRewardsParts::ScriptedProvider;

// The connectivity check's answer, as the test sets it: online, offline, or a failing check.
struct ScriptedConnection final : ICheckInternetConnectionCommand {
    // A failing check wins over this answer: with fails set, online is not read.
    bool online = true;
    bool fails = false;
    int checks = 0;
    Engine::Task<bool> Execute(Engine::CancellationToken) override {
        // Counted before the throw, so a failing check counts too. A video claim that reaches the
        // rewarded-video flow leaves 2 here, one check by the claim and one by the flow.
        ++checks;
        if (fails) throw std::runtime_error("no route to host");
        co_return online;
    }
};

// The coins counter: the last value written.
struct RecordingCounter final : ISoftCurrencyCounterViewState {
    // Starts at -1 so that a counter never written can be told from one set to a balance of 0.
    int value = -1;
    int Value() const override { return value; }
    void SetValue(int v) override { value = v; }
    Engine::Vector3 WorldPosition() const override { return {}; }
};

using DailyRewardsParts::Booster;
using DailyRewardsParts::Coins;
using DailyRewardsParts::Life;

} // namespace Claims

// One item view's claim objects in a scene of their own: the item's state, the grant tree with
// its three collect effects (300 ms waits), the free claim over a FreeRewardTree, the video
// claim with its progress object and the rewarded-video flow. The application context holds
// the profile (100 coins), the scripted ladder (free coins 20, video items 1 to 5), the coins
// counter, the two timeout states (free 3600 s, cycle 7200 s), the connection state and check,
// and the real analytics commands over recording outlets; the scripted ad manager (videos end
// after 100 ms). 10 March 2026 12:00 UTC.
struct ClaimsWorld : Engine::Testing::EngineTest {
    // Held for the fixture's whole life; the destructor takes the manager out of the SDK again.
    std::shared_ptr<Engine::Testing::ScriptedAdManager> ads = Engine::Testing::ScriptedAdManager::Install();
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("Player 1");
    // Members are initialised in declaration order, so the profile has to stay declared above the
    // provider that is built from it.
    std::shared_ptr<Claims::ScriptedProvider> provider = std::make_shared<Claims::ScriptedProvider>(profile, dataFolder.path);
    std::shared_ptr<Claims::RecordingCounter> counter = std::make_shared<Claims::RecordingCounter>();
    std::shared_ptr<FreeDailyRewardTimeoutSecondsState> freeTimeout = std::make_shared<FreeDailyRewardTimeoutSecondsState>();
    std::shared_ptr<RvDailyRewardsResetTimeoutSecondsState> rvTimeout = std::make_shared<RvDailyRewardsResetTimeoutSecondsState>();
    std::shared_ptr<ConnectionLostState> connectionLost = std::make_shared<ConnectionLostState>();
    std::shared_ptr<Claims::ScriptedConnection> connection = std::make_shared<Claims::ScriptedConnection>();
    Analytics::Testing::RecordingAnalyticsOutlets outlets;
    // The fixed start moment, which does not follow the clock. Expected times are computed from
    // it, so after Run has advanced the clock a result may lie slightly past now plus the timeout,
    // as with the video cycle's end.
    const Engine::DateTime now{2026, 3, 10, 12, 0, 0, Engine::DateTimeKind::Utc};

    Engine::Scene scene = runtime.Scenes().CreateScene("DailyRewardsPopup");
    // Null until the constructor body creates the item. Part and Effect dereference it, so neither
    // may be called earlier.
    Engine::GameObject* item = nullptr;
    Engine::Ref<DailyRewardItemState> state;
    Engine::Ref<DailyRewardItemView> view;
    Engine::Ref<Effects::WaitEffect> coinsEffect;
    Engine::Ref<Effects::WaitEffect> lifeEffect;
    Engine::Ref<Effects::WaitEffect> boosterEffect;
    Engine::Ref<Effects::WaitEffect> progressEffect;
    Engine::Ref<Engine::GameObject> progress;
    Engine::Ref<Engine::GameObject> timerView;
    Engine::Ref<CollectRewardTree> collect;
    Engine::Ref<CollectFreeDailyRewardTree> collectFree;
    Engine::Ref<CollectRvDailyRewardTree> collectRv;

    ClaimsWorld() {
        clock->SetUtcNow(now);
        ads->DefaultScript.after = std::chrono::milliseconds(100);
        profile->SetDailyRewards(std::make_shared<DailyRewardsData>());
        profile->SetSoftCurrency(100);
        // The same 3600 and 7200 seconds as in SetLadder. Change them together, or the timeout
        // states and the configuration will disagree.
        freeTimeout->SetValue(3600);
        rvTimeout->SetValue(7200);
        // Six items: the free one with id 0, then ids 1 to 5 worth 10 to 50 coins. The progress
        // event's mission_objective=6 and the completion at id 5 depend on this ladder. The amount
        // granted comes from the item state instead, so a test may claim 50 free coins although
        // the ladder says 20.
        std::vector<DailyRewardItemConfiguration> items{Claims::Coins(0, 20, true)};
        for (int id = 1; id <= 5; ++id) items.push_back(Claims::Coins(id, 10 * id));
        SetLadder(items);

        // Bindings come before the Inject calls further down, which supply the trees from this
        // context.
        auto& app = runtime.ApplicationContext();
        app.BindInstance<PlayerProfile>(profile);
        app.BindInstance<DailyRewardsConfigurationProvider>(provider);
        app.BindInstance<ISoftCurrencyCounterViewState>(counter);
        app.BindInstance<FreeDailyRewardTimeoutSecondsState>(freeTimeout);
        app.BindInstance<RvDailyRewardsResetTimeoutSecondsState>(rvTimeout);
        app.BindInstance<ConnectionLostState>(connectionLost);
        app.BindInstance<ICheckInternetConnectionCommand>(connection);
        // One sender serves all the commands below, so their events land in the same outlets in
        // the order sent, and Names can check the sequence across commands.
        auto sender = std::make_shared<Analytics::SendGenericAnalyticsEventCommand>(outlets.Outlets());
        app.BindInstance<Analytics::SendScreenInteractionAnalyticsEventCommand>(
            std::make_shared<Analytics::SendScreenInteractionAnalyticsEventCommand>(sender, std::make_shared<GameModeState>()));
        app.BindInstance<Analytics::SendEventProgressAnalyticsEventCommand>(
            std::make_shared<Analytics::SendEventProgressAnalyticsEventCommand>(sender, profile));
        app.BindInstance<Analytics::SendEventCompleteAnalyticsEventCommand>(
            std::make_shared<Analytics::SendEventCompleteAnalyticsEventCommand>(sender, profile));
        app.BindInstance<Analytics::SendCurrencyTransactionAnalyticsEventCommand>(
            std::make_shared<Analytics::SendCurrencyTransactionAnalyticsEventCommand>(sender, profile));
        app.BindInstance<Analytics::SendInfiniteLivesUpdateAnalyticsEventCommand>(
            std::make_shared<Analytics::SendInfiniteLivesUpdateAnalyticsEventCommand>(sender, profile));
        app.BindInstance<Analytics::SendBoosterUpdateAnalyticsEventCommand>(
            std::make_shared<Analytics::SendBoosterUpdateAnalyticsEventCommand>(sender, profile));

        // The video flow opens the ad-break dispatcher around a show.
        runtime.Scenes().Registry().Register("AdBreakDispatcher", [](Engine::SceneBuildContext&) {});
        // Create is given no scene for the item, so the active scene is set first.
        runtime.Scenes().SetActiveScene(scene);
        item = &Engine::GameObject::Create("RewardItem0");
        state = Engine::Ref<DailyRewardItemState>(&item->AddComponent<DailyRewardItemState>());
        auto& itemView = item->AddComponent<DailyRewardItemView>();
        view = Engine::Ref<DailyRewardItemView>(&itemView);
        // The claimed view, the progress object and the timer start off and the two buttons on, so
        // that a claim's effect on them shows as a change.
        itemView.m_collectedView = Engine::Ref<Engine::GameObject>(&Part("CollectedView", false));
        itemView.m_freeCollectButtonObject = Engine::Ref<Engine::GameObject>(&Part("FreeCollectButton", true));
        itemView.m_collectRvButtonObject = Engine::Ref<Engine::GameObject>(&Part("CollectRvButton", true));
        progress = Engine::Ref<Engine::GameObject>(&Part("Progress", false));
        timerView = Engine::Ref<Engine::GameObject>(&Part("FreeTimer", false));
        coinsEffect = Effect("CoinsEffect");
        lifeEffect = Effect("LifeEffect");
        boosterEffect = Effect("BoosterEffect");
        progressEffect = Effect("ProgressEffect");

        // The grant tree gets one effect per reward kind and reads the item from the state; the
        // claim trees below refer to this one instance.
        auto& grant = Part("Collect", true).AddComponent<CollectRewardTree>();
        grant.m_itemState = state;
        grant.m_coinsCollectEffect = Effects::EffectRef(coinsEffect.Get());
        grant.m_infiniteLifeCollectEffect = Effects::EffectRef(lifeEffect.Get());
        grant.m_boosterCollectEffect = Effects::EffectRef(boosterEffect.Get());
        collect = Engine::Ref<CollectRewardTree>(&grant);
        app.Inject(grant);

        auto& free = Part("FreeTimerTree", true).AddComponent<FreeRewardTree>();
        free.m_itemView = view;
        free.m_timerView = timerView;
        app.Inject(free);
        // Has no item state of its own: the item reaches it through the grant tree. The timer tree
        // it refers to is the one that shows the item's cooldown.
        auto& claimFree = Part("CollectFree", true).AddComponent<CollectFreeDailyRewardTree>();
        claimFree.m_collectRewardTree = collect;
        claimFree.m_freeRewardTree = Engine::Ref<FreeRewardTree>(&free);
        collectFree = Engine::Ref<CollectFreeDailyRewardTree>(&claimFree);
        app.Inject(claimFree);

        auto& video = Part("RewardedVideo", true).AddComponent<ShowRewardedVideoTree>();
        app.Inject(video);
        // Needs the view and state directly, besides the grant tree, because it switches the
        // item's button and claimed view around the video.
        auto& claimRv = Part("CollectRv", true).AddComponent<CollectRvDailyRewardTree>();
        claimRv.m_itemView = view;
        claimRv.m_itemState = state;
        claimRv.m_progressObject = progress;
        claimRv.m_progressEffect = Effects::EffectRef(progressEffect.Get());
        claimRv.m_collectRewardTree = collect;
        claimRv.m_showRewardedVideoTree = Engine::Ref<ShowRewardedVideoTree>(&video);
        collectRv = Engine::Ref<CollectRvDailyRewardTree>(&claimRv);
        app.Inject(claimRv);
    }
    // Runs before the members are destroyed, so the SDK lets go of the manager while the fixture
    // still holds it, and the next test starts without it.
    ~ClaimsWorld() override { SolVendar::SDK::SetAds(nullptr); }

    // Every part is a child of the item, so the item must exist already.
    Engine::GameObject& Part(const std::string& name, bool active) {
        Engine::GameObject& part = Engine::GameObject::Create(name, &item->GetTransform());
        part.SetActive(active);
        return part;
    }
    Engine::Ref<Effects::WaitEffect> Effect(const std::string& name) {
        auto& effect = Part(name, true).AddComponent<Effects::WaitEffect>();
        // Long enough to outlast a grant, which lets tests see the effect still playing after the
        // claim has ended. At 16 ms a frame it takes 19 frames.
        effect.m_milliseconds = 300;
        return Engine::Ref<Effects::WaitEffect>(&effect);
    }

    void SetLadder(std::vector<DailyRewardItemConfiguration> items) {
        // A new configuration is filled completely before it is handed over, since the provider
        // holds it as const. A second call replaces the whole ladder.
        auto configuration = std::make_shared<DailyRewardsConfiguration>();
        configuration->FreeTimeoutSeconds = 3600;
        configuration->RvTimeoutSeconds = 7200;
        configuration->Items = std::move(items);
        configuration->Version = 1;
        provider->configuration = configuration;
    }
    // A reference into the profile's own record, so writes through it are seen by the trees.
    DailyRewardsData& Record() { return *profile->DailyRewards(); }
    // Steps frames with no time passing: pending work gets its turn, but a 300 ms effect does not
    // come nearer its end.
    void Frames(int count) { driver.Step(count, std::chrono::nanoseconds(0)); }

    // Runs `tree` to its end (at most `frames` frames of 16 ms); its last status.
    BehaviorTree::NodeStatus Run(const BehaviorTree::NodePtr& tree, int frames = 200) {
        // The first Execute comes before the clock moves, so a cooldown started in that call ends
        // at exactly now plus 3600 s.
        tree->OnStart();
        BehaviorTree::NodeStatus status = tree->Execute();
        // The limit keeps a stuck tree from hanging the test: 200 frames are 3.2 s of test time,
        // while a 100 ms video needs 7. A tree that runs out of frames returns Running, which
        // fails a check for Success.
        for (int i = 0; i < frames && status == BehaviorTree::NodeStatus::Running; ++i) {
            // The clock moves first, so waits that fall due in this frame are seen by the step.
            // The step itself adds zero time, or the frame would count twice.
            clock->Advance(std::chrono::milliseconds(16));
            driver.Step(1, std::chrono::nanoseconds(0));
            status = tree->Execute();
        }
        // Reached after the frame limit too, so a tree still running is ended as well.
        tree->OnEnd();
        return status;
    }
    BehaviorTree::NodeStatus ClaimFree(const DailyRewardItemConfiguration& claimed) {
        // Written before the tree is requested, so that it is built and run for this item.
        state->SetValue(claimed);
        return Run(collectFree->Execute());
    }
    BehaviorTree::NodeStatus ClaimVideo(const DailyRewardItemConfiguration& claimed) {
        // Here too the state comes first. Profile, record and clock carry over between calls,
        // which is how a second claim can be checked against the first one's cycle.
        state->SetValue(claimed);
        return Run(collectRv->Execute());
    }

    // Covers everything since construction or the last outlets.platform.clear(); tests looping
    // over cases clear it to count one case's events.
    std::vector<std::string> Sent(const std::string& name) const { return DailyRewardsParts::Sent(outlets, name); }
    std::vector<std::string> Names() const { return DailyRewardsParts::Names(outlets); }
    // Likewise gathers all errors since the log was last cleared, including those logged by the
    // video flow.
    std::vector<std::string> Errors() { return DailyRewardsParts::Errors(log); }
};

} // namespace Client::Runtime::Testing
