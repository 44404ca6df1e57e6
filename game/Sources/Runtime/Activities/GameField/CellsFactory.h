#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/GameField/CellView.h"

namespace Engine {
class DiContainer;
}

namespace Client::Runtime {

class ICellsFactory {
public:
    virtual ~ICellsFactory() = default;
    // A new cell view under `parent`; null: at the root of the scene being built, or of the
    // active scene.
    virtual Engine::Ref<CellView> Create(Engine::Transform* parent) = 0;
    Engine::Ref<CellView> Create() { return Create(nullptr); }
};

// Makes a cell view from the cell template and puts a copy of the cell content template
// under its content parent (both copies injected through the container when given); the
// copies are active whatever the templates' own flags. The cell's behaviours awake and
// enable under the given parent, in its scene, before the content is made; then the
// content's.
class CellsFactory final : public ICellsFactory {
public:
    CellsFactory(Engine::Ref<CellView> cellTemplate, Engine::Ref<Engine::GameObject> cellContentTemplate,
                 Engine::DiContainer* container)
        : m_cellTemplate(std::move(cellTemplate)), m_cellContentTemplate(std::move(cellContentTemplate)),
          m_container(container) {}

    using ICellsFactory::Create;
    Engine::Ref<CellView> Create(Engine::Transform* parent) override;

private:
    Engine::Ref<CellView> m_cellTemplate;
    Engine::Ref<Engine::GameObject> m_cellContentTemplate;
    Engine::DiContainer* m_container;
};

} // namespace Client::Runtime
