#pragma once

#include <memory>
#include <string>

#include "engine/Scenes/GameObject.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentCommand.h"

namespace Client::Runtime {

// Moves the chip's model, with its children, to the render layer of the given name.
class SetChipModelLayerCommand final : public Commands::Engine::NoResponseComponentCommand<std::string> {
public:
    Engine::Ref<Engine::GameObject> m_model;

    void Execute(std::string layerName) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SetChipModelLayerCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_model); }
};

} // namespace Client::Runtime
