#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/System/LiveOps/InitShopCommand.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/commands/Commands/IAsyncCommand.h"

namespace Client::Runtime {

class ICheckInternetConnectionCommand;
class ShopActiveState;
class ShopInitializationBehaviorTree;
class ShopState;

// Shows and hides the shop screen (m_view), as ShopActiveState reads when the tree starts:
// - true with a catalogue in ShopState: "Activity_Shop" made the active scene, the view shown
//   (and the initialisation run when no catalogue was laid out yet: a fetch whose activation
//   a close cut short);
// - true without one: the connection check; connected, the catalogue fetched (InitShopCommand)
//   into ShopState, a failed fetch logged and the state kept, then the scene made active, the
//   view shown and ShopInitializationBehaviorTree run; not connected (or a failing check), the
//   view shown empty: nothing fetched, ConnectionLostState left alone;
// - false: the scene made active, the view hidden.
// Services left unset are injected.
class ShopActivationBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GameObject> m_view;
    Engine::Ref<ShopInitializationBehaviorTree> m_initialization;
    std::shared_ptr<ShopActiveState> m_shopActiveState;
    std::shared_ptr<ICheckInternetConnectionCommand> m_checkConnection;
    std::shared_ptr<ShopState> m_shopState;
    std::shared_ptr<Commands::IAsyncCommand<ShopPtr>> m_initShopCommand;

    ShopActivationBehaviorTree() = default;
    ShopActivationBehaviorTree(const ShopActivationBehaviorTree&) = default;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShopActivationBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
