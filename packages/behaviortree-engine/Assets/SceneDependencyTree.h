#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>
#include <string>

#include "packages/behaviortree/Core/Nodes/BehaviorTreeIf.h"
#include "packages/behaviortree/Extensions/Commands/Extensions/CommandExtensions.h"
#include "packages/behaviortree/Extensions/Equals/EqualityOperators.h"
#include "engine/Di/DiContainer.h"
#include "packages/behaviortree-engine/Assets/SceneAsAssetCommands.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree-engine/Extensions/Scenes/EngineSceneExtensions.h"

namespace BehaviorTree::Engine::Assets {

// Run with a scene runner's scene property: when the reported scene is named m_mainScene,
// queues the unloading of the scene that holds this component; otherwise does nothing and
// succeeds. m_mainScene and the own scene are taken when Build runs; both names are read
// when the nodes run.
class SceneDependencyTree final : public ComponentBehaviorTree<ReadOnlyPropertyPtr<::Engine::Scene>> {
public:
    std::string m_mainScene;
    std::shared_ptr<IUnloadSceneAsAssetCommand> m_unloadCommand;

    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<SceneDependencyTree>(*this); }

protected:
    void Inject(::Engine::DiContainer& container) override {
        ComponentBehaviorTree::Inject(container);
        m_unloadCommand = container.Resolve<IUnloadSceneAsAssetCommand>();
    }

    NodePtr Build(ReadOnlyPropertyPtr<::Engine::Scene> scene) override {
        auto isMainScene = StatePropertyOperators::EqualsTo(EngineSceneExtensions::NameAsProperty(std::move(scene)), m_mainScene);
        auto unloadOwnScene = CommandExtensions::ExecuteAsNode(m_unloadCommand, EngineSceneExtensions::NameAsProperty(GetScene()));
        return BehaviorTreeIf::Create(isMainScene)->Then(unloadOwnScene);
    }
};

} // namespace BehaviorTree::Engine::Assets
