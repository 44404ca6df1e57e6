/*
 * Builds a tree that writes the week's remaining time into a label, then waits and writes again
 * without end. AlwaysFailure turns each finished pass into a failure and UntilSuccess answers a
 * failure by running its child again, so the loop has no way to finish by itself.
 */
#include "game/Sources/Runtime/Activities/WeeklyQuests/LobbyButton/WeeklyQuestsButtonTimerBehaviorTree.h"

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Time/Clock.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsNodes.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsTimeLeft.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysFailure.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"

namespace Client::Runtime {

void WeeklyQuestsButtonTimerBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

BehaviorTree::NodePtr WeeklyQuestsButtonTimerBehaviorTree::ShowTimer() const {
    // Label and profile are captured when the node is built, so Inject has to come first; the week
    // is read at each tick, so a replaced week is picked up.
    return WeeklyQuestsNodes::Action([text = m_timerText, profile = m_playerProfile] {
        if (!text || !profile || !profile->WeeklyQuests()) return;
        text->SetText(WeeklyQuestsTimeLeft(profile->WeeklyQuests()->EndDate(), Engine::Clock::Get().UtcNow()));
    });
}

BehaviorTree::NodePtr WeeklyQuestsButtonTimerBehaviorTree::Build() {
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        ShowTimer(),
        std::make_shared<BehaviorTree::UntilSuccess>(std::make_shared<BehaviorTree::AlwaysFailure>(std::make_shared<BehaviorTree::Sequence>(
            BehaviorTree::NodeList{std::make_shared<BehaviorTree::Wait>(TickMilliseconds), ShowTimer()}))),
    });
}

} // namespace Client::Runtime
