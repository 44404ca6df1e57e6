#pragma once

#include <memory>

#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/State/LobbyStates.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The coins counter's press in the lobby, a sequence: the unload of "LivesPopup" queued when
// it is open; "Screen_Shown" "Shop" {"source": "Lobby_Coins_Press"} (Journey) and
// "Screen_Interaction" "Lobby" "CoinsCounter"; ShopActiveState := true; the selected lobby
// tab := Shop, which the navigation follows. Services left unset are resolved from the scene.
class OpenShopFromLobbyBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr const char* LivesPopupScene = "LivesPopup";

    std::shared_ptr<SelectedLobbyNavigationState> m_selectedLobbyNavigationState;
    std::shared_ptr<ShopActiveState> m_shopActiveState;
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_sceneLoader;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> m_sendGenericAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<OpenShopFromLobbyBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
