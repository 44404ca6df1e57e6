#pragma once

#include <memory>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentCommand.h"

namespace Client::Runtime {

// Shows `count` bombs: slot i is active exactly when i < count; at 0 the base goes off too
// (and is switched back on for a count above 0).
class DisplayPepperBombsCommand final : public Commands::Engine::NoResponseComponentCommand<int> {
public:
    std::vector<Engine::Ref<Engine::GameObject>> m_pepperBombs;
    Engine::Ref<Engine::GameObject> m_pepperBombsBase;

    void Execute(int count) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<DisplayPepperBombsCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        for (auto& bomb : m_pepperBombs) map.Remap(bomb);
        map.Remap(m_pepperBombsBase);
    }
};

} // namespace Client::Runtime
