/*
 * Turns taps on two buttons into runs of the page handler: Awake registers the listeners, a tap
 * stores its step and calls Execute, and Tree passes that step to the handler.
 */
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/DailyChallengeCalendarArrowClickRunner.h"

#include "engine/Core/Errors.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/CalendarPageHandler.h"

namespace Client::Runtime {

void DailyChallengeCalendarArrowClickRunner::RemapReferences(const Engine::CloneMap& map) {
    BaseRunner::RemapReferences(map);
    map.Remap(m_tree);
    map.Remap(m_arrowLeft);
    map.Remap(m_arrowRight);
}

void DailyChallengeCalendarArrowClickRunner::Listen(const Engine::Ref<Engine::Button>& button, int delta) {
    if (!button) return;
    // The listener captures a Ref to the runner and checks it on each tap, so a tap that finds the
    // runner gone does nothing.
    button->onClick.AddListener([self = Engine::Ref<DailyChallengeCalendarArrowClickRunner>(this), delta] {
        if (!self) return;
        // Must be set before Execute, because Tree reads m_delta.
        self->m_delta = delta;
        self->Execute();
    });
}

void DailyChallengeCalendarArrowClickRunner::Awake() {
    Listen(m_arrowLeft, -1);
    Listen(m_arrowRight, +1);
}

BehaviorTree::NodePtr DailyChallengeCalendarArrowClickRunner::Tree() { return Engine::Deref(m_tree, "m_tree").Execute(m_delta); }

} // namespace Client::Runtime
