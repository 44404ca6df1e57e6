/*
 * Builds a cell in two steps, the cell object first and its content second, because the content's
 * parent belongs to the new cell.
 */
#include "game/Sources/Runtime/Activities/GameField/CellsFactory.h"

#include "engine/Di/DiContainer.h"

namespace Client::Runtime {
namespace {

Engine::GameObject& Copy(const Engine::GameObject& prefab, Engine::Transform* parent, Engine::DiContainer* container) {
    Engine::GameObject& made =
        container ? container->InstantiatePrefab(prefab, parent) : Engine::GameObject::Instantiate(prefab, parent);
    made.SetActive(true);
    return made;
}

} // namespace

Engine::Ref<CellView> CellsFactory::Create(Engine::Transform* parent) {
    Engine::GameObject& cellObject = Copy(m_cellTemplate->GetGameObject(), parent, m_container);
    Engine::Ref<CellView> cell = cellObject.GetComponent<CellView>();
    // The content template is optional; without it SetCellContent is not called here.
    if (m_cellContentTemplate) {
        // A cell with no content parent set takes the content directly under its own object.
        Engine::Transform* contentParent =
            cell->CellContentParent() ? cell->CellContentParent().Get() : &cellObject.GetTransform();
        Engine::GameObject& content = Copy(*m_cellContentTemplate, contentParent, m_container);
        cell->SetCellContent(content);
    }
    return cell;
}

} // namespace Client::Runtime
