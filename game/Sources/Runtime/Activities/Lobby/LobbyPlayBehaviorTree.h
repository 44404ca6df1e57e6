#pragma once

#include <memory>

#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class AllLoadedActivitiesList;
class GameFieldEnterSourceState;
class GameModeState;
class ILoadNextActivityCommand;
class IUnloadActivityCommand;
class NextActivityIsReadyState;

namespace Analytics {
class GameStartAnalyticsDataState;
class SendScreenInteractionAnalyticsEventCommand;
} // namespace Analytics

// The lobby's Play: waits until "GameField" is no longer loaded; Screen_Interaction
// "PlayButton" on "Lobby"; the pending Game_Start (Continue when "saved_level.json" exists in
// the persistent-data folder, else New; source "Lobby"); the journey mode and the entry source
// "Lobby"; "GameField" requested; waits until the game field reports ready; "Lobby" unloaded.
class LobbyPlayBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LobbyPlayBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;

private:
    std::shared_ptr<NextActivityIsReadyState> m_ready;
    std::shared_ptr<ILoadNextActivityCommand> m_load;
    std::shared_ptr<IUnloadActivityCommand> m_unload;
    std::shared_ptr<AllLoadedActivitiesList> m_loaded;
    std::shared_ptr<GameModeState> m_mode;
    std::shared_ptr<GameFieldEnterSourceState> m_source;
    std::shared_ptr<Analytics::GameStartAnalyticsDataState> m_pending;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_interaction;
};

} // namespace Client::Runtime
