#pragma once

#include <memory>

#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace BehaviorTree::Engine::Assets {
class AssetSceneLoader;
}

namespace Client::Runtime {

class InitShopCommand;
class NextActivityIsReadyState;
class ShopState;

// The least of the start-up's trees that later features own; each always succeeds.
namespace StandIns {

// The shop preload: InitShopCommand's shop into ShopState (an error is logged), then an empty
// "Activity_Shop" loaded unless it is. On Awake its object is kept across scene unloads.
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

// An activity's entry: waits one frame, then sets NextActivityIsReadyState.
class ActivityEntryBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ActivityEntryBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;

private:
    std::shared_ptr<NextActivityIsReadyState> m_ready;
};

} // namespace StandIns
} // namespace Client::Runtime
