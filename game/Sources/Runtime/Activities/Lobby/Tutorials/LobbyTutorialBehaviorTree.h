#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/System/Analytics/SendFunnelAnalyticsEventCommand.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree/Core/Nodes/INode.h"

namespace Client::Runtime {

// What the lobby's feature tutorials share: the pointer that leads the player to the feature's
// button and the funnel sender, with the steps they are built from. The common shape:
// the start funnel event (screen "Lobby"), the pointer on, a wait until the feature's scene is
// loaded, the pointer off, a wait until it is no longer loaded; the waits have no time limit.
// A funnel send that throws is logged and fails its node (and so the tree).
class LobbyTutorialBehaviorTree : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GameObject> m_tutorialObject;
    std::shared_ptr<Analytics::SendFunnelAnalyticsEventCommand> m_sendFunnelAnalyticsEventCommand;

    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_tutorialObject); }

protected:
    LobbyTutorialBehaviorTree() = default;
    LobbyTutorialBehaviorTree(const LobbyTutorialBehaviorTree&) = default;
    void Inject(Engine::DiContainer& container) override;

    // "User_Funnel" with the funnel and screen names in Journey.
    BehaviorTree::NodePtr Funnel(std::string funnelName, std::string screenName) const;
    BehaviorTree::NodePtr Pointer(bool on) const;
    static BehaviorTree::NodePtr WaitLoaded(std::string scene);
    static BehaviorTree::NodePtr WaitUnloaded(std::string scene);
    // The common shape; `startFunnel` none sends no start event, `afterLoaded` runs right after
    // the scene has loaded (before the pointer goes off).
    BehaviorTree::NodePtr CommonShape(std::optional<std::string> startFunnel, std::string scene,
                                      BehaviorTree::NodePtr afterLoaded = nullptr) const;
};

} // namespace Client::Runtime
