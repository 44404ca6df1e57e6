#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/System/Analytics/ScreenInteractionEventData.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class ISoftCurrencyCounterViewState;
class PlayerProfile;
class RaceConfigurationProvider;

// The stage reward overlay's collect button. Built with the race record and the configuration
// in force (none without one), a Sequence: "Screen_Interaction" "Race" "ReceiveReward"; the
// coins counter set to the profile's coins; then, decided when the step starts: no
// configuration or now >= EventStartTime + its Duration: m_closeTree started; else
// m_reloadRaceSceneBehaviorTree started (the next stage's join screen).
class CloseRaceRewardOverlayBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_closeTree;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_reloadRaceSceneBehaviorTree;
    std::shared_ptr<ISoftCurrencyCounterViewState> m_softCurrencyCounterViewState;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<Analytics::ISendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    std::shared_ptr<RaceConfigurationProvider> m_raceConfigurationProvider;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CloseRaceRewardOverlayBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
