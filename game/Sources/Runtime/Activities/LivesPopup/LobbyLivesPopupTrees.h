#pragma once

#include <memory>

#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

inline constexpr const char* LivesPopupSceneName = "LivesPopup";

// The lobby's lives counter: with the shop closed and "LivesPopup" not open, Screen_Shown
// "Lives_Popup" {"source": "Lobby_Lives_Counter"}, Screen_Interaction "Lobby" / "Lives",
// "LivesPopup" loaded and waited for, then made the active scene. Always Success.
class OpenLivesPopupBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<ShopActiveState> m_shopActiveState;
    std::shared_ptr<GameModeState> m_gameModeState;
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_assetSceneLoader;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> m_sendGenericAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<OpenLivesPopupBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

// The lobby popup's close: Screen_Interaction "Lives_Popup" / "close", "LivesPopup" unloaded.
class HideLivesPopupBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_assetSceneLoader;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<HideLivesPopupBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

// The lobby popup's refill: the refill tree, Screen_Interaction "Lives_Popup" /
// "RestoreLivesPaid", and when the refill opened the shop the popup unloaded; after a paid
// refill it stays open and is filled again with the new lives.
class RestoreLivesFromLobbyBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_restoreLivesBehaviorTree;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_livesPopupBehaviorTree;
    std::shared_ptr<ShopActiveState> m_shopActiveState;
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_assetSceneLoader;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RestoreLivesFromLobbyBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_restoreLivesBehaviorTree);
        map.Remap(m_livesPopupBehaviorTree);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
