#pragma once

#include "editor/Level/EditorLevelView.h"
#include "editor/Level/SelectedEditorLevelState.h"
#include "engine/Core/Event.h"
#include "engine/Core/Log.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"

namespace Client::LevelEditor {

// The base of the setting commands: a control, the EditorLevelView it writes and the
// SelectedEditorLevelState that asks for a refresh. At creation it checks the three
// references (a missing one is logged and stops this command), listens to the control
// (Listen) and refreshes the control from the level on every selection (Refresh).
template <typename TControl>
class LevelSettingCommand : public Engine::Behaviour {
public:
    Engine::Ref<TControl> m_control;
    Engine::Ref<EditorLevelView> m_editorLevelView;
    Engine::Ref<SelectedEditorLevelState> m_selectedEditorLevelState;

protected:
    virtual Engine::Connection Listen(TControl& control) = 0;
    virtual void Refresh() = 0;

    bool Ready() const { return m_ready && m_control && m_editorLevelView; }
    EditorLevelView& Level() const { return *m_editorLevelView; }

    void Awake() override {
        if (!m_control || !m_editorLevelView || !m_selectedEditorLevelState) {
            Engine::Log::Error("{}: the control, the level or the selected-level state is not set in the scene; "
                               "this setting is not edited",
                               GetGameObject().Name());
            return;
        }
        m_ready = true;
        m_changed = Listen(*m_control);
        m_refreshed = m_selectedEditorLevelState->Changed.Connect(
            [self = Engine::Ref<LevelSettingCommand>(this)](Engine::Ref<EditorLevelView>) {
                if (self->Ready()) self->Refresh();
            });
    }
    void OnDestroy() override {
        m_changed.Disconnect();
        m_refreshed.Disconnect();
    }

private:
    bool m_ready = false;
    Engine::Connection m_changed;
    Engine::Connection m_refreshed;
};

} // namespace Client::LevelEditor
