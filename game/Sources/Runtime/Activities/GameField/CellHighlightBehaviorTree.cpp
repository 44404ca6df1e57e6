/*
 * Swaps the material on a cell's renderer to show or clear its highlight. Prime notes the renderer
 * and its first material once, and Build makes a tree that puts on either the highlight material
 * or that first one. Noting must come before the first swap, or the highlight itself would be
 * taken for the cell's own look.
 */
#include "game/Sources/Runtime/Activities/GameField/CellHighlightBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Activities/GameField/CellView.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"

namespace Client::Runtime {

void CellHighlightBehaviorTree::Prime() {
    if (m_primed) return;
    if (!m_cellView) {
        Engine::Log::Error("CellHighlightBehaviorTree on {}: no cell view", GetGameObject().Name());
        return;
    }
    // Set only after the cell view is known, so a call that stopped above is tried again next
    // time.
    m_primed = true;
    Engine::Ref<Engine::Renderer> renderer = m_cellView->Renderer();
    if (renderer) m_cellMaterial = renderer->SharedMaterial();
    m_rendererState->SetValue(std::move(renderer));
}

BehaviorTree::NodePtr CellHighlightBehaviorTree::Build(bool value) {
    if (!m_cellView) throw Engine::MissingObjectError("CellHighlightBehaviorTree: the cell view is not set.");
    Prime();
    auto renderer = m_rendererState;
    Engine::Ref<CellView> cell = m_cellView;
    auto own = m_cellMaterial;
    // The renderer is read from the state when a step runs, and without one the step changes
    // nothing.
    const auto put = [renderer](std::shared_ptr<Engine::Material> material) {
        if (Engine::Renderer* target = renderer->Value().Get()) target->SetSharedMaterial(std::move(material));
    };
    using namespace BehaviorTree;
    // When value is false the condition fails and the selector goes on to the second sequence,
    // which has no condition.
    return std::make_shared<Selector>(NodeList{
        std::make_shared<Sequence>(NodeList{
            std::make_shared<ConditionNode>([value] { return value; }),
            std::make_shared<ActionNode>([put, cell] { put(cell ? cell->HighlightMaterial() : nullptr); }),
        }),
        std::make_shared<Sequence>(NodeList{
            std::make_shared<ActionNode>([put, own] { put(own); }),
        }),
    });
}

} // namespace Client::Runtime
