#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/Math/Vector3.h"
#include "game/Sources/Runtime/Activities/GameField/CalculateGameBoardSize.h"
#include "game/Sources/Runtime/Activities/GameField/CellsFactory.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/SpawnChipsCommand.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldView.h"
#include "game/Sources/Runtime/Activities/GameField/LevelSave/ILoadGameSaveCommand.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "game/Sources/Runtime/Configuration/SavedLevelConfiguration.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentCommand.h"
#include "packages/commands/Commands/ICommand.h"

namespace Client::Runtime {

// Builds the board views of a level: one cell view per cell with its preset chips from the
// pool, placed on the hexagonal grid under the board's cells parent, turned against the
// board's rotation, then the panel moved so that the board is centred, and the views
// registered with the board view. A preset chip the pool cannot make is logged with the
// level, cell and symbol and left out.
class InitializeGameFieldCommand final
    : public Commands::Engine::NoResponseComponentCommand<Engine::Ref<GameFieldView>, LevelConfiguration> {
public:
    struct YOffsetParameter {
        int LevelMaxSize = 0;
        float YOffset = 0.0f;
    };

    std::shared_ptr<ICellsFactory> m_cellsFactory;
    std::shared_ptr<ISpawnChipsCommand> m_spawnChipsCommand;
    std::shared_ptr<const CalculateGameBoardSize> m_calculateGameBoardSize;
    std::shared_ptr<ILoadGameSaveCommand> m_loadGameSaveCommand;
    std::shared_ptr<const LevelConfiguration> m_gameLevelConfiguration;
    std::vector<YOffsetParameter> m_yOffsetParameters;
    Engine::Ref<Engine::Transform> m_cellsPanel;

    void Execute(Engine::Ref<GameFieldView> fieldView, LevelConfiguration level) override;

    // Local position of [X, Y] under the cells parent: columns 1.5 sides apart, rows one
    // cell height apart, odd columns (the lowest bit, so -1 too) half a cell higher.
    static Engine::Vector3 CalculateHexagonPosition(std::array<int, 2> position, float cellsYOffset);
    // The largest |X|; 0 for no cells.
    static int GetCellsCountInWidth(std::span<const CellConfiguration* const> cells);
    // The largest |Y|, plus one for odd columns with Y >= 1; 0 for no cells.
    static int GetCellsCountInHeight(std::span<const CellConfiguration* const> cells);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<InitializeGameFieldCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_cellsPanel); }

protected:
    void Inject(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
