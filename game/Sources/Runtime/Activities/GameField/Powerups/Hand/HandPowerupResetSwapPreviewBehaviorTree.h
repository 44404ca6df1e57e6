#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/GameField/CellView.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldView.h"
#include "game/Sources/Runtime/Activities/GameField/Powerups/Hand/HandPowerupData.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// Takes the swap preview back for a cell c (the drag's start cell). Always Success; a
// sequence that stops at the first step that fails:
// 1. the preview state holds a cell;
// 2. that cell (it exists): its stack and its planks object back in place (local zero), its
//    cell's end swap effect played, its planks display refreshed with its own counts;
// 3. c's planks display refreshed with c's counts as they were when the reset started;
// 4. the preview state cleared.
// A tree per cell (m_disableCache).
class HandPowerupResetSwapPreviewBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<Engine::Ref<CellView>> {
public:
    Engine::Ref<GameFieldView> m_gameFieldView;
    std::shared_ptr<HandPowerupStackPreviewCoordinatesState> m_previewStack;

    HandPowerupResetSwapPreviewBehaviorTree() { m_disableCache = true; }

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<HandPowerupResetSwapPreviewBehaviorTree>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_gameFieldView); }

protected:
    BehaviorTree::NodePtr Build(Engine::Ref<CellView> cell) override;
};

} // namespace Client::Runtime
