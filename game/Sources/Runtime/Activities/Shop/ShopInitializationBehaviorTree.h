#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class InitShopBehaviorTree;

// Prepares the shop screen's contents: with "Activity_Main" loaded (the level under the shop)
// the close button is shown; then the fill tree (InitShopBehaviorTree) runs, which lays out a
// catalogue only once. The close button is asserted present on wake.
class ShopInitializationBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GameObject> m_closeButton;
    Engine::Ref<InitShopBehaviorTree> m_initShop;

    ShopInitializationBehaviorTree() = default;
    ShopInitializationBehaviorTree(const ShopInitializationBehaviorTree&) = default;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShopInitializationBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
