/*
 * Swaps a cell to its placed look by switching two scene objects, skipping a reference that is
 * unset. EditorGameFieldView runs it once the cell is listed.
 */
#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentCommand.h"

namespace Client::LevelEditor {

// Shows the cell's placed look and hides its empty look.
class PlaceEditorCellOnGameFieldCommand final : public Commands::Engine::ComponentCommand<> {
public:
    void Execute() override {
        if (m_placedLook) m_placedLook->SetActive(true);
        if (m_emptyLook) m_emptyLook->SetActive(false);
    }

    Engine::Ref<Engine::GameObject> m_placedLook;
    Engine::Ref<Engine::GameObject> m_emptyLook;

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<PlaceEditorCellOnGameFieldCommand>(*this);
    }
    // A copy starts with its source's references, so a new reference field needs its own Remap
    // here.
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_placedLook);
        map.Remap(m_emptyLook);
    }
};

} // namespace Client::LevelEditor
