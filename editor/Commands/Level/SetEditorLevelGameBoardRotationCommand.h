#pragma once

#include <optional>

#include "editor/Commands/Level/LevelSettingCommand.h"
#include "engine/Scenes/Transform.h"
#include "engine/Ui/TextDropdown.h"

namespace Client::LevelEditor {

class EditorGameFieldView;

// The board rotation, chosen from GameFieldRotation::Values by index (0: unset). A set value
// turns the board's cell container to r about the axis facing the viewer and every placed
// cell to -r, so cells stay upright; choosing unset changes the setting only.
// A refresh selects option 0, then the selected level's rotation: a rotation the list does
// not hold is kept as loaded, the board turned to it and the dropdown left as it is (logged
// as a warning).
class SetEditorLevelGameBoardRotationCommand final : public LevelSettingCommand<Engine::TextDropdown> {
public:
    // The index of `rotation` in GameFieldRotation::Values, or none.
    static std::optional<int> IndexOf(std::optional<float> rotation);

    Engine::Ref<Engine::Transform> m_cellContainer;
    Engine::Ref<EditorGameFieldView> m_gameFieldView;

protected:
    Engine::Connection Listen(Engine::TextDropdown& dropdown) override;
    void Refresh() override;

private:
    void Write(int index);
    void Turn(float degrees);
};

} // namespace Client::LevelEditor
