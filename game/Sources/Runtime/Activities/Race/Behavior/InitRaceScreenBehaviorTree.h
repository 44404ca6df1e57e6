#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class HapticsConfigurationProvider;
class JoinScreenView;
class PlayerProfile;
class RaceConfigurationProvider;
class RaceScreenView;
class RaceWinOverlayView;
namespace Haptic {
class PlayOneShotHaptic;
}

// The race scene's entry, a Sequence of ten steps:
//  1. the race contents off;
//  2. while the race is locked: m_showRaceInfoBehaviorTree run, until the info screen is off,
//     then Unlocked set;
//  3. no stage started: m_showJoinScreenBehaviorTree run;
//  4. until StageStarted;
//  5. the stage set-up (InitRace), built now;
//  6-9. until the join screen, m_joinRewardOverlay, m_looseOverlayView and the win overlay
//     are each off (their own flags, one check a tick);
//  10. the haptic OpenActiveRaceScreen.
// The set-up, built from the stage in force: the contents on; the stage's logo (picked at
// build); its background effect (picked when run; an index outside either list keeps the
// logo or plays none, logged); per lane (RaceTrack::Lanes) its fill tree started with the
// racer and its car raised by step x PreviousRacePosition (PlaceRacer); the required-level
// text: the label's first text with "{0}" replaced by StartLevel + WinCompleteLevels; the play
// button on exactly while WinnersIds is empty, the input blocker exactly while not; the
// positions pass run to its end; the screen tree and the timer tree started.
class InitRaceScreenBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<RaceScreenView> m_raceScreenView;
    Engine::Ref<JoinScreenView> m_joinScreenView;
    Engine::Ref<Engine::GameObject> m_joinRewardOverlay;
    Engine::Ref<Engine::GameObject> m_looseOverlayView;
    Engine::Ref<RaceWinOverlayView> m_winOverlayView;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_showRaceInfoBehaviorTree;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_showJoinScreenBehaviorTree;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_updateRacePositionsBehaviorTree;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_raceScreenBehaviorTree;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_raceEventTimerBehaviorTree;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<RaceConfigurationProvider> m_raceConfigurationProvider;
    std::shared_ptr<Haptic::PlayOneShotHaptic> m_playOneShotHaptic;
    std::shared_ptr<HapticsConfigurationProvider> m_hapticsConfigurationProvider;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<InitRaceScreenBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;

private:
    BehaviorTree::NodePtr InitRace();

    // The required-level label's text as the scene set it, the format of every set-up.
    std::optional<std::string> m_requiredLevelFormat;
};

} // namespace Client::Runtime
