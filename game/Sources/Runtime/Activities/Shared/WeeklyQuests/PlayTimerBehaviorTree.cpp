/*
 * Builds a tree that reports one played minute at a time to the weekly quests observer. A gate
 * holds the tree until the level has appeared, and behind it a wait and a report repeat without
 * end.
 */
#include "game/Sources/Runtime/Activities/Shared/WeeklyQuests/PlayTimerBehaviorTree.h"

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Configuration/Features/WeeklyQuestsConfiguration.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysFailure.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"

namespace Client::Runtime {

void PlayTimerBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_weeklyQuestsObserver, container);
    Engine::ResolveIfUnset(m_levelAppearedState, container);
}

BehaviorTree::NodePtr PlayTimerBehaviorTree::Build() {
    using namespace BehaviorTree;
    // AlwaysFailure turns each finished round into a failure and UntilSuccess repeats until a
    // success, so the loop never ends by itself.
    const auto forEver = [](NodePtr node) { return std::make_shared<UntilSuccess>(std::make_shared<AlwaysFailure>(std::move(node))); };
    // The order matters: no minute starts before the gate succeeds. With a null level state the
    // gate never opens.
    return std::make_shared<Sequence>(NodeList{
        std::make_shared<UntilSuccess>(
            std::make_shared<ConditionNode>([appeared = m_levelAppearedState] { return appeared && appeared->Value(); })),
        forEver(std::make_shared<Sequence>(NodeList{
            std::make_shared<Wait>(MinuteMilliseconds),
            std::make_shared<ActionNode>([quests = m_weeklyQuestsObserver] {
                // Reports an increment, not a total: five full minutes make five calls with 1.
                if (quests) quests->Notify(std::string(WeeklyQuestTypes::PlayMinutes), 1);
            }),
        })),
    });
}

} // namespace Client::Runtime
