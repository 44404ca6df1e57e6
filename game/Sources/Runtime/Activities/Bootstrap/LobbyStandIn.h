#pragma once

#include <memory>

#include "engine/Math/Color.h"
#include "engine/Scenes/SceneRegistry.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "game/Sources/Runtime/System/Look/Look.h"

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

// The lobby until its own screens exist: in the dispatcher's context, LobbyInstaller, the two
// lobby component states (object "LobbyStates"), an entry tree that
// reports the activity ready a frame after the load, and a canvas with a full-screen
// background and the Play button (the look's button labelled "Play") whose click runs
// LobbyPlayBehaviorTree on the button's own instruction.
namespace LobbyStandIn {

inline constexpr const char* PlayButtonName = "PlayButton";
inline constexpr Engine::Color Background = Look::Palette::Background;
inline constexpr Engine::Color PlayButton = Look::Palette::Button;

void Build(Engine::SceneBuildContext& context);

} // namespace LobbyStandIn
} // namespace Client::Runtime
