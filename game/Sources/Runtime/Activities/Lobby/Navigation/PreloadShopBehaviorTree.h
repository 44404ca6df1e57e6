#pragma once

#include <memory>

#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace BehaviorTree::Engine::Assets {
class AssetSceneLoader;
}

namespace Client::Runtime {

class InitShopCommand;
class ShopState;

// The start-up's shop preload, always succeeding: InitShopCommand's catalogue into ShopState
// (a failure is logged and leaves ShopState as it was), then the load of "Activity_Shop"
// queued unless it is loaded. On Awake its object leaves its parent and is kept across
// scene unloads, so the tree outlives the start-up scene.
class PreloadShopBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<PreloadShopBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    void Awake() override;
    BehaviorTree::NodePtr Build() override;

private:
    std::shared_ptr<InitShopCommand> m_initShop;
    std::shared_ptr<ShopState> m_shop;
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_assetSceneLoader;
};

} // namespace Client::Runtime
