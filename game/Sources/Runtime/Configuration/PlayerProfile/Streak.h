#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Configuration/OrderedMap.h"

namespace Client::Runtime {

// The player's win streak (profile key "Streak"). A new record is finished, with the
// congratulation shown and no id: no streak runs until the streak service starts one.
// The read-only keys after the fields ("Id", "Progress", ...) are written with the fields'
// values and ignored when read.
class Streak final {
public:
    static constexpr std::string_view JsonName = "Streak";

    bool Unlocked = false;
    int LteAutoShowNumber = 0; // times the popup was shown automatically in this event
    std::optional<std::string> LatestAvailableEventId;

    const std::optional<std::string>& Id() const noexcept { return m_id; }
    int Progress() const noexcept { return m_progress; }
    int PrevProgress() const noexcept { return m_prevProgress; }
    int PrevLobbyButtonProgress() const noexcept { return m_prevLobbyButtonProgress; }
    Engine::DateTime EndDate() const noexcept { return m_endDate; } // UTC
    bool Joined() const noexcept { return m_joined; }
    bool Finished() const noexcept { return m_finished; }
    bool CongratsWasShown() const noexcept { return m_congratsWasShown; }
    // Milestone (wins) -> claimed, in the configuration's order; null before the first event.
    const std::optional<OrderedMap<int, bool>>& Rewards() const noexcept { return m_rewards; }
    const std::vector<std::string>& TimeBasedEventsStarted() const noexcept { return m_timeBasedEventsStarted; }
    const std::optional<std::string>& PrevNonTimeBasedStreakId() const noexcept { return m_prevNonTimeBasedStreakId; }

    // Starts an event: id and rewards stored, progress and flags cleared, the end date now
    // + duration seconds; a time-based id is added to TimeBasedEventsStarted once, another
    // becomes PrevNonTimeBasedStreakId. Raises StreakProgressChanged.
    void Set(std::string id, OrderedMap<int, bool> rewards, int duration, bool timeBased);
    void SetProgress(int progress) noexcept { m_progress = progress; }
    void SetPrevProgress(int prevProgress); // raises
    void SetPrevLobbyButtonProgress(int prevProgress) noexcept { m_prevLobbyButtonProgress = prevProgress; }
    void SetStreakRewardClaimed(int streakKey); // adds the milestone when absent; raises
    void Join();                                // raises
    void Finish();                              // lobby-button progress 0, finished; raises
    void SetCongratsWasShown() noexcept { m_congratsWasShown = true; }
    void Reset() noexcept { m_id.reset(); } // only the id

    // Tells the feature's views that the streak changed.
    Engine::Event<> StreakProgressChanged;

    template <typename Self, typename V>
    static void VisitJson(Self& s, V& v) {
        v.Field("Unlocked", s.Unlocked);
        v.Field("LteAutoShowNumber", s.LteAutoShowNumber);
        v.Field("LatestAvailableEventId", s.LatestAvailableEventId);
        v.Field("m_id", s.m_id);
        v.Field("m_progress", s.m_progress);
        v.Field("m_prevProgress", s.m_prevProgress);
        v.Field("m_prevLobbyButtonProgress", s.m_prevLobbyButtonProgress);
        v.Field("m_endDate", s.m_endDate);
        v.Field("m_joined", s.m_joined);
        v.Field("m_finished", s.m_finished);
        v.Field("m_congratsWasShown", s.m_congratsWasShown);
        v.Field("m_rewards", s.m_rewards);
        v.Field("m_timeBasedEventsStarted", s.m_timeBasedEventsStarted);
        v.Field("m_prevNonTimeBasedStreakId", s.m_prevNonTimeBasedStreakId);
        v.WriteOnly("Id", s.m_id);
        v.WriteOnly("Progress", s.m_progress);
        v.WriteOnly("PrevProgress", s.m_prevProgress);
        v.WriteOnly("PrevLobbyButtonProgress", s.m_prevLobbyButtonProgress);
        v.WriteOnly("Joined", s.m_joined);
        v.WriteOnly("Finished", s.m_finished);
        v.WriteOnly("CongratsWasShown", s.m_congratsWasShown);
        v.WriteOnly("EndDate", s.m_endDate);
        v.WriteOnly("Rewards", s.m_rewards);
        v.WriteOnly("TimeBasedEventsStarted", s.m_timeBasedEventsStarted);
        v.WriteOnly("PrevNonTimeBasedStreakId", s.m_prevNonTimeBasedStreakId);
    }

private:
    std::optional<std::string> m_id;
    int m_progress = 0;
    int m_prevProgress = 0;
    int m_prevLobbyButtonProgress = 0;
    Engine::DateTime m_endDate;
    bool m_joined = false;
    bool m_finished = true;
    bool m_congratsWasShown = true;
    std::optional<OrderedMap<int, bool>> m_rewards;
    std::vector<std::string> m_timeBasedEventsStarted;
    std::optional<std::string> m_prevNonTimeBasedStreakId;
};

} // namespace Client::Runtime
