/*
 * Builds an endless loop that rewrites a label with the time left until the profile's
 * infinite-lives due time. Build copies the label and the profile into its node, so Inject has to
 * resolve the profile first, and a field changed later reaches only a newly built tree.
 */
#include "game/Sources/Runtime/Activities/Shared/Lives/ShowPlayerInfiniteLivesTimerBehaviorTree.h"

#include <fmt/format.h>

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Core/Nodes/FuncNode.h"
#include "packages/behaviortree/Extensions/Loops/BT.h"

namespace Client::Runtime {

std::string ShowPlayerInfiniteLivesTimerBehaviorTree::RemainingText(Engine::TimeSpan remaining) {
    // Clamped before the cases below, since a negative span would pass the under-an-hour test and
    // print negative parts.
    if (remaining.Ticks() < 0) remaining = Engine::TimeSpan::FromTicks(0);
    // For example 25 h 30 m gives "1d 1h", 59 m 5 s gives "59m 5s", and exactly one hour gives "1h
    // 0m".
    if (remaining.Ticks() >= Engine::TimeSpan::TicksPerDay) return fmt::format("{}d {}h", remaining.Days(), remaining.Hours());
    if (remaining.Ticks() < Engine::TimeSpan::TicksPerHour) return fmt::format("{}m {}s", remaining.Minutes(), remaining.Seconds());
    return fmt::format("{}h {}m", remaining.Hours(), remaining.Minutes());
}

void ShowPlayerInfiniteLivesTimerBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

BehaviorTree::NodePtr ShowPlayerInfiniteLivesTimerBehaviorTree::Build() {
    // The last node fails on purpose: the sequence then never succeeds, and UntilSuccess starts it
    // again with the write.
    return std::make_shared<BehaviorTree::UntilSuccess>(std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        TreeNodes::Action([label = m_timerText, profile = m_playerProfile] {
            if (label && profile) label->SetText(RemainingText(profile->InfiniteLivesDueTime() - Engine::DateTime::UtcNow()));
        }),
        BehaviorTree::BT::Wait(TimerRefreshTime),
        std::make_shared<BehaviorTree::FuncNode>([] { return BehaviorTree::NodeStatus::Failure; }),
    }));
}

} // namespace Client::Runtime
