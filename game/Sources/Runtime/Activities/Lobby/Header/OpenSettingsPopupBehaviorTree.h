#pragma once

#include <memory>

#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The profile button: "Screen_Shown" "Profile_Settings" {"source": "Lobby"} with the game type
// of the mode held at build, "Screen_Interaction" "Lobby" "PlayerProfile", then the asset
// scene "PlayerProfileSettingsPopup" loaded (Running until it is). Services left unset are
// resolved from the scene.
class OpenSettingsPopupBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr const char* PopupScene = "PlayerProfileSettingsPopup";

    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_sceneLoader;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> m_sendGenericAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    std::shared_ptr<GameModeState> m_gameModeState;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<OpenSettingsPopupBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
