/*
 * Keeps cell views in a flat list keyed by field coordinates. Initialize fills it, HasCell and
 * GetCell both search it through Find, and RemapReferences redirects the held references after a
 * clone.
 */
#include "game/Sources/Runtime/Activities/GameField/GameFieldView.h"

#include <string>

#include "engine/Core/Log.h"

namespace Client::Runtime {

void GameFieldView::Initialize(std::span<const Engine::Ref<CellView>> cellViews) {
    for (const Engine::Ref<CellView>& view : cellViews) {
        const Client::Runtime::FieldCoordinates coordinates = view->FieldCoordinates();
        std::string name = "Cell:(";
        view->GetGameObject().SetName(name.append(coordinates.ToString()).append(")"));
        bool replaced = false;
        // Keeps one entry per coordinates, so Find may stop at its first match. With A, B, C held,
        // a new view at B's coordinates gives A, new B, C.
        for (auto& [key, cell] : m_fieldCells) {
            if (key == coordinates) {
                cell = view;
                replaced = true;
                break;
            }
        }
        if (!replaced) m_fieldCells.emplace_back(coordinates, view);
    }
}

// The result points into the vector, so an Initialize that appends can invalidate it; GetCell
// therefore hands out a copy.
const Engine::Ref<CellView>* GameFieldView::Find(const Client::Runtime::FieldCoordinates& coordinates) const {
    for (const auto& [key, cell] : m_fieldCells)
        if (key == coordinates) return &cell;
    return nullptr;
}

bool GameFieldView::HasCell(const Client::Runtime::FieldCoordinates& coordinates) const {
    return Find(coordinates) != nullptr;
}

Engine::Ref<CellView> GameFieldView::GetCell(const Client::Runtime::FieldCoordinates& coordinates) const {
    if (const Engine::Ref<CellView>* cell = Find(coordinates)) return *cell;
    Engine::Log::Error("field doesn't contain cell view coordinates {}", coordinates.ToString());
    return {};
}

// Clone copies the members as they are, so the copy starts with its source's references; the
// coordinate keys need no remapping.
void GameFieldView::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_cellsParent);
    for (auto& entry : m_fieldCells) map.Remap(entry.second);
}

} // namespace Client::Runtime
