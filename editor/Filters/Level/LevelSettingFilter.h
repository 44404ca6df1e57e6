#pragma once

#include "editor/Delete/DeleteLevelView.h"
#include "editor/Reset/ResetLevelView.h"
#include "engine/Core/Event.h"
#include "engine/Core/Log.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"

namespace Client::LevelEditor {

// The base of the setting filters: puts its control back to the setting's default when the
// level is reset or deleted, and once at start unless ResetsAtStart says no; the control's
// change then reaches the setting through its command. At creation it checks its references
// (a missing one is logged and stops this filter) and fills the control (Fill).
template <typename TControl>
class LevelSettingFilter : public Engine::Behaviour {
public:
    Engine::Ref<TControl> m_control;
    Engine::Ref<ResetLevelView> m_resetLevelView;
    Engine::Ref<DeleteLevelView> m_deleteLevelView;

protected:
    virtual void ResetControl() = 0;
    // Fills the control at creation; false stops the filter.
    virtual bool Fill() { return true; }
    virtual bool ResetsAtStart() const { return true; }

    void Awake() override {
        if (!m_control || !m_resetLevelView || !m_deleteLevelView) {
            Engine::Log::Error("{}: the control, the reset or the delete view is not set in the scene; "
                               "this setting is not reset",
                               GetGameObject().Name());
            return;
        }
        if (!Fill()) return;
        m_ready = true;
        const auto reset = [self = Engine::Ref<LevelSettingFilter>(this)] {
            if (self->m_ready && self->m_control) self->ResetControl();
        };
        m_reset = m_resetLevelView->Reset.Connect(reset);
        m_delete = m_deleteLevelView->Delete.Connect(reset);
    }
    void Start() override {
        if (m_ready && ResetsAtStart()) ResetControl();
    }
    void OnDestroy() override {
        m_reset.Disconnect();
        m_delete.Disconnect();
    }

private:
    bool m_ready = false;
    Engine::Connection m_reset;
    Engine::Connection m_delete;
};

} // namespace Client::LevelEditor
