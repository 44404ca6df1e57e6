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
    virtual Engine::Ref<CellView> Create() = 0;
};

// Makes a cell view from the cell template and puts a copy of the cell content template
// under its content parent (both copies injected through the container when given); the
// copies are active whatever the templates' own flags.
class CellsFactory final : public ICellsFactory {
public:
    CellsFactory(Engine::Ref<CellView> cellTemplate, Engine::Ref<Engine::GameObject> cellContentTemplate,
                 Engine::DiContainer* container)
        : m_cellTemplate(std::move(cellTemplate)), m_cellContentTemplate(std::move(cellContentTemplate)),
          m_container(container) {}

    Engine::Ref<CellView> Create() override;

private:
    Engine::Ref<CellView> m_cellTemplate;
    Engine::Ref<Engine::GameObject> m_cellContentTemplate;
    Engine::DiContainer* m_container;
};

} // namespace Client::Runtime
