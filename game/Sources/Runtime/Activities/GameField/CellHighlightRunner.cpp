#include "game/Sources/Runtime/Activities/GameField/CellHighlightRunner.h"

namespace Client::Runtime {

void CellHighlightRunner::OnEnable() {
    if (m_cellView) m_subscription = m_cellView->Highlight().Connect([this](bool value) { Highlight(value); });
}

void CellHighlightRunner::Start() {
    if (!m_cellView) return;
    if (auto renderer = m_cellView->Renderer()) m_cellMaterial = renderer->SharedMaterial();
    m_started = true;
}

void CellHighlightRunner::Highlight(bool highlighted) {
    if (!m_started) Start();
    auto renderer = m_cellView->Renderer();
    if (!renderer) return;
    renderer->SetSharedMaterial(highlighted ? m_cellView->HighlightMaterial() : m_cellMaterial);
}

} // namespace Client::Runtime
