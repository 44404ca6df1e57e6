#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Button.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/Effect.h"

namespace Engine {
class ISettingsStore;
}

namespace Client::Runtime {

struct ChaptersConfiguration;
class GameFieldEnterSourceState;
class ILoadNextActivityCommand;
class IUnloadActivityCommand;
class LevelsOrderConfiguration;
class NextActivityIsReadyState;
class PlayOneShotEffect;
class PlayerProfile;
struct LevelsLoadingConfiguration;

namespace Analytics {
class GameStartAnalyticsDataState;
class SendScreenInteractionAnalyticsEventCommand;
} // namespace Analytics

// The popup's Play, with whether "saved_level.json" exists taken at build. The chapter and
// last-level checks of every Play (`PlayLevelChecks::Build`: the load-more-chapters or the
// new-levels-coming-soon popup), else the level: Play inert, the entry source "Streak",
// "Streak_Popup" "PlayButton", the pending Game_Start (Continue when saved, else New) from
// "Streak_Popup", "GameField" requested, a wait until it is ready, the streak ambient
// stopped, "Lobby" unloaded, "StreakPopup" unloaded (queued).
// What is not set is resolved from the scene's context when injected.
class StreakPopupPlayBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::Button> m_playButton;
    Engine::Ref<Engine::GameObject> m_loadMoreChaptersPopup;
    Engine::Ref<Effects::Effect<>> m_loadMoreChaptersAppearPopupEffect;
    Engine::Ref<Engine::GameObject> m_newLevelsComingSoonPopup;
    Engine::Ref<Effects::Effect<>> m_newLevelsComingSoonPopupEffect;

    std::shared_ptr<ILoadNextActivityCommand> m_loadNextActivityCommand;
    std::shared_ptr<IUnloadActivityCommand> m_unloadActivityCommand;
    std::shared_ptr<NextActivityIsReadyState> m_nextActivityIsReadyState;
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_sceneLoader;
    std::shared_ptr<PlayOneShotEffect> m_playOneShotEffect;
    std::shared_ptr<LevelsOrderConfiguration> m_levelsOrderConfiguration;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<ChaptersConfiguration> m_chaptersConfiguration;
    std::shared_ptr<LevelsLoadingConfiguration> m_levelsLoadingConfiguration;
    std::shared_ptr<GameFieldEnterSourceState> m_gameFieldEnterSourceState;
    std::shared_ptr<Analytics::GameStartAnalyticsDataState> m_gameStartAnalyticsDataState;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    // The stored settings (none: the runtime's).
    std::shared_ptr<Engine::ISettingsStore> m_settings;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<StreakPopupPlayBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        ComponentBehaviorTree::RemapReferences(map);
        map.Remap(m_playButton);
        map.Remap(m_loadMoreChaptersPopup);
        map.Remap(m_loadMoreChaptersAppearPopupEffect);
        map.Remap(m_newLevelsComingSoonPopup);
        map.Remap(m_newLevelsComingSoonPopupEffect);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
