#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Configuration/Board/CellLockType.h"

namespace Engine {
class GameObject;
class TextRenderer;
} // namespace Engine

namespace Client::LevelEditor {

class PlaceEditorCellOnGameFieldCommand;
class RemoveEditorCellOnGameFieldCommand;
class ShowEditorCellPositionCommand;
class SetEditorCellColorCommand;

// One cell of the editor's board and the values the designer gave it.
// - Setting Position writes the position label "{X}.{Y}".
// - Setting StackOnCell first shows its top chip (the last character; none for empty text)
//   through the colour command, then stores the text.
// - Creating a cell runs none of its commands: a new cell looks as its template looks.
class EditorCellView final : public Engine::Behaviour {
public:
    Runtime::CellLockType CellLockType = Runtime::CellLockType::None;
    int ScoreToUnlock = 0;
    int ScorePercentToUnlock = 0;
    std::optional<std::string> ScoreTableToUnlock;
    int MovesToUnlock = 0;
    int WoodPlanks = 0;
    int PepperBombs = 0;
    bool RVToUnlock = false;
    bool IsChickenOccupies = false;
    bool IsChickenBrownOccupies = false;

    const std::array<int, 2>& Position() const noexcept { return m_position; }
    void SetPosition(std::array<int, 2> position);
    const std::optional<std::string>& StackOnCell() const noexcept { return m_stackOnCell; }
    void SetStackOnCell(std::optional<std::string> stack);

    // Every value back to none, the chips hidden, the lock label refreshed, the mark hidden.
    void OnReset();
    // The lock label and mark of the first lock the cell carries (see the .cpp's table).
    void SetLockTypeText();

    Engine::GameObject* SelectedMark() const;
    Engine::GameObject* PositionText() const;

    Engine::Ref<Engine::TextRenderer> m_positionLabel;
    Engine::Ref<Engine::TextRenderer> m_lockLabel;
    Engine::Ref<Engine::GameObject> m_selectedMark;
    Engine::Ref<Engine::GameObject> m_woodMark;
    Engine::Ref<Engine::GameObject> m_chickenMark;
    Engine::Ref<Engine::GameObject> m_chickenBrownMark;
    Engine::Ref<Engine::GameObject> m_pepperBombsMark;
    Engine::Ref<PlaceEditorCellOnGameFieldCommand> m_placeCommand;
    Engine::Ref<RemoveEditorCellOnGameFieldCommand> m_removeCommand;
    Engine::Ref<ShowEditorCellPositionCommand> m_showPositionCommand;
    Engine::Ref<SetEditorCellColorCommand> m_setColorCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<EditorCellView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    std::array<int, 2> m_position{0, 0};
    std::optional<std::string> m_stackOnCell;
};

} // namespace Client::LevelEditor
