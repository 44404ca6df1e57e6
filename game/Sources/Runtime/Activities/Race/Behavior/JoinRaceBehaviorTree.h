#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/System/Analytics/ScreenInteractionEventData.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class HapticsConfigurationProvider;
class JoinScreenView;
class PlayerProfile;
class RaceConfigurationProvider;
class RaceScreenView;
class RaceService;
class ShowRaceStartRewardTree;
namespace Haptic {
class PlayOneShotHaptic;
}

// The join screen's play button. Built with the stage configuration in force, a Sequence:
// "Screen_Interaction" "Race" "PlayButton"; the haptic StartNewRace; RaceService's stage start
// (a refused start fails here, the join screen stays); the join screen off; when the stage's
// StartReward has entries, m_showRaceStartRewardTree run with it; the race contents on.
class JoinRaceBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<JoinScreenView> m_joinScreenView;
    Engine::Ref<RaceScreenView> m_raceScreenView;
    Engine::Ref<ShowRaceStartRewardTree> m_showRaceStartRewardTree;
    std::shared_ptr<RaceService> m_raceService;
    std::shared_ptr<Analytics::ISendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    std::shared_ptr<Haptic::PlayOneShotHaptic> m_playOneShotHaptic;
    std::shared_ptr<HapticsConfigurationProvider> m_hapticsConfigurationProvider;
    std::shared_ptr<RaceConfigurationProvider> m_raceConfigurationProvider;
    std::shared_ptr<PlayerProfile> m_playerProfile;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<JoinRaceBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
