/*
 * Lays out calendar cells from their order among the page's children. Arrange remembers the child
 * count it worked with, and LateUpdate compares against it, so a reorder that keeps the count
 * needs a direct call to Arrange.
 */
#include "game/Sources/Runtime/Activities/DailyChallenge/View/CalendarGrid.h"

#include "engine/Ui/RectTransform.h"

namespace Client::Runtime {

void CalendarGrid::Arrange() {
    Engine::GameObject& page = GetGameObject();
    int slot = 0;
    for (int i = 0; i < page.ChildCount(); ++i) {
        Engine::GameObject& child = page.GetChild(i);
        if (m_header && &m_header.Value() == &child) continue;
        auto* rect = dynamic_cast<Engine::RectTransform*>(&child.GetTransform());
        if (!rect) continue;
        const int column = slot % Columns;
        const int row = slot / Columns;
        // Advanced only for a placed child, so a skipped one leaves no gap.
        ++slot;
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({0, 1});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta(m_cellSize);
        // The pivot is the cell's centre and y grows upwards: with the default sizes, slot 8 is
        // column 1, row 1, at x = 130 + 60 = 190, y = -190.
        rect->SetAnchoredPosition({static_cast<float>(column) * (m_cellSize.x + m_spacing.x) + m_cellSize.x / 2,
                                   -(m_headerHeight + static_cast<float>(row) * (m_cellSize.y + m_spacing.y) + m_cellSize.y / 2)});
    }
    m_arrangedChildren = page.ChildCount();
}

void CalendarGrid::OnEnable() { Arrange(); }

void CalendarGrid::LateUpdate() {
    if (GetGameObject().ChildCount() != m_arrangedChildren) Arrange();
}

} // namespace Client::Runtime
