#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/ISoftCurrencyCounterViewState.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/CurrentWeeklyRewardState.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsService.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Haptic/PlayOneShotHaptic.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// Claims the presented chest (the chest overlay's claim button): the service pays and marks it
// (with no chest presented it pays nothing), the coins counter takes the balance, the
// "GetLTEReward" haptic, the presented chest cleared, "Screen_Interaction" "Weekly_Quests_Popup"
// "WeeklyRewardClaim", the overlay off. Services left unset are resolved from the scene.
class ClaimWeeklyRewardBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GameObject> m_rewardOverlay;
    std::shared_ptr<WeeklyQuestsService> m_weeklyQuestsService;
    std::shared_ptr<CurrentWeeklyRewardState> m_currentWeeklyRewardState;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<ISoftCurrencyCounterViewState> m_softCurrencyCounter;
    std::shared_ptr<Haptic::PlayOneShotHaptic> m_playOneShotHaptic;
    std::shared_ptr<HapticsConfigurationProvider> m_hapticsConfigurationProvider;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ClaimWeeklyRewardBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_rewardOverlay); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
