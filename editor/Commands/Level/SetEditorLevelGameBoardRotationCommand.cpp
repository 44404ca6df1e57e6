/*
 * Ties the rotation dropdown to the level's setting and to the board on screen. A choice goes
 * through Write, which stores the value and turns the board; a refresh goes the other way, using
 * IndexOf to find the option for the stored rotation. Both rely on dropdown options standing in
 * the same order as Values.
 */
#include "editor/Commands/Level/SetEditorLevelGameBoardRotationCommand.h"

#include <cstddef>

#include "editor/Cell/EditorGameFieldView.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldRotation.h"

namespace Client::LevelEditor {

using Runtime::GameFieldRotation::Values;

std::optional<int> SetEditorLevelGameBoardRotationCommand::IndexOf(std::optional<float> rotation) {
    for (std::size_t i = 0; i < Values.size(); ++i) {
        const std::optional<int>& listed = Values[i];
        // Unset matches only an unset entry, and past this test both sides are set or both are
        // unset.
        if (listed.has_value() != rotation.has_value()) continue;
        // The comparison is exact: a listed 30 matches 30.0 but not 30.5.
        if (!listed || static_cast<float>(*listed) == *rotation) return static_cast<int>(i);
    }
    return std::nullopt;
}

Engine::Connection SetEditorLevelGameBoardRotationCommand::Listen(Engine::TextDropdown& dropdown) {
    return dropdown.onValueChanged.Connect([self = Engine::Ref<SetEditorLevelGameBoardRotationCommand>(this)](int index) {
        if (self->Ready()) self->Write(index);
    });
}

void SetEditorLevelGameBoardRotationCommand::Write(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= Values.size()) return;
    const std::optional<int>& value = Values[static_cast<std::size_t>(index)];
    if (!value) {
        Level().GameBoardRotation.reset();
        return;
    }
    Level().GameBoardRotation = static_cast<float>(*value);
    Turn(static_cast<float>(*value));
}

void SetEditorLevelGameBoardRotationCommand::Turn(float degrees) {
    if (m_cellContainer) m_cellContainer->SetLocalEulerAngles({0, 0, degrees});
    if (!m_gameFieldView) return;
    // The cells' turn cancels the container's: with 30 degrees, 30 + (-30) leaves a cell upright.
    for (const Engine::Ref<EditorCellView>& cell : m_gameFieldView->Cells())
        if (cell) cell->GetGameObject().GetTransform().SetLocalEulerAngles({0, 0, -degrees});
}

void SetEditorLevelGameBoardRotationCommand::Refresh() {
    // Taken as a copy, so the value survives if selecting option 0 below leads to Write(0), which
    // resets the setting.
    const std::optional<float> rotation = Level().GameBoardRotation;
    const std::optional<int> index = IndexOf(rotation);
    if (rotation && !index) {
        Engine::Log::Warning("{}: the level's rotation {} is not among the options; it is kept as loaded",
                             GetGameObject().Name(), *rotation);
        // No option stands for this rotation, so the board is turned directly, without going
        // through Write.
        Turn(*rotation);
        return;
    }
    m_control->SetValue(0);
    if (rotation) m_control->SetValue(*index);
}

} // namespace Client::LevelEditor
