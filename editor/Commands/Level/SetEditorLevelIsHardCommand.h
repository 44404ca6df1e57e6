#pragma once

#include "editor/Commands/Level/LevelSettingCommand.h"
#include "engine/Ui/Toggle.h"

namespace Client::LevelEditor {

// The hard-level flag: the toggle on makes IsHard true, off unsets it (never false). At
// creation the toggle's state is applied; a refresh shows on only for a set, true IsHard.
class SetEditorLevelIsHardCommand final : public LevelSettingCommand<Engine::Toggle> {
protected:
    Engine::Connection Listen(Engine::Toggle& toggle) override {
        Write(toggle.IsOn());
        return toggle.onValueChanged.Connect([self = Engine::Ref<SetEditorLevelIsHardCommand>(this)](bool on) {
            if (self->Ready()) self->Write(on);
        });
    }
    void Refresh() override { m_control->SetIsOn(Level().IsHard.value_or(false)); }

private:
    void Write(bool on) {
        if (on)
            Level().IsHard = true;
        else
            Level().IsHard.reset();
    }
};

} // namespace Client::LevelEditor
