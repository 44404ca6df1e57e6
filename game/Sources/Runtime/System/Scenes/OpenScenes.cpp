/*
 * Looks up a scene by name and wraps a load node so that it runs only when no such scene is found.
 * OnStart makes the choice once and keeps it in m_loading, so Execute and OnEnd stay with the same
 * path even if the set of scenes changes meanwhile.
 */
#include "game/Sources/Runtime/System/Scenes/OpenScenes.h"

#include <utility>

#include "engine/Scenes/SceneManager.h"
#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"

namespace Client::Runtime::OpenScenes {

Engine::Scene OpenOrLoading(std::string_view name) {
    Engine::SceneManager& scenes = Engine::SceneManager::Current();
    // Counting down makes the highest index win when two scenes share the name.
    for (int i = scenes.SceneCount() - 1; i >= 0; --i) {
        Engine::Scene scene = scenes.GetSceneAt(i);
        if (scene.Name() == name && scene.IsValid() && !scene.LifetimeToken().IsCancellationRequested()) return scene;
    }
    return {};
}

namespace {

// At OnStart: an open or loading scene of the name is followed; else `load` runs.
class LoadUnlessOpenNode final : public BehaviorTree::BehaviorAction {
public:
    LoadUnlessOpenNode(std::string name, BehaviorTree::NodePtr load) : m_name(std::move(name)), m_load(std::move(load)) {}

    void OnStart() override {
        m_scene = OpenOrLoading(m_name);
        m_loading = !m_scene.IsValid();
        if (m_loading) m_load->OnStart();
    }
    BehaviorTree::NodeStatus Execute() override {
        if (m_loading) return m_load->Execute();
        if (m_scene.IsLoaded()) return BehaviorTree::NodeStatus::Success;
        return m_scene.IsValid() ? BehaviorTree::NodeStatus::Running : BehaviorTree::NodeStatus::Failure;
    }
    void OnEnd() override {
        // The wrapped node gets OnEnd only if it got OnStart; when an existing scene was followed,
        // it was never started.
        if (m_loading) m_load->OnEnd();
        m_loading = false;
    }

private:
    std::string m_name;
    BehaviorTree::NodePtr m_load;
    Engine::Scene m_scene;
    bool m_loading = false;
};

} // namespace

BehaviorTree::NodePtr LoadUnlessOpen(std::string name, BehaviorTree::NodePtr load) {
    return std::make_shared<LoadUnlessOpenNode>(std::move(name), std::move(load));
}

} // namespace Client::Runtime::OpenScenes
