#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/GameField/Powerups/Hand/HandPowerupInputHandler.h"
#include "game/Sources/Runtime/Activities/GameField/Powerups/Hand/HandPowerupResetSwapPreviewBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/Powerups/Hand/HandPowerupShowStackSwapBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/Powerups/Hand/HandPowerupStackDropHandlerBehaviorTree.h"
#include "packages/behaviortree-engine/Core/Runners/BaseRunner.h"
#include "packages/behaviortree-engine/Core/Runners/EventSubscription.h"

namespace Client::Runtime {

// The three runners of the hand's input events. Each listens to its event of
// m_handPowerupInputHandler while it is enabled, stores the event's argument and runs, through
// its instruction, the tree its tree component gives for that argument.

// StackDropped: the drop tree.
class HandPowerupStackDroppedRunner final : public BehaviorTree::Engine::BaseRunner {
public:
    Engine::Ref<HandPowerupStackDropHandlerBehaviorTree> m_tree;
    Engine::Ref<HandPowerupInputHandler> m_handPowerupInputHandler;

    void Dropped(HandPowerupResult result);
    const HandPowerupResult& Result() const noexcept { return m_result; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<HandPowerupStackDroppedRunner>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        BaseRunner::RemapReferences(map);
        map.Remap(m_tree);
        map.Remap(m_handPowerupInputHandler);
    }

protected:
    void OnEnable() override;
    void OnDisable() override { m_subscription.Unsubscribe(); }
    BehaviorTree::NodePtr Tree() override { return m_built; }

private:
    HandPowerupResult m_result;
    BehaviorTree::NodePtr m_built;
    BehaviorTree::Engine::Detail::EventSubscription m_subscription;
};

// DragOverStackStarted: the swap preview.
class HandPowerupDraggedOverStackRunner final : public BehaviorTree::Engine::BaseRunner {
public:
    Engine::Ref<HandPowerupShowStackSwapBehaviorTree> m_tree;
    Engine::Ref<HandPowerupInputHandler> m_handPowerupInputHandler;

    void DraggedOver(HandPowerupDragData data);
    const HandPowerupDragData& DragData() const noexcept { return m_dragData; }

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<HandPowerupDraggedOverStackRunner>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override {
        BaseRunner::RemapReferences(map);
        map.Remap(m_tree);
        map.Remap(m_handPowerupInputHandler);
    }

protected:
    void OnEnable() override;
    void OnDisable() override { m_subscription.Unsubscribe(); }
    BehaviorTree::NodePtr Tree() override { return m_built; }

private:
    HandPowerupDragData m_dragData;
    BehaviorTree::NodePtr m_built;
    BehaviorTree::Engine::Detail::EventSubscription m_subscription;
};

// DragOverStackFinished: the preview's reset for the given (start) cell.
class HandPowerupDraggedOverStackFinishedRunner final : public BehaviorTree::Engine::BaseRunner {
public:
    Engine::Ref<HandPowerupResetSwapPreviewBehaviorTree> m_handPowerupResetSwapPreviewBehaviorTree;
    Engine::Ref<HandPowerupInputHandler> m_handPowerupInputHandler;

    void Finished(Engine::Ref<CellView> cell);

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<HandPowerupDraggedOverStackFinishedRunner>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override {
        BaseRunner::RemapReferences(map);
        map.Remap(m_handPowerupResetSwapPreviewBehaviorTree);
        map.Remap(m_handPowerupInputHandler);
    }

protected:
    void OnEnable() override;
    void OnDisable() override { m_subscription.Unsubscribe(); }
    BehaviorTree::NodePtr Tree() override { return m_tree; }

private:
    BehaviorTree::NodePtr m_tree;
    BehaviorTree::Engine::Detail::EventSubscription m_subscription;
};

} // namespace Client::Runtime
