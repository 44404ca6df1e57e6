#pragma once

#include <memory>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class HapticsConfigurationProvider;
class PlayOneShotEffect;
class PlayerProfile;
class RaceConfigurationProvider;
class RaceScreenView;
class RaceService;
class RaceWinOverlayView;
class RoadView;
namespace Haptic {
class PlayOneShotHaptic;
}

// The race screen while it is open, a Sequence:
//  1. the stage not finished when the step starts: until the stage is finished, every tick
//     either replays a change (some racer moved: m_updateRacePositionsBehaviorTree to its end,
//     then StageFinished) or checks StageFinished; a pending change plays before the result;
//  2. the result: input blocker and play button off; the win screen when WinnersIds holds
//     the player's key (taken when built: the first racer with IsPlayer), else the lose
//     screen; one frame; every road's medals (their own flag set to their visibility) and
//     then every lane root moved under the lose overlay's parent, kept where they are in the
//     world, last; the lanes at local height m_racerViewsFinalPosition.
// Win screen: the overlay on, haptic WinRace, only the reward object of place 1, 2 or 3 on
// (the player's index in WinnersIds + 1; none from the fourth on), StopMusic,
// RaceCongratulation. Lose screen: the lose overlay on, RaceService::ResetEvent.
class RaceScreenBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_updateRacePositionsBehaviorTree;
    Engine::Ref<RaceWinOverlayView> m_winOverlayView;
    Engine::Ref<Engine::GameObject> m_looseOverlayView;
    std::vector<Engine::Ref<RoadView>> m_roadViews;
    std::vector<Engine::Ref<Engine::Transform>> m_racersViews;
    float m_racerViewsFinalPosition = 0.0f;
    Engine::Ref<RaceScreenView> m_raceScreenView;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<RaceConfigurationProvider> m_raceConfigurationProvider;
    Engine::Ref<PlayOneShotEffect> m_playOneShotEffect;
    std::shared_ptr<Haptic::PlayOneShotHaptic> m_playOneShotHaptic;
    std::shared_ptr<RaceService> m_raceService;
    std::shared_ptr<HapticsConfigurationProvider> m_hapticsConfigurationProvider;

    std::shared_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;

private:
    BehaviorTree::NodePtr WinScreen(int playerKey) const;
    BehaviorTree::NodePtr LoseScreen() const;
    BehaviorTree::NodePtr BringAboveOverlays() const;
};

} // namespace Client::Runtime
