#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/CanvasGroup.h"
#include "game/Sources/Runtime/System/Analytics/ScreenInteractionEventData.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/Effect.h"

namespace Engine {
class ISettingsStore;
}

namespace Client::Runtime {

class AllLoadedActivitiesList;
struct ChaptersConfiguration;
class GameFieldEnterSourceState;
class HapticsConfigurationProvider;
class ILoadNextActivityCommand;
class IUnloadActivityCommand;
class LevelsOrderConfiguration;
class NextActivityIsReadyState;
class PlayOneShotEffect;
class PlayerProfile;
struct LevelsLoadingConfiguration;
namespace Analytics {
class GameStartAnalyticsDataState;
}
namespace Haptic {
class PlayOneShotHaptic;
}

// The race screen's Play: the next journey level, leaving the race screen and the lobby.
// Built at each press (whether "saved_level.json" exists is read then), a Sequence:
// 1. the haptic ButtonPress;
// 2. the chapter and last-level checks every Play shares (`PlayLevelChecks::Build`): the
//    load-more-chapters or the new-levels-coming-soon popup, and the tree ends there;
// 3. else the race screen's controls inert (m_raceScreenGroup not interactable: a close in the
//    middle would leave the lobby under the level); "GameField" requested; "Screen_Interaction"
//    "Race" "play_level"; the pending Game_Start (Continue when the level file was there, else
//    New) from "Race"; the entry source "Race"; a wait until the game field is ready; "Lobby"
//    unloaded; the race ambience and the effect channel stopped; a wait until "Lobby" has left
//    the loaded activities; "Race" unloaded (queued). A request to the dispatcher that throws
//    is logged, gives the controls back and fails the tree; the race screen stays.
// What is not set is resolved from the scene's context when injected.
class RacePlayLevelBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr const char* SceneName = "Race";
    static constexpr const char* InteractionElement = "play_level";

    Engine::Ref<Engine::GameObject> m_loadMoreChaptersPopup;
    Engine::Ref<Effects::Effect<>> m_loadMoreChaptersAppearPopupEffect;
    Engine::Ref<Engine::GameObject> m_newLevelsComingSoonPopup;
    Engine::Ref<Effects::Effect<>> m_newLevelsComingSoonPopupEffect;
    Engine::Ref<PlayOneShotEffect> m_playOneShotEffect;
    Engine::Ref<Engine::CanvasGroup> m_raceScreenGroup;

    std::shared_ptr<ILoadNextActivityCommand> m_loadNextActivityCommand;
    std::shared_ptr<IUnloadActivityCommand> m_unloadActivityCommand;
    std::shared_ptr<NextActivityIsReadyState> m_nextActivityIsReadyState;
    std::shared_ptr<AllLoadedActivitiesList> m_allLoadedActivitiesList;
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_sceneLoader;
    std::shared_ptr<Analytics::ISendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    std::shared_ptr<Analytics::GameStartAnalyticsDataState> m_gameStartAnalyticsDataState;
    std::shared_ptr<GameFieldEnterSourceState> m_gameFieldEnterSourceState;
    std::shared_ptr<Haptic::PlayOneShotHaptic> m_playOneShotHaptic;
    std::shared_ptr<HapticsConfigurationProvider> m_hapticsConfigurationProvider;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<LevelsOrderConfiguration> m_levelsOrderConfiguration;
    std::shared_ptr<ChaptersConfiguration> m_chaptersConfiguration;
    std::shared_ptr<LevelsLoadingConfiguration> m_levelsLoadingConfiguration;
    // The stored settings (none: the runtime's).
    std::shared_ptr<Engine::ISettingsStore> m_settings;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RacePlayLevelBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
