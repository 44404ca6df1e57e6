#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/RaceData.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class HapticsConfigurationProvider;
class PlayOneShotEffect;
class PlayerProfile;
class RaceScreenView;
class RaceWinOverlayView;
class ShowChestRewardBehaviorTree;
namespace Haptic {
class PlayOneShotHaptic;
}

// The overlay of a won stage's reward, built with the granted reward and the player's place
// p (the index of the player's key in WinnersIds, -1 when absent) of that moment, a Sequence:
// every lane of the race screen off, one after the other; the win overlay off; then the
// shared chest overlay (m_chestRewardBehaviorTree, rebuilt for this reward): the overlay on,
// chest k on exactly for k = p, its delay (m_delayBeforeRewardsAppearance), ChestOpening, the
// haptic CollectRacePrize, the items appearing m_rewardsAppearanceDelay apart, their flights
// bent -1 / 0 / +1.
class ShowRaceRewardBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<RewardsMap> {
public:
    Engine::Ref<ShowChestRewardBehaviorTree> m_chestRewardBehaviorTree;
    Engine::Ref<RaceWinOverlayView> m_raceWinOverlayView;
    Engine::Ref<RaceScreenView> m_raceScreenView;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    Engine::Ref<PlayOneShotEffect> m_playOneShotEffect; // the chest's sound, unless the chest has its own
    std::shared_ptr<Haptic::PlayOneShotHaptic> m_playOneShotHaptic;
    std::shared_ptr<HapticsConfigurationProvider> m_hapticsConfigurationProvider;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowRaceRewardBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build(RewardsMap rewards) override;
};

} // namespace Client::Runtime
