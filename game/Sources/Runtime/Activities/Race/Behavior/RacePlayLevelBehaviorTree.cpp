/*
 * Turns a press on the race screen's Play into a tree that takes the player from the race to the
 * game field. Build copies the injected members into the nodes, and the shared level checks decide
 * whether the steps collected in `open` run. Their order matters: controls locked first, game
 * field requested next, race scene unloaded last, since a failed request has to leave a usable
 * race screen behind.
 */
#include "game/Sources/Runtime/Activities/Race/Behavior/RacePlayLevelBehaviorTree.h"

#include <string>
#include <utility>

#include "engine/Core/Enum.h"
#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceScreenNodes.h"
#include "game/Sources/Runtime/Activities/Shared/Play/PlayLevelChecks.h"
#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/LevelsLoadingConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsOrderConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Activities/ActivityCommands.h"
#include "game/Sources/Runtime/System/Analytics/GameStartAnalyticsDataState.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/Haptic/PlayOneShotHaptic.h"
#include "game/Sources/Runtime/System/State/ActivityStates.h"
#include "game/Sources/Runtime/System/State/GameFieldEnterSourceState.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/ReturnFailure.h"

namespace Client::Runtime {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using TreeNodes::Action;

void RacePlayLevelBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    // Clone is a plain member copy, so its references point at the source's scene objects until
    // they are remapped here. A new scene reference needs a line here too; the shared_ptr services
    // stay shared between the copies.
    ComponentBehaviorTree::RemapReferences(map);
    map.Remap(m_loadMoreChaptersPopup);
    map.Remap(m_loadMoreChaptersAppearPopupEffect);
    map.Remap(m_newLevelsComingSoonPopup);
    map.Remap(m_newLevelsComingSoonPopupEffect);
    map.Remap(m_playOneShotEffect);
    map.Remap(m_raceScreenGroup);
}

void RacePlayLevelBehaviorTree::Inject(Engine::DiContainer& container) {
    // The popups with their effects, m_raceScreenGroup and m_settings are not resolved here; they
    // keep whatever was assigned to them.
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playOneShotEffect, container);
    Engine::ResolveIfUnset(m_loadNextActivityCommand, container);
    Engine::ResolveIfUnset(m_unloadActivityCommand, container);
    Engine::ResolveIfUnset(m_nextActivityIsReadyState, container);
    Engine::ResolveIfUnset(m_allLoadedActivitiesList, container);
    Engine::ResolveIfUnset(m_sceneLoader, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_gameStartAnalyticsDataState, container);
    Engine::ResolveIfUnset(m_gameFieldEnterSourceState, container);
    Engine::ResolveIfUnset(m_playOneShotHaptic, container);
    Engine::ResolveIfUnset(m_hapticsConfigurationProvider, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_levelsOrderConfiguration, container);
    Engine::ResolveIfUnset(m_chaptersConfiguration, container);
    Engine::ResolveIfUnset(m_levelsLoadingConfiguration, container);
}

NodePtr RacePlayLevelBehaviorTree::Build() {
    // The nodes capture this value, so the pending Game_Start reports what existed when the tree
    // was built, even if the level file changes while the game field loads.
    const auto status = PlayLevelChecks::SavedLevelExists() ? Analytics::LevelPlayStatus::Continue : Analytics::LevelPlayStatus::New;
    Engine::Log::Info("Saved level play status: {0}", Engine::Enum::ToString(status));

    NodeList whileLoading{
        RaceScreenNodes::Interaction(m_sendScreenInteractionAnalyticsEventCommand, SceneName, InteractionElement),
        Action([pending = m_gameStartAnalyticsDataState, status] {
            if (pending) pending->SetValue(Analytics::GameStartAnalyticsEventData{status, SceneName});
        }),
        Action([source = m_gameFieldEnterSourceState] {
            if (source) source->SetValue(std::string(SceneName));
        }),
    };
    // True locks the controls and false gives them back. Without a group both calls do nothing,
    // and the rest of the tree still runs.
    const auto inert = [group = m_raceScreenGroup](bool inert) {
        if (group) group->SetInteractable(!inert);
    };
    // The Selector handles a failed request: its second branch unlocks the controls and still ends
    // in Failure, which stops the outer Sequence before any sound is stopped or the race scene
    // unloaded.
    NodeList open{
        Action([inert] { inert(true); }),
        std::make_shared<BehaviorTree::Selector>(NodeList{
            PlayLevelChecks::EnterGameField(m_loadNextActivityCommand, m_nextActivityIsReadyState, m_unloadActivityCommand,
                                            std::move(whileLoading), {}),
            std::make_shared<BehaviorTree::Sequence>(NodeList{
                Action([inert] {
                    Engine::Log::Error("The game field could not be opened from the race screen; its controls are pressable again");
                    inert(false);
                }),
                std::make_shared<BehaviorTree::ReturnFailure>(),
            }),
        }),
    };
    // StopRaceAmbient and StopEffect are called while the tree is built, to make the nodes, so the
    // test belongs here and not inside a step.
    if (m_playOneShotEffect) {
        open.push_back(m_playOneShotEffect->StopRaceAmbient());
        open.push_back(m_playOneShotEffect->StopEffect());
    }
    // A list of "Lobby" and "Race" keeps the wait going, and "Race" alone ends it. A missing list
    // counts as the lobby being gone, so the wait cannot hang on it.
    open.push_back(TreeNodes::WaitUntil([loaded = m_allLoadedActivitiesList] {
        if (loaded)
            for (const std::string& name : loaded->Value())
                if (name == "Lobby") return false;
        return true;
    }));
    // Dereferenced while building, so the scene loader is needed even for a press that ends in a
    // popup.
    open.push_back(Engine::Deref(m_sceneLoader, "m_sceneLoader").UnloadScene(SceneName));

    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        RaceScreenNodes::Haptic(m_playOneShotHaptic, m_hapticsConfigurationProvider, Haptic::HapticConfig::EntryType::ButtonPress),
        PlayLevelChecks::Build({m_playerProfile, m_chaptersConfiguration, m_levelsOrderConfiguration, m_levelsLoadingConfiguration, m_settings},
                               {m_loadMoreChaptersPopup, m_loadMoreChaptersAppearPopupEffect, m_newLevelsComingSoonPopup,
                                m_newLevelsComingSoonPopupEffect},
                               std::make_shared<BehaviorTree::Sequence>(std::move(open))),
    });
}

} // namespace Client::Runtime
