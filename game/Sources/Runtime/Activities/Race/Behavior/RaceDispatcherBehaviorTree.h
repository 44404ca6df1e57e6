#pragma once

#include <memory>

#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class PlayerProfile;
class RaceConfigurationProvider;
class RaceService;
class ShowLobbyRaceUpdateState;

// The race's long-lived loop: it moves the bots period by period, gives the player one step
// per won level and ends stages and events by time, whatever screen is shown. On Awake its
// object moves to the root and survives scene unloads.
// Build: once "System_Bootstrap" is no longer loaded, for ever one pass per tick:
//  1. wait for a configuration in force that offers a stage (read at each check);
//  2. wait for Unlocked;
//  3. an event started, no stage started and the event end passed: FinishRaceEvent;
//  4. the pass stops unless StageStarted, and 5. if StageFinished;
//  6. a fresh RaceLoop, run until StageFinished;
//  7. the event end passed: FinishRaceEvent.
// The four fields left unset are resolved when the component is injected.
class RaceDispatcherBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<RaceConfigurationProvider> m_raceConfigurationProvider;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<RaceService> m_raceService;
    std::shared_ptr<ShowLobbyRaceUpdateState> m_showLobbyRaceUpdateState;

    // One stage's loop: UntilSuccess over a Selector tried in this order every tick:
    //  A. stage end or event end passed: the last bot catch-up (while below the bound),
    //     EndRaceByTimer, then StageFinished;
    //  B. now >= next bot check and below the bound: UpdateBotRacers, then StageFinished;
    //  C. PlayerLevelInRace below the current level: UpdatePlayerRacer, the lobby flag
    //     raised, then StageFinished;
    //  D. StageFinished.
    // The configuration, its Duration and the stage's BotsCheckPeriod are taken here; the
    // race's times are read at every check. Times are compared as seconds since the start in
    // 64 bits, so no product of the saved counters overflows.
    BehaviorTree::NodePtr RaceLoop();

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RaceDispatcherBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    void Awake() override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
