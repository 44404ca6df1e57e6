#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentCommand.h"

namespace Client::Runtime {

// Replaces the placeholder backgrounds: for each parent (current islands, next island, level)
// its second child (chapter 0's listed background) shown and its first (the placeholder)
// destroyed; a parent with fewer than two children logs "Not enough children in <name> to
// perform the operation." and the others go on. A parent not set is skipped.
class UpdateBackgroundsCommand final : public Commands::Engine::ComponentCommand<> {
public:
    Engine::Ref<Engine::Transform> m_currentIslandsParent;
    Engine::Ref<Engine::Transform> m_nextIslandsParent;
    Engine::Ref<Engine::Transform> m_levelParent;

    void Execute() override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<UpdateBackgroundsCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_currentIslandsParent);
        map.Remap(m_nextIslandsParent);
        map.Remap(m_levelParent);
    }
};

} // namespace Client::Runtime
