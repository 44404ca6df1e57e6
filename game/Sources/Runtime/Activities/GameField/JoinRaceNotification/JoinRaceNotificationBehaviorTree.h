#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/GameField/JoinRaceNotification/JoinRaceNotificationView.h"
#include "game/Sources/Runtime/Activities/GameField/LevelWon/LevelWonServices.h"
#include "game/Sources/Runtime/Configuration/GameConfiguration.h"
#include "game/Sources/Runtime/Configuration/IConfigurationProvider.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class PlayerProfile;
class RaceConfigurationProvider;

// The join-race banner of a level: whether and how long it shows, decided when the tree is
// built for a call (the cache is off, so every Execute decides anew):
// - nothing (Success) in the daily challenge, without a race record, while the race is
//   locked, while a stage is started, during the cooldown (NextRaceAvailableTime after now),
//   and when the configuration in force offers no stage to play;
// - WinScreen: shown and left shown;
// - LevelStart, while an event runs: nothing once JoinRaceStageNotificationShown is set or
//   fewer seconds than the stage's LevelPopUpActiveCooldown have passed since StageFinishTime;
//   a cooldown of -1 sets the flag and shows nothing. Without an event the same with
//   JoinRaceEventNotificationShown, the seconds since NextRaceAvailableTime and LevelPopUpStart;
//   LevelPopUpStart -1, or the first-time stage's cooldown -1 before FtuePassed, sets the flag
//   and shows nothing. Otherwise the flag is set, the banner shown, LteNotificationDuration
//   seconds waited and the banner hidden.
// Another display source raises ArgumentOutOfRangeError naming "displaySource".
// Show: IngameBannerPlaceAvailableState false, the stage label = its template with "{0}"
// replaced by CurrentStageIndex + 1, the show effect played. Hide: only while the banner's
// object is active and its hide effect is not playing: the hide effect played, the state true.
// The services left unset are resolved from the scene when it is injected; the game mode, the
// game configuration and the banner place state may be missing (journey, 4 s, no state).
class JoinRaceNotificationBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<JoinRaceDisplaySource> {
public:
    using DisplaySource = JoinRaceDisplaySource;

    Engine::Ref<JoinRaceNotificationView> m_view;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<RaceConfigurationProvider> m_raceConfigurationProvider;
    std::shared_ptr<IConfigurationProvider<GameConfiguration>> m_gameConfigurationProvider;
    std::shared_ptr<GameModeState> m_gameModeState;
    std::shared_ptr<IngameBannerPlaceAvailableState> m_ingameBannerPlaceAvailableState;

    JoinRaceNotificationBehaviorTree() { m_disableCache = true; }

    // The show and hide rules as nodes (the banner's join tree and the level's exit use them).
    static BehaviorTree::NodePtr ShowAsNode(Engine::Ref<JoinRaceNotificationView> view,
                                            std::shared_ptr<IngameBannerPlaceAvailableState> place, int stageIndex);
    static BehaviorTree::NodePtr HideAsNode(Engine::Ref<JoinRaceNotificationView> view,
                                            std::shared_ptr<IngameBannerPlaceAvailableState> place);
    // The hide rule, its effect played to its end; finished at once when the rule does nothing.
    static Engine::Task<> HideAsync(Engine::Ref<JoinRaceNotificationView> view, std::shared_ptr<IngameBannerPlaceAvailableState> place);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<JoinRaceNotificationBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_view); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build(DisplaySource displaySource) override;
};

} // namespace Client::Runtime
