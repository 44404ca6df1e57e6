/*
 * Sets the hand's height from a table keyed by the board size, which is computed from the cell
 * views found under the panel. Those views must therefore exist before Execute runs.
 */
#include "game/Sources/Runtime/Activities/GameField/SetBanksPositionCommand.h"

#include "engine/Di/DiContainer.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/GameField/CellView.h"

namespace Client::Runtime {

void SetBanksPositionCommand::Inject(Engine::DiContainer& container) {
    if (!m_calculateGameBoardSize) m_calculateGameBoardSize = container.TryResolve<CalculateGameBoardSize>();
}

void SetBanksPositionCommand::Execute() {
    const std::vector<Engine::Ref<CellView>> cells = m_cellsPanel->GetGameObject().GetComponentsInChildren<CellView>();
    float y = 1.6f;
    // An empty board skips the calculator and keeps the default height.
    if (!cells.empty()) {
        const int maxLevelSize = m_calculateGameBoardSize->Execute(cells);
        for (const YPositionParameter& parameter : m_yPositionParameters) {
            // Sizes must match exactly; there is no fallback to the nearest entry.
            if (parameter.LevelMaxSize == maxLevelSize) {
                y = parameter.YPosition;
                break;
            }
        }
    }
    Engine::Transform& banks = *m_banksTransform;
    banks.SetPosition({banks.LocalPosition().x, y, banks.Position().z});
}

} // namespace Client::Runtime
