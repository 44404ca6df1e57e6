#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

class ShopInputBlockedState;

// The two trees ShopIputBlockerRunner runs at every write of ShopInputBlockedState. Each reads
// the state when it runs, so the latest write decides. The state is injected unless set.

// The input blocker shown while blocked, hidden otherwise.
class BlockShopInputBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GameObject> m_inputBlocker;
    std::shared_ptr<ShopInputBlockedState> m_shopInputBlockedState;

    BlockShopInputBehaviorTree() = default;
    BlockShopInputBehaviorTree(const BlockShopInputBehaviorTree&) = default;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<BlockShopInputBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_inputBlocker); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

// The purchase's process panel (asserted present on wake): blocked shows it, completes its
// show effect and plays it again; not blocked hides it and completes the effect.
class ShowPurchaseProcessPanelBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GameObject> m_panel;
    Engine::Ref<Effects::Effect<>> m_showEffect; // none: the panel only appears
    std::shared_ptr<ShopInputBlockedState> m_shopInputBlockedState;

    ShowPurchaseProcessPanelBehaviorTree() = default;
    ShowPurchaseProcessPanelBehaviorTree(const ShowPurchaseProcessPanelBehaviorTree&) = default;
    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<ShowPurchaseProcessPanelBehaviorTree>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_panel);
        map.Remap(m_showEffect);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    void Awake() override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
