#pragma once

#include <string_view>

#include "engine/Core/Event.h"

namespace Client::Runtime {

// The winners wheel's state in the profile (key "WinnersWheelData").
class WinnersWheelData final {
public:
    static constexpr std::string_view JsonName = "WinnersWheelData";

    bool Unlocked = false;
    bool FreeSpinUsed = false;
    int LevelStartedAt = 0; // the journey level stored when the current wheel started
    int RewardId = -1;      // section drawn for the pending spin; -1 when none
    bool ProgressUpdated = false;
    int TotalSpinsCount = 0;

    int WinnersWheelProgress() const noexcept { return m_winnersWheelProgress; }
    // An unchanged value does nothing; any other is stored, then WinnersWheelProgressChanged
    // is raised with it (also while the profile is read).
    void SetWinnersWheelProgress(int value);

    Engine::Event<int> WinnersWheelProgressChanged;

    template <typename Self, typename V>
    static void VisitJson(Self& s, V& v) {
        v.Field("Unlocked", s.Unlocked);
        v.Field("FreeSpinUsed", s.FreeSpinUsed);
        v.Property("WinnersWheelProgress", s.m_winnersWheelProgress, [&](int x) { s.SetWinnersWheelProgress(x); });
        v.Field("LevelStartedAt", s.LevelStartedAt);
        v.Field("RewardId", s.RewardId);
        v.Field("ProgressUpdated", s.ProgressUpdated);
        v.Field("TotalSpinsCount", s.TotalSpinsCount);
    }

private:
    int m_winnersWheelProgress = 0;
};

inline void WinnersWheelData::SetWinnersWheelProgress(int value) {
    if (value == m_winnersWheelProgress) return;
    m_winnersWheelProgress = value;
    WinnersWheelProgressChanged.Invoke(value);
}

} // namespace Client::Runtime
