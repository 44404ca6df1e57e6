#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>

#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace BehaviorTree::Engine {

// A tree that unloads the scene holding this component (the scene as it is when Build runs).
class UnloadObjectSceneTree final : public ComponentBehaviorTree<> {
public:
    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<UnloadObjectSceneTree>(*this); }

protected:
    NodePtr Build() override;
};

} // namespace BehaviorTree::Engine
