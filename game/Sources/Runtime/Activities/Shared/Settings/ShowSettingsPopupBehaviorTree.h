#pragma once

#include <memory>

#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/State/ActivityStates.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The settings buttons of the lobby and the level. A sequence:
// 1. a selector: with "GameField" among the loaded activities, Screen_Shown "Settings"
//    {"source": "Game_Screen"} and Screen_Interaction "Game_Screen" / "Settings"; else with
//    "Lobby", Screen_Shown {"source": "Lobby"} and Screen_Interaction "Lobby" / "Settings";
//    with neither the tree fails and nothing opens;
// 2. "SettingsPopup" loaded (Running until it is).
// Services left unset are resolved from the scene.
class ShowSettingsPopupBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<AllLoadedActivitiesList> m_allLoadedActivitiesList;
    std::shared_ptr<GameModeState> m_gameModeState;
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_assetSceneLoader;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> m_sendGenericAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowSettingsPopupBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
