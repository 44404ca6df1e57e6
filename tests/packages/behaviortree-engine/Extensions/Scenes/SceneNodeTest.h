#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Scenes/SceneManager.h"
#include "packages/behaviortree/Core/Nodes/INode.h"
#include "tests/engine/App/EngineTest.h"

namespace BehaviorTree::Engine::Testing {

// Drives one node as its parent would: OnStart on the first tick, OnEnd after a finished one.
struct Driven {
    NodePtr node;
    bool running = false;

    NodeStatus Tick() {
        if (!running) {
            node->OnStart();
            running = true;
        }
        NodeStatus status = node->Execute();
        if (status != NodeStatus::Running) End();
        return status;
    }
    void End() {
        if (running) node->OnEnd();
        running = false;
    }
};

// A runtime on a fake clock whose scenes are made of one object named after the scene, with
// a record of the scenes the engine reported loaded.
struct SceneNodeTest : ::Engine::Testing::EngineTest {
    ::Engine::SceneManager& scenes = runtime.Scenes();
    std::vector<std::string> loaded;
    ::Engine::Connection loadedConnection =
        scenes.SceneLoaded.Connect([this](::Engine::Scene scene, ::Engine::LoadSceneMode) { loaded.push_back(scene.Name()); });

    static ::Engine::SceneBuilder OneObject(std::string name) {
        return [name = std::move(name)](::Engine::SceneBuildContext& context) { context.CreateGameObject(name); };
    }
    void RegisterPlain(const std::string& name) { scenes.Registry().Register(name, OneObject(name)); }
    void RegisterAsset(const std::string& name) { scenes.AssetCatalogue().Register(name, OneObject(name)); }

    bool IsOpenAndLoaded(const std::string& name) const {
        ::Engine::Scene scene = scenes.GetSceneByName(name);
        return scene.IsValid() && scene.IsLoaded();
    }
};

} // namespace BehaviorTree::Engine::Testing
