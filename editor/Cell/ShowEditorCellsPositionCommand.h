#pragma once

#include "engine/Core/Event.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Ui/Toggle.h"

namespace Client::LevelEditor {

class EditorGameFieldView;

// On every change of the position toggle, shows or hides the position label of each of the
// board's cells, placed or not.
class ShowEditorCellsPositionCommand final : public Engine::Behaviour {
public:
    void Execute(bool show);

    Engine::Ref<Engine::Toggle> m_toggle;
    Engine::Ref<EditorGameFieldView> m_gameFieldView;

protected:
    void Awake() override;
    void OnDestroy() override { m_changed.Disconnect(); }

private:
    Engine::Connection m_changed;
};

} // namespace Client::LevelEditor
