#pragma once

#include "editor/Cell/EditorCellView.h"
#include "engine/Core/Event.h"
#include "packages/behaviortree-engine/Core/State/ComponentStateProperty.h"

namespace Client::LevelEditor {

// The selected cell of the board, or none. Every assignment stores the value and raises
// Changed with it, also for none or the cell already selected.
class SelectedEditorCellState final : public BehaviorTree::Engine::ComponentStateProperty<Engine::Ref<EditorCellView>> {
public:
    Engine::Event<Engine::Ref<EditorCellView>> Changed;

    Engine::Ref<EditorCellView> Value() const override { return m_value; }
    void SetValue(Engine::Ref<EditorCellView> value) override {
        m_value = value;
        Changed.Invoke(value);
    }

private:
    Engine::Ref<EditorCellView> m_value;
};

} // namespace Client::LevelEditor
