#pragma once

#include <memory>

#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyCounterViewStateContainer.h"
#include "game/Sources/Runtime/Configuration/AdBreakConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Ads/AdCommands.h"
#include "game/Sources/Runtime/System/Analytics/SendCurrencyTransactionAnalyticsEventCommand.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// The ad break's popup, run when "AdBreakPopup" opens. A sequence:
// 1. the interstitial "ad_break" asked for (GetInterstitialAdShowResultCommand);
// 2. not shown: one frame, then "AdBreakPopup" unloaded, and the tree fails;
// 3. m_ui shown; 4. m_rewardValueText "+{RewardCoinsAmount}";
// 5. after TimeoutBeforeAdMs the ad's end awaited (ShowAdCommand); finished: the coins effect
//    played, the reward added to the coins once, the coins counters shown the coins and the
//    currency transaction sent ("AdBreak", "ad_break", type "ad"); not finished: the error
//    "Interstitial ad_break was not shown";
// 6. until the coins effect has stopped; 7. "AdBreakPopup" unloaded when it is loaded.
// Services left unset are resolved from the scene.
class AdBreakBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr const char* Placement = "ad_break";

    Engine::Ref<Effects::Effect<>> m_collectCoinsEffect;
    Engine::Ref<Engine::TextLabel> m_rewardValueText;
    Engine::Ref<Engine::GameObject> m_ui;
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_assetSceneLoader;
    std::shared_ptr<AdBreakConfigurationProvider> m_configurationProvider;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<SoftCurrencyCounterViewStateContainer> m_softCurrencyCounters;
    std::shared_ptr<GetInterstitialAdShowResultCommand> m_getInterstitialAdShowResultCommand;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> m_sendGenericAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendCurrencyTransactionAnalyticsEventCommand> m_sendCurrencyTransactionAnalyticsEventCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<AdBreakBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_collectCoinsEffect);
        map.Remap(m_rewardValueText);
        map.Remap(m_ui);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
