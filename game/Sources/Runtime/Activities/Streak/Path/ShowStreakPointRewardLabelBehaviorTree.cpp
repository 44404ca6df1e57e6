/*
 * Builds a short behaviour tree from two numbers, the player's streak progress and the target of
 * one path point. Injection supplies the profile that Build reads, so it has to come first.
 */
#include "game/Sources/Runtime/Activities/Streak/Path/ShowStreakPointRewardLabelBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"

namespace Client::Runtime {

// The base class injects first; a profile that is already set is kept.
void ShowStreakPointRewardLabelBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

BehaviorTree::NodePtr ShowStreakPointRewardLabelBehaviorTree::Build() {
    using BehaviorTree::NodeList;
    // Both values are copied into ints here, so later progress does not change the condition of a
    // tree already built.
    const int progress = Engine::Deref(Engine::Deref(m_playerProfile, "m_playerProfile").Streak(), "Streak").Progress();
    const int target = Engine::Deref(m_streakPointView, "m_streakPointView").LabelStreakLevel();
    // The strict comparison gates the rest: progress 4 with target 5 shows the tooltip, 5 with 5
    // does not.
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        TreeNodes::Condition([progress, target] { return progress < target; }),
        TreeNodes::Action([tooltip = m_tooltip] { TreeNodes::SetActive(tooltip, true); }),
        TreeNodes::Action([container = m_container] { TreeNodes::SetActive(container, true); }),
        std::make_shared<BehaviorTree::Wait>(m_timeToHide),
        TreeNodes::Action([tooltip = m_tooltip] { TreeNodes::SetActive(tooltip, false); }),
    });
}

} // namespace Client::Runtime
