#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class PlayOneShotEffect;
class PlayerProfile;
class RaceConfigurationProvider;
class RaceScreenView;

// One pass of the track: the cars drive from what the player saw to where the racers are.
// Built from the stage in force, with the step (RaceTrack::Step) and the lanes
// (RaceTrack::Lanes) of that moment; a Sequence:
//  1. some racer's CurrentRacePosition differs from its PreviousRacePosition: StopMusic and
//     RaceCarAccelerate (always Success);
//  2. in parallel, each changed lane's car moved by step x (Current - Previous) taken when
//     the step starts, then PreviousRacePosition := CurrentRacePosition; all cars start
//     together (m_delayBetweenRacersMovement is kept as scene data and staggers nothing);
//  3. "Activity_Main" not loaded by the asset-scene loader: RaceCarIdle;
//  4. every lane's UpdateRacerViewBehaviorTree started with its racer on its own
//     instruction, not awaited.
// Success once every moving car has arrived.
class UpdateRacePositionsBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr const char* GameFieldScene = "Activity_Main";

    Engine::Ref<RaceScreenView> m_raceScreenView;
    int m_delayBetweenRacersMovement = 300; // milliseconds
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<RaceConfigurationProvider> m_raceConfigurationProvider;
    Engine::Ref<PlayOneShotEffect> m_playOneShotEffect;
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_sceneLoader;

    std::shared_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
