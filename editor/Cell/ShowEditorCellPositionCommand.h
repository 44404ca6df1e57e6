/*
 * Switches one cell's position label on or off and leaves its text alone.
 * ShowEditorCellsPositionCommand calls it for each board cell that has one.
 */
#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentCommand.h"

namespace Client::LevelEditor {

// Shows or hides the cell's position label.
class ShowEditorCellPositionCommand final : public Commands::Engine::NoResponseComponentCommand<bool> {
public:
    void Execute(bool show) override {
        if (m_positionText) m_positionText->SetActive(show);
    }

    Engine::Ref<Engine::GameObject> m_positionText;

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<ShowEditorCellPositionCommand>(*this);
    }
    // Without this a copied cell would switch the label of the cell it was copied from.
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_positionText); }
};

} // namespace Client::LevelEditor
