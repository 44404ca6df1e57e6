/*
 * Keeps the lobby button's remaining time and its panels in step with the streak. Build shows the
 * time once, then loops over the time and the panels without end. The streak is looked up afresh
 * at each tick, and while there is none, the text and panels stay as they were.
 */
#include "game/Sources/Runtime/Activities/Streak/LobbyButton/StreakButtonTimerBehaviorTree.h"

#include <cstdint>

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Activities/Streak/LobbyButton/StreakOf.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "game/Sources/Runtime/System/UI/TimeSpanExtensions.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using TreeNodes::Action;

} // namespace

void StreakButtonTimerBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

NodePtr StreakButtonTimerBehaviorTree::ShowTimer() const {
    // `shown` is the node's own memory of the last seconds written, kept across ticks. It starts
    // at -1, which the clamped time can never equal, so the first tick with a streak always
    // writes. Each call of ShowTimer makes a separate memory, so the looped node writes once more
    // after the first one.
    return Action([text = m_timerText, profile = m_playerProfile, shown = std::make_shared<std::int64_t>(-1)] {
        const Streak* streak = StreakOf(profile);
        if (!text || !streak) return;
        Engine::TimeSpan left = streak->EndDate() - Engine::DateTime::UtcNow();
        if (left < Engine::TimeSpan::Zero()) left = Engine::TimeSpan::Zero();
        // Whole seconds, with the fraction dropped: 59.9 s left counts as 59, so ticks within the
        // same second leave the label alone.
        const std::int64_t seconds = left.Ticks() / Engine::TimeSpan::TicksPerSecond;
        if (seconds == *shown) return;
        *shown = seconds;
        text->SetText(TimeSpanExtensions::ToFriendlyFormat(left));
    });
}

NodePtr StreakButtonTimerBehaviorTree::Build() {
    const auto profile = m_playerProfile;
    NodePtr panels = Action([profile, ended = m_endedPanel, join = m_joinPanel, timer = m_timerPanel] {
        const Streak* streak = StreakOf(profile);
        if (!streak) return;
        const bool over = Engine::DateTime::UtcNow() >= streak->EndDate();
        // Ended and join don't exclude each other: a streak that ran out without being joined
        // shows both.
        TreeNodes::SetActive(ended, over);
        TreeNodes::SetActive(join, !streak->Joined());
        TreeNodes::SetActive(timer, !over && streak->Joined());
    });
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        ShowTimer(),
        TreeNodes::Forever(std::make_shared<BehaviorTree::Sequence>(NodeList{ShowTimer(), std::move(panels)})),
    });
}

} // namespace Client::Runtime
