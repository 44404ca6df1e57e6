/*
 * Holds the streak changes that announce themselves. Each method here stores its state first and
 * raises StreakProgressChanged last, so a handler reads the finished change.
 */
#include "game/Sources/Runtime/Configuration/PlayerProfile/Streak.h"

#include <algorithm>

#include "engine/Time/TimeSpan.h"

namespace Client::Runtime {

void Streak::Set(std::string id, OrderedMap<int, bool> rewards, int duration, bool timeBased) {
    if (timeBased) {
        if (std::find(m_timeBasedEventsStarted.begin(), m_timeBasedEventsStarted.end(), id) == m_timeBasedEventsStarted.end())
            m_timeBasedEventsStarted.push_back(id);
    } else {
        m_prevNonTimeBasedStreakId = id;
    }
    // Moved only now, because the branches above still read and copy id.
    m_id = std::move(id);
    m_rewards = std::move(rewards);
    m_progress = 0;
    m_prevProgress = 0;
    m_prevLobbyButtonProgress = 0;
    m_joined = false;
    m_finished = false;
    m_congratsWasShown = false;
    LteAutoShowNumber = 0;
    m_endDate = Engine::DateTime::UtcNow() + Engine::TimeSpan::FromSeconds(duration);
    StreakProgressChanged.Invoke();
}

void Streak::SetPrevProgress(int prevProgress) {
    m_prevProgress = prevProgress;
    StreakProgressChanged.Invoke();
}

void Streak::SetStreakRewardClaimed(int streakKey) {
    // Before the first event there is no map, so one is created to hold the claim.
    if (!m_rewards) m_rewards.emplace();
    m_rewards->Set(streakKey, true);
    StreakProgressChanged.Invoke();
}

void Streak::Join() {
    m_joined = true;
    StreakProgressChanged.Invoke();
}

void Streak::Finish() {
    // The other progress values and the rewards stay readable after the finish, until Set clears
    // or replaces them.
    m_prevLobbyButtonProgress = 0;
    m_finished = true;
    StreakProgressChanged.Invoke();
}

} // namespace Client::Runtime
