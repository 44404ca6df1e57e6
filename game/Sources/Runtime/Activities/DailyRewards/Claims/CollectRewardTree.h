#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardItemState.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree-engine/Core/Runners/BaseRunner.h"
#include "packages/effects/Core/EffectEntries.h"

namespace Client::Runtime {

class DailyRewardsConfigurationProvider;
class HapticsConfigurationProvider;
class ISoftCurrencyCounterViewState;
class PlayerProfile;
class ShowPlayerLivesBehaviorTree;
namespace Analytics {
class SendBoosterUpdateAnalyticsEventCommand;
class SendCurrencyTransactionAnalyticsEventCommand;
class SendEventCompleteAnalyticsEventCommand;
class SendEventProgressAnalyticsEventCommand;
class SendInfiniteLivesUpdateAnalyticsEventCommand;
} // namespace Analytics
namespace Haptic {
class PlayOneShotHaptic;
}

// Grants the item in m_itemState (read at each start; the argument: the free item or not).
// While building it sends Event_Progress ("DailyRewards", the id, "Daily_Rewards", the ladder's
// item count, the id, 1, {"is_free_claimed": FreeRewardResetAt later than now}, Journey) and,
// for the ladder's largest id only, Event_Complete (argument "event_id"). The tree, by type:
// - Coins: CollectCoins haptic, the coins effect, the collect sound, SoftCurrency += value,
//   the counter := SoftCurrency, Currency_Transaction (value, "daily_rewads", the type);
// - InfinityLife: GetInfiniteLife haptic, the lives effect, AddInfiniteLives(value),
//   Item_Transaction of infinite lives, HasInfiniteLives on, the lives view refreshed;
// - Booster with Hammer, Hand or Shuffle: the booster effect, the count += value,
//   Item_Transaction of the booster;
// - Booster without a kind, or another type: an error logged and Failure.
// Transaction type "daily_bonus" for the free item, "ad" otherwise. Effects are not waited
// for. Built afresh at every run; services left unset are resolved from the scene.
class CollectRewardTree final : public BehaviorTree::Engine::ComponentBehaviorTree<bool> {
public:
    static constexpr const char* ScreenName = "Daily_Rewards";
    static constexpr const char* EventType = "DailyRewards";
    static constexpr const char* PurchaseType = "daily_rewads";
    static constexpr const char* FreeTransactionType = "daily_bonus";
    static constexpr const char* VideoTransactionType = "ad";
    static constexpr const char* MissingBoosterError = "Daily rewards with reward type Booster does not have BoosterType configured";
    static constexpr const char* UnsupportedTypeError = "Daily rewards got unsupported reward type";

    Engine::Ref<DailyRewardItemState> m_itemState;
    Effects::EffectRef m_coinsCollectEffect;
    Effects::EffectRef m_boosterCollectEffect;
    Effects::EffectRef m_infiniteLifeCollectEffect;
    Engine::Ref<BehaviorTree::Engine::BaseRunner> m_collectSoundRunner;
    Engine::Ref<ShowPlayerLivesBehaviorTree> m_showPlayerLives;
    std::shared_ptr<ISoftCurrencyCounterViewState> m_softCurrencyCounter;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<DailyRewardsConfigurationProvider> m_dailyRewardsConfigurationProvider;
    std::shared_ptr<Haptic::PlayOneShotHaptic> m_playOneShotHaptic;
    std::shared_ptr<HapticsConfigurationProvider> m_hapticsConfigurationProvider;
    std::shared_ptr<Analytics::SendEventProgressAnalyticsEventCommand> m_sendEventProgressAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendEventCompleteAnalyticsEventCommand> m_sendEventCompleteAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendCurrencyTransactionAnalyticsEventCommand> m_sendCurrencyTransactionAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendInfiniteLivesUpdateAnalyticsEventCommand> m_sendInfiniteLivesUpdateAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendBoosterUpdateAnalyticsEventCommand> m_sendBoosterUpdateAnalyticsEventCommand;

    CollectRewardTree() { m_disableCache = true; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CollectRewardTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build(bool freeReward) override;
};

} // namespace Client::Runtime
