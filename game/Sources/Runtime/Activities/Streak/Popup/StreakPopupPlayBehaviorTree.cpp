/*
 * Assembles what happens after a press on the popup's Play button. `Inject` fills the services
 * that were not set by hand, then `Build` composes the sequence that leaves for the level and
 * passes it to the shared play checks, which decide whether it runs or a popup appears instead.
 * The button and the popups are scene references and must be wired by the scene builder, as the
 * container does not supply them.
 */
#include "game/Sources/Runtime/Activities/Streak/Popup/StreakPopupPlayBehaviorTree.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Shared/Play/PlayLevelChecks.h"
#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsLoadingConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsOrderConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Activities/ActivityCommands.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Analytics/GameStartAnalyticsDataState.h"
#include "game/Sources/Runtime/System/Analytics/ScreenAnalyticsNodes.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/State/ActivityStates.h"
#include "game/Sources/Runtime/System/State/GameFieldEnterSourceState.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

using BehaviorTree::NodeList;
using TreeNodes::Action;

// The base class is injected first. A service assigned before injection is kept, so a caller can
// substitute its own. `m_settings` is not resolved here and stays null unless someone sets it.
void StreakPopupPlayBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_loadNextActivityCommand, container);
    Engine::ResolveIfUnset(m_unloadActivityCommand, container);
    Engine::ResolveIfUnset(m_nextActivityIsReadyState, container);
    Engine::ResolveIfUnset(m_sceneLoader, container);
    Engine::ResolveIfUnset(m_playOneShotEffect, container);
    Engine::ResolveIfUnset(m_levelsOrderConfiguration, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_chaptersConfiguration, container);
    Engine::ResolveIfUnset(m_levelsLoadingConfiguration, container);
    Engine::ResolveIfUnset(m_gameFieldEnterSourceState, container);
    Engine::ResolveIfUnset(m_gameStartAnalyticsDataState, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

BehaviorTree::NodePtr StreakPopupPlayBehaviorTree::Build() {
    // Read while the tree is built, not when the analytics node runs, so a save that appears or
    // goes afterwards does not change the status of this tree.
    const auto status = PlayLevelChecks::SavedLevelExists() ? Analytics::LevelPlayStatus::Continue : Analytics::LevelPlayStatus::New;
    const auto player = m_playOneShotEffect;
    // The order matters. Play is made inert first so that a second press during the wait cannot
    // start another run, and the entry source and the pending analytics are stored before the game
    // field is requested. The popup's scene goes last because it holds this very tree. With no
    // sound player an empty action takes the place of stopping the ambient.
    BehaviorTree::NodePtr start = std::make_shared<BehaviorTree::Sequence>(NodeList{
        Action([button = m_playButton] {
            if (button) button->SetInteractable(false);
        }),
        Action([source = m_gameFieldEnterSourceState] {
            if (source) source->SetValue(std::string("Streak"));
        }),
        Analytics::ScreenNodes::Interaction(m_sendScreenInteractionAnalyticsEventCommand, Analytics::Screens::StreakPopup, "PlayButton"),
        Action([pending = m_gameStartAnalyticsDataState, status] {
            if (pending) pending->SetValue(Analytics::GameStartAnalyticsEventData{status, "Streak_Popup"});
        }),
        PlayLevelChecks::EnterGameField(m_loadNextActivityCommand, m_nextActivityIsReadyState, m_unloadActivityCommand, {},
                                        {player ? player->StopStreakAmbient() : Action([] {})}),
        Engine::Deref(m_sceneLoader, "m_sceneLoader").UnloadScene("StreakPopup"),
    });
    // Both braced lists are matched by position, so each popup must stay directly before its own
    // effect. `start` is moved in because it is not used again here.
    return PlayLevelChecks::Build({m_playerProfile, m_chaptersConfiguration, m_levelsOrderConfiguration, m_levelsLoadingConfiguration, m_settings},
                                  {m_loadMoreChaptersPopup, m_loadMoreChaptersAppearPopupEffect, m_newLevelsComingSoonPopup,
                                   m_newLevelsComingSoonPopupEffect},
                                  std::move(start));
}

} // namespace Client::Runtime
