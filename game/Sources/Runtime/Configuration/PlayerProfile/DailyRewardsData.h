#pragma once

#include <string_view>

#include "engine/Core/Event.h"
#include "engine/Time/DateTime.h"

namespace Client::Runtime {

// The player's progress on the daily-rewards ladder (profile key "DailyRewards").
class DailyRewardsData final {
public:
    static constexpr std::string_view JsonName = "DailyRewardsData";

    // One shared record with the default values, never changed and never held by a profile:
    // code compares with it and copies from it.
    static const DailyRewardsData& Default();

    Engine::DateTime AllRewardsResetAt; // when the rewarded-video row resets
    bool IsNotificationsEnabled = false;
    int LteAutoShowNumber = 0;

    // 0 when no rewarded-video item is completed.
    int CompletedRvRewardId() const noexcept { return m_completedRvRewardId; }
    Engine::DateTime FreeRewardResetAt() const noexcept { return m_freeRewardResetAt; }
    // Store the value, then raise DailyRewardsDataChanged (also an unchanged value, also while read).
    void SetCompletedRvRewardId(int value);
    void SetFreeRewardResetAt(Engine::DateTime value);

    Engine::Event<> DailyRewardsDataChanged;

    template <typename Self, typename V>
    static void VisitJson(Self& s, V& v) {
        v.Property("CompletedRvRewardId", s.m_completedRvRewardId, [&](int x) { s.SetCompletedRvRewardId(x); });
        v.Property("FreeRewardResetAt", s.m_freeRewardResetAt, [&](Engine::DateTime x) { s.SetFreeRewardResetAt(x); });
        v.Field("AllRewardsResetAt", s.AllRewardsResetAt);
        v.Field("IsNotificationsEnabled", s.IsNotificationsEnabled);
        v.Field("LteAutoShowNumber", s.LteAutoShowNumber);
    }

private:
    int m_completedRvRewardId = 0;
    Engine::DateTime m_freeRewardResetAt;
};

inline const DailyRewardsData& DailyRewardsData::Default() {
    static const DailyRewardsData instance;
    return instance;
}

inline void DailyRewardsData::SetCompletedRvRewardId(int value) {
    m_completedRvRewardId = value;
    DailyRewardsDataChanged.Invoke();
}

inline void DailyRewardsData::SetFreeRewardResetAt(Engine::DateTime value) {
    m_freeRewardResetAt = value;
    DailyRewardsDataChanged.Invoke();
}

} // namespace Client::Runtime
