/*
 * Returns a cell to its empty look, as the last step of a removal by EditorGameFieldView. Each of
 * the three objects is optional and switched on its own.
 */
#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentCommand.h"

namespace Client::LevelEditor {

// Hides the cell's colour object and its placed look, shows its empty look.
class RemoveEditorCellOnGameFieldCommand final : public Commands::Engine::ComponentCommand<> {
public:
    void Execute() override {
        // Placing the cell again does not bring this object back, because the place command
        // switches only the two looks.
        if (m_colorObject) m_colorObject->SetActive(false);
        if (m_placedLook) m_placedLook->SetActive(false);
        if (m_emptyLook) m_emptyLook->SetActive(true);
    }

    Engine::Ref<Engine::GameObject> m_colorObject;
    Engine::Ref<Engine::GameObject> m_placedLook;
    Engine::Ref<Engine::GameObject> m_emptyLook;

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<RemoveEditorCellOnGameFieldCommand>(*this);
    }
    // Each reference field must be listed here, or a copy keeps pointing at its source's object.
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_colorObject);
        map.Remap(m_placedLook);
        map.Remap(m_emptyLook);
    }
};

} // namespace Client::LevelEditor
