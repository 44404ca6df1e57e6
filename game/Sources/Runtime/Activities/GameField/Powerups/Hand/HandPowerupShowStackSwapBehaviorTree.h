#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/GameField/GameFieldView.h"
#include "game/Sources/Runtime/Activities/GameField/Powerups/Hand/HandPowerupData.h"
#include "game/Sources/Runtime/Activities/GameField/Powerups/Hand/HandPowerupResetSwapPreviewBehaviorTree.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The swap preview for the hovered cell of a drag, a sequence:
// 1. go on only when the preview state differs from the hovered cell (once per hovered cell);
// 2. the reset tree with the start cell;
// 3. the preview state := the hovered cell;
// 4. a hovered planks cell: with planks on the start cell too, the hovered planks object moved
//    to the start cell's position; else the two planks displays crossed (the hovered one shows
//    the start cell's initial and current counts, the start one the hovered cell's). Any
//    other hovered cell: its stack moved to the start cell's x and y, its z kept.
// Step 1 reads the preview state when the tree runs, so the tree built for an argument is
// kept and returned again while the argument stays the same; another argument builds anew.
class HandPowerupShowStackSwapBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<HandPowerupDragData> {
public:
    Engine::Ref<GameFieldView> m_gameFieldView;
    Engine::Ref<HandPowerupResetSwapPreviewBehaviorTree> m_resetSwapPreviewBehaviorTree;
    std::shared_ptr<HandPowerupStackPreviewCoordinatesState> m_previewStackCoordinates;

    HandPowerupShowStackSwapBehaviorTree() = default;
    // A copy builds its own trees.
    HandPowerupShowStackSwapBehaviorTree(const HandPowerupShowStackSwapBehaviorTree& other)
        : ComponentBehaviorTree(other),
          m_gameFieldView(other.m_gameFieldView),
          m_resetSwapPreviewBehaviorTree(other.m_resetSwapPreviewBehaviorTree),
          m_previewStackCoordinates(other.m_previewStackCoordinates) {}

    BehaviorTree::NodePtr Execute(HandPowerupDragData data) override;
    // Trees built so far (the reuse shows in it).
    int Builds() const noexcept { return m_builds; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<HandPowerupShowStackSwapBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_gameFieldView);
        map.Remap(m_resetSwapPreviewBehaviorTree);
    }

protected:
    BehaviorTree::NodePtr Build(HandPowerupDragData data) override;

private:
    BehaviorTree::NodePtr m_lastTree;
    HandPowerupDragData m_lastData;
    int m_builds = 0;
};

} // namespace Client::Runtime
