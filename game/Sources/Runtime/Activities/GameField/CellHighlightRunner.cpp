/*
 * Each event first replaces m_tree, which Tree() hands to the runner, and then starts the runner,
 * so the run uses the new tree.
 */
#include "game/Sources/Runtime/Activities/GameField/CellHighlightRunner.h"

namespace Client::Runtime {

void CellHighlightRunner::OnEnable() {
    if (m_cellView) m_subscription = m_cellView->Highlight().Connect([this](bool value) { Highlight(value); });
}

void CellHighlightRunner::Highlight(bool highlighted) {
    if (!m_cellHighlightBehaviorTree) return;
    m_tree = m_cellHighlightBehaviorTree->Execute(highlighted);
    Execute();
}

} // namespace Client::Runtime
