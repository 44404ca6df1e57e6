#pragma once

#include <memory>

#include "engine/Render/Camera.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/GameField/CellView.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ActivityGate.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipColorSettings.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipsPool.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldInstaller.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldView.h"
#include "game/Sources/Runtime/Activities/GameField/InitializeGameFieldCommand.h"
#include "game/Sources/Runtime/Activities/GameField/SetBanksPositionCommand.h"

namespace Client::Runtime {

// The board part of the game-field scene, built by code in the current scene: the panel
// ("CellsPanel") carrying the cells parent "Cells", the hand's transform "Banks", the board
// and interface cameras, the chip pool with its templates and the despawn parent, the cell
// template (stack, hexagonal prism collider on the "Cell" layer, lock commands, pepper
// bombs, the highlight and unlock trees; the planks, nests, break effects, collectible
// indicators and pepper-bomb rockets made per cell on first use) and a default cell content
// template.
struct GameFieldBoard {
    Engine::Ref<Engine::GameObject> root;
    Engine::Ref<Engine::Transform> cellsPanel;
    Engine::Ref<Engine::Transform> cellsParent;
    Engine::Ref<Engine::Transform> banks;
    Engine::Ref<Engine::Transform> despawnParent;
    Engine::Ref<Engine::Camera> boardCamera;
    Engine::Ref<Engine::Camera> interfaceCamera;
    Engine::Ref<GameFieldView> fieldView;
    Engine::Ref<ChipsPool> pool;
    Engine::Ref<CellView> cellTemplate;
    Engine::Ref<Engine::GameObject> cellContentTemplate;
    Engine::Ref<InitializeGameFieldCommand> initializeGameField;
    Engine::Ref<SetBanksPositionCommand> setBanksPosition;
    Engine::Ref<GameFieldInstaller> installer;
    std::shared_ptr<ChipColorSettings> colorSettings;

    // Builds the objects; the chip templates come from `colors` (ChipTemplates). Nothing is
    // injected: a scene builder lists `installer` and lets the load inject; Wire() connects
    // the parts directly for code that runs without a scene load.
    // `activity` is what the chip animations read (they play only in "GameField").
    static GameFieldBoard Build(std::shared_ptr<ChipColorSettings> colors,
                                std::shared_ptr<ActivityNameProperty> activity = nullptr);
    void Wire(std::shared_ptr<const LevelConfiguration> level = nullptr,
              std::shared_ptr<const CellUnlockScoreTableConfiguration> scoreTable = nullptr);
};

} // namespace Client::Runtime
