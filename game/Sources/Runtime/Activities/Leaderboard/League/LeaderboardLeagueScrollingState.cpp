/*
 * Forwards the scroll rect's changes to this component's own event, starting at Awake.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardLeagueScrollingState.h"

namespace Client::Runtime {

void LeaderboardLeagueScrollingState::Awake() {
    if (!m_scrollRect)
        return;
    m_subscription = m_scrollRect->onValueChanged.Connect(
        [self = Engine::Ref<LeaderboardLeagueScrollingState>(*this)](Engine::Vector2 value) {
            if (!self)
                return;
            // Stored before the event, so a listener calling Value() gets the new position.
            self->m_value = value;
            self->Changed.Invoke(value);
        });
}

} // namespace Client::Runtime
