#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/GraphicRaycaster.h"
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
class ILoadNextActivityCommand;
class IUnloadActivityCommand;
class LevelsOrderConfiguration;
class LobbyNavigationBlockState;
class NextActivityIsReadyState;
class PlayerProfile;
struct LevelsLoadingConfiguration;

namespace Analytics {
class GameStartAnalyticsDataState;
class SendScreenInteractionAnalyticsEventCommand;
} // namespace Analytics

// The lobby's Play. A selector:
// 0. no lives and no infinite lives: the asset scene "LivesPopup" loaded (unless it is) and
//    made the active scene; nothing else happens;
// 1.–2. the chapter and last-level checks every Play shares (`PlayLevelChecks::Build`): the
//    load-more-chapters or new-levels-coming-soon popup;
// 3. the level opened: the interface's raycaster off, navigation blocked, Play inert, a wait
//    while "GameField" is still loaded, the analytics (Screen_Interaction "Lobby"
//    "PlayButton"; the pending Game_Start with Continue when "saved_level.json" exists, else
//    New, from "Lobby"), the entry source "Lobby", "GameField" requested, the hide effect
//    played and awaited, a wait until the game field is ready, "Lobby" unloaded. When the
//    request or the unload throws, it is logged and raycaster, button and navigation are
//    given back so the player can press again; the tree fails.
// What is not set is resolved from the scene's context when injected.
class OpenGameFieldBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::Button> m_playButton;
    Engine::Ref<Engine::GraphicRaycaster> m_lobbyUIRaycaster;
    Engine::Ref<Effects::Effect<>> m_hideLobbyEffect;
    Engine::Ref<Engine::GameObject> m_loadMoreChaptersPopup;
    Engine::Ref<Effects::Effect<>> m_loadMoreChaptersAppearPopupEffect;
    Engine::Ref<Engine::GameObject> m_newLevelsComingSoonPopup;
    Engine::Ref<Effects::Effect<>> m_newLevelsComingSoonPopupEffect;

    std::shared_ptr<ILoadNextActivityCommand> m_loadNextActivityCommand;
    std::shared_ptr<IUnloadActivityCommand> m_unloadActivityCommand;
    std::shared_ptr<NextActivityIsReadyState> m_nextActivityIsReadyState;
    std::shared_ptr<AllLoadedActivitiesList> m_allLoadedActivitiesList;
    std::shared_ptr<LobbyNavigationBlockState> m_lobbyNavigationBlockState;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    std::shared_ptr<Analytics::GameStartAnalyticsDataState> m_gameStartAnalyticsDataState;
    std::shared_ptr<GameFieldEnterSourceState> m_gameFieldEnterSourceState;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<LevelsOrderConfiguration> m_levelsOrderConfiguration;
    std::shared_ptr<ChaptersConfiguration> m_chaptersConfiguration;
    std::shared_ptr<LevelsLoadingConfiguration> m_levelsLoadingConfiguration;
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_assetSceneLoader;
    // The stored settings (none: the runtime's).
    std::shared_ptr<Engine::ISettingsStore> m_settings;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<OpenGameFieldBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        ComponentBehaviorTree::RemapReferences(map);
        map.Remap(m_playButton);
        map.Remap(m_lobbyUIRaycaster);
        map.Remap(m_hideLobbyEffect);
        map.Remap(m_loadMoreChaptersPopup);
        map.Remap(m_loadMoreChaptersAppearPopupEffect);
        map.Remap(m_newLevelsComingSoonPopup);
        map.Remap(m_newLevelsComingSoonPopupEffect);
    }

    // The analytics step, its subtree made when the node starts.
    BehaviorTree::NodePtr SendAnalytics() const;

    static constexpr const char* LivesPopupScene = "LivesPopup";

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
