/*
 * Decides once, at build time, whether a countdown is due, and if so waits for the next midnight
 * and then reloads the window. The date is fixed at the build while the wait reads the live clock
 * on each check, so days completed afterwards count only when the tree is built again.
 */
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/DailyChallengeWindowTimerTree.h"

#include <fmt/format.h>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/CalendarReload.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/ReturnSuccess.h"

namespace Client::Runtime {

namespace {

// Today counts too: on the 3rd the 1st, 2nd and 3rd are looked up, and the first one missing or
// not Completed ends the search with false.
bool AllDaysUpToTodayCompleted(const DailyChallengeData& data, const Engine::DateTime& today) {
    for (int day = 1; day <= today.Day(); ++day) {
        const DailyChallengeDayStatus* status = data.ProgressionStatus().Find(Engine::DateTime(today.Year(), today.Month(), day));
        if (!status || *status != DailyChallengeDayStatus::Completed) return false;
    }
    return true;
}

} // namespace

std::string DailyChallengeWindowTimerTree::TimeLeftText(const Engine::TimeSpan& left) {
    // Uses components without zero padding: 59 min 30 s gives "59m 30s", and 1 h 5 min 9 s gives
    // "1h 5m".
    if (left.Hours() < 1) return fmt::format("{0}m {1}s", left.Minutes(), left.Seconds());
    return fmt::format("{0}h {1}m", left.Hours(), left.Minutes());
}

void DailyChallengeWindowTimerTree::RemapReferences(const Engine::CloneMap& map) { map.Remap(m_timerText); }

void DailyChallengeWindowTimerTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_sceneLoader, container);
}

BehaviorTree::NodePtr DailyChallengeWindowTimerTree::Build() {
    const Engine::DateTime today = Engine::DateTime::Today();
    const auto& data = Engine::Deref(Engine::Deref(m_playerProfile, "m_playerProfile").DailyChallengeData(), "DailyChallengeData");
    if (!AllDaysUpToTodayCompleted(data, today)) return std::make_shared<BehaviorTree::ReturnSuccess>();

    // Taken from the same `today` as the check above; calendar arithmetic carries it over a
    // month's end, so January 31 gives February 1.
    const Engine::DateTime next = today.AddDays(1);
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        TreeNodes::WaitUntil([text = m_timerText, next] {
            const Engine::DateTime now = Engine::DateTime::Now();
            // Strictly later, so the time left below is never negative; at exactly midnight the
            // text reads "0m 0s" and the wait goes on.
            if (now > next) return true;
            // The label is optional; without it the wait and the reload still happen.
            if (text) text->SetText(TimeLeftText(next - now));
            return false;
        }),
        CalendarReload::Reload(Engine::Deref(m_sceneLoader, "m_sceneLoader"), Engine::Ref<Engine::GameObject>(&GetGameObject())),
    });
}

} // namespace Client::Runtime
