#include "game/Sources/Runtime/Activities/Streak/EventEnd/StreakEventEndNodes.h"

#include <utility>

#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Nodes/FuncNode.h"

namespace Client::Runtime::StreakEventEndNodes {

using BehaviorTree::NodeStatus;

BehaviorTree::NodePtr WaitFrame() {
    // FuncNode has no start hook: the flag flips on each tick, so the node answers Running,
    // then Success, and is ready for the next run.
    auto waited = std::make_shared<bool>(false);
    return std::make_shared<BehaviorTree::FuncNode>([waited] {
        *waited = !*waited;
        return *waited ? NodeStatus::Running : NodeStatus::Success;
    });
}

BehaviorTree::NodePtr SetText(Engine::Ref<Engine::TextLabel> label, std::function<std::string()> text) {
    return TreeNodes::Action([label = std::move(label), text = std::move(text)] {
        if (label) label->SetText(text());
    });
}

BehaviorTree::NodePtr SetActive(Engine::Ref<Engine::GameObject> object, bool active) {
    return TreeNodes::Action([object = std::move(object), active] { TreeNodes::SetActive(object, active); });
}

std::vector<int> Targets(const StreakConfiguration* configuration) {
    std::vector<int> targets;
    if (configuration)
        for (const auto& [target, rewards] : configuration->WinStreak) targets.push_back(target);
    return targets;
}

} // namespace Client::Runtime::StreakEventEndNodes
