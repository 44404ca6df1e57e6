/*
 * Connects the Selected event of the calendar cells to a run of the day-click tree. A tap passes
 * through ViewSelected, which filters it by month and stores the cell in m_view before Execute,
 * since Tree reads it from there.
 */
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/DailyChallengeCalendarDayClickRunner.h"

#include "engine/Core/Errors.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/DailyChallengeDayClickHandlerTree.h"

namespace Client::Runtime {

void DailyChallengeCalendarDayClickRunner::RemapReferences(const Engine::CloneMap& map) {
    BaseRunner::RemapReferences(map);
    map.Remap(m_tree);
    map.Remap(m_view);
}

void DailyChallengeCalendarDayClickRunner::Initialize(const std::vector<DayView>& cells) {
    for (const DayView& cell : cells) {
        if (!cell) continue;
        // Connections are appended and the old ones kept, so hand over each cell once; a second
        // call with the same cells would handle each tap twice.
        m_subscriptions.push_back(cell->Selected.Connect([self = Engine::Ref<DailyChallengeCalendarDayClickRunner>(this)](DayView tapped) {
            if (self) self->ViewSelected(tapped);
        }));
    }
}

void DailyChallengeCalendarDayClickRunner::ViewSelected(const DayView& cell) {
    if (!cell || cell->Date().Month() != Engine::DateTime::Now().Month()) return;
    m_view = cell;
    Execute();
}

BehaviorTree::NodePtr DailyChallengeCalendarDayClickRunner::Tree() { return Engine::Deref(m_tree, "m_tree").Execute(m_view); }

} // namespace Client::Runtime
