#pragma once

#include "editor/Level/EditorLevelView.h"
#include "engine/Core/Event.h"
#include "packages/behaviortree-engine/Core/State/ComponentStateProperty.h"

namespace Client::LevelEditor {

// The level shown in the editor. Every set stores the value and raises Changed, also for the
// same object: it tells the controls that the settings were replaced.
class SelectedEditorLevelState final : public BehaviorTree::Engine::ComponentStateProperty<Engine::Ref<EditorLevelView>> {
public:
    Engine::Event<Engine::Ref<EditorLevelView>> Changed;

    Engine::Ref<EditorLevelView> Value() const override { return m_value; }
    void SetValue(Engine::Ref<EditorLevelView> value) override {
        m_value = value;
        Changed.Invoke(value);
    }

private:
    Engine::Ref<EditorLevelView> m_value;
};

} // namespace Client::LevelEditor
