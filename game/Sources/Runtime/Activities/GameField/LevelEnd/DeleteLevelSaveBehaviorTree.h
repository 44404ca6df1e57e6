#pragma once

#include <memory>

#include "engine/Di/DiContainer.h"

#include "game/Sources/Runtime/System/Interfaces/LevelEndServices.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// Deletes the level file where a scene wires it: one node, Success once deleted; an error
// from the command (or no command) is logged and answers Failure.
class DeleteLevelSaveBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<ILevelFileCommands> m_deleteLevelSaveCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<DeleteLevelSaveBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override {
        ComponentBehaviorTree::Inject(container);
        if (!m_deleteLevelSaveCommand) m_deleteLevelSaveCommand = container.TryResolve<ILevelFileCommands>();
    }
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
