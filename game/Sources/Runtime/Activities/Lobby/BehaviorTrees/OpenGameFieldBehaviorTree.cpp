/*
 * Builds the Play action of the lobby as a selector: a player without lives gets the lives popup,
 * and anyone else goes to the level checks, which are handed the opening sequence. That sequence
 * locks the lobby's input, waits for a former game field to go, records the analytics and the
 * enter source, then switches activity. Its first step and its failure branch share one lock
 * function, so input comes back when the switch fails.
 */
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/OpenGameFieldBehaviorTree.h"

#include <optional>
#include <string>

#include "engine/Core/Enum.h"
#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/Lobby/Shared/LobbyNodes.h"
#include "game/Sources/Runtime/Activities/Shared/Play/PlayLevelChecks.h"
#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsLoadingConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsOrderConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Activities/ActivityCommands.h"
#include "game/Sources/Runtime/System/Analytics/GameStartAnalyticsDataState.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/State/ActivityStates.h"
#include "game/Sources/Runtime/System/State/GameFieldEnterSourceState.h"
#include "game/Sources/Runtime/System/State/LobbyStates.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "engine/Scenes/SceneManager.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Decorators/Inverter.h"
#include "packages/behaviortree/Core/Decorators/ReturnFailure.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using LobbyNodes::Action;
using LobbyNodes::Condition;

} // namespace

// Members set beforehand win over the container, and a service it lacks stays null, which the
// lambdas in Build test before use.
void OpenGameFieldBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    if (!m_loadNextActivityCommand) m_loadNextActivityCommand = container.TryResolve<ILoadNextActivityCommand>();
    if (!m_unloadActivityCommand) m_unloadActivityCommand = container.TryResolve<IUnloadActivityCommand>();
    if (!m_nextActivityIsReadyState) m_nextActivityIsReadyState = container.TryResolve<NextActivityIsReadyState>();
    if (!m_allLoadedActivitiesList) m_allLoadedActivitiesList = container.TryResolve<AllLoadedActivitiesList>();
    if (!m_lobbyNavigationBlockState) m_lobbyNavigationBlockState = container.TryResolve<LobbyNavigationBlockState>();
    if (!m_sendScreenInteractionAnalyticsEventCommand)
        m_sendScreenInteractionAnalyticsEventCommand = container.TryResolve<Analytics::SendScreenInteractionAnalyticsEventCommand>();
    if (!m_gameStartAnalyticsDataState) m_gameStartAnalyticsDataState = container.TryResolve<Analytics::GameStartAnalyticsDataState>();
    if (!m_gameFieldEnterSourceState) m_gameFieldEnterSourceState = container.TryResolve<GameFieldEnterSourceState>();
    if (!m_playerProfile) m_playerProfile = container.TryResolve<PlayerProfile>();
    if (!m_levelsOrderConfiguration) m_levelsOrderConfiguration = container.TryResolve<LevelsOrderConfiguration>();
    if (!m_chaptersConfiguration) m_chaptersConfiguration = container.TryResolve<ChaptersConfiguration>();
    if (!m_levelsLoadingConfiguration) m_levelsLoadingConfiguration = container.TryResolve<LevelsLoadingConfiguration>();
    if (!m_assetSceneLoader) m_assetSceneLoader = container.TryResolve<BehaviorTree::Engine::Assets::AssetSceneLoader>();
}

NodePtr OpenGameFieldBehaviorTree::SendAnalytics() const {
    // The saved level is looked up when this node is reached, not when the tree is built, so the
    // status reflects that moment.
    return std::make_shared<BehaviorTree::FuncBehaviorTree<>>([interaction = m_sendScreenInteractionAnalyticsEventCommand,
                                                               pending = m_gameStartAnalyticsDataState]() -> NodePtr {
        const auto status = PlayLevelChecks::SavedLevelExists() ? Analytics::LevelPlayStatus::Continue : Analytics::LevelPlayStatus::New;
        Engine::Log::Info("Saved level play status: {0}", Engine::Enum::ToString(status));
        return std::make_shared<BehaviorTree::Sequence>(NodeList{
            Action([interaction] {
                if (interaction) interaction->Execute({"PlayButton", "Lobby", std::nullopt, nullptr});
            }),
            Action([pending, status] {
                // The play status is only stored in the state here; the event executed in the step
                // before does not carry it.
                if (pending) pending->SetValue(Analytics::GameStartAnalyticsEventData{status, "Lobby"});
            }),
        });
    });
}

NodePtr OpenGameFieldBehaviorTree::Build() {
    // Local copies let the lambdas hold the members' handles themselves instead of capturing this.
    const auto profile = m_playerProfile;
    const auto raycaster = m_lobbyUIRaycaster;
    const auto button = m_playButton;
    const auto block = m_lobbyNavigationBlockState;
    const auto loaded = m_allLoadedActivitiesList;
    const auto source = m_gameFieldEnterSourceState;
    // Keeps the three input gates in step: true turns the raycaster off, sets the navigation block
    // and disables the button, false undoes all three. An absent one is skipped.
    const auto lock = [raycaster, button, block](bool locked) {
        if (raycaster) raycaster->SetEnabled(!locked);
        if (block) block->SetValue(locked);
        if (button) button->SetInteractable(!locked);
    };

    // Locking comes first so that the button takes no second press during the wait and the hide
    // effect.
    NodePtr open = std::make_shared<BehaviorTree::Sequence>(NodeList{
        Action([lock] { lock(true); }),
        LobbyNodes::WaitUntil([loaded] {
            // Holds the opening while an activity named GameField is still loaded: a list of Lobby
            // and GameField waits, Lobby alone goes on, and so does an absent list.
            if (loaded)
                for (const std::string& name : loaded->Value())
                    if (name == "GameField") return false;
            return true;
        }),
        SendAnalytics(),
        Action([source] {
            if (source) source->SetValue(std::string("Lobby"));
        }),
        std::make_shared<BehaviorTree::Selector>(NodeList{
            PlayLevelChecks::EnterGameField(m_loadNextActivityCommand, m_nextActivityIsReadyState, m_unloadActivityCommand,
                                            {LobbyNodes::Play(m_hideLobbyEffect), LobbyNodes::WaitWhilePlaying(m_hideLobbyEffect)}, {}),
            // A failed switch gives the lobby back.
            std::make_shared<BehaviorTree::Sequence>(NodeList{
                Action([lock] {
                    // Reached only when EnterGameField fails. Unlocking succeeds, so the failure
                    // node after it is needed for the opening to count as failed.
                    Engine::Log::Error("The game field could not be opened from the lobby; Play is pressable again");
                    lock(false);
                }),
                std::make_shared<BehaviorTree::ReturnFailure>(),
            }),
        }),
    });

    // Without a life the level cannot start: the lives popup instead.
    NodeList livesPopup;
    if (m_assetSceneLoader) {
        // A popup that is already loaded makes the inverted check fail, which ends this sequence
        // before a second copy is loaded.
        livesPopup.push_back(std::make_shared<BehaviorTree::Inverter>(m_assetSceneLoader->IsSceneLoaded(LivesPopupScene)));
        livesPopup.push_back(m_assetSceneLoader->LoadSceneAsync(LivesPopupScene));
        livesPopup.push_back(Action([] {
            // The scene is looked up by name, so this step has to follow the load.
            Engine::SceneManager& scenes = Engine::SceneManager::Current();
            scenes.SetActiveScene(scenes.GetSceneByName(LivesPopupScene));
        }));
    } else {
        livesPopup.push_back(Action([] { Engine::Log::Error("The lives popup cannot open: no asset-scene loader"); }));
    }

    // AlwaysSuccess keeps a player without lives out of the level: if the popup sequence failed,
    // the selector would move on to the level checks. With 0 lives and no infinite lives the popup
    // branch is taken; with 0 lives and infinite lives, or without a profile, the condition fails
    // and the checks run.
    return std::make_shared<BehaviorTree::Selector>(NodeList{
        std::make_shared<BehaviorTree::Sequence>(NodeList{
            Condition([profile] { return profile && !profile->HasInfiniteLives() && profile->PlayerLives() <= 0; }),
            std::make_shared<BehaviorTree::AlwaysSuccess>(std::make_shared<BehaviorTree::Sequence>(std::move(livesPopup))),
        }),
        PlayLevelChecks::Build({profile, m_chaptersConfiguration, m_levelsOrderConfiguration, m_levelsLoadingConfiguration, m_settings},
                               {m_loadMoreChaptersPopup, m_loadMoreChaptersAppearPopupEffect, m_newLevelsComingSoonPopup,
                                m_newLevelsComingSoonPopupEffect},
                               std::move(open)),
    });
}

} // namespace Client::Runtime
