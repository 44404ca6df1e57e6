#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "game/Sources/Runtime/Configuration/BoosterType.h"
#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"

namespace Client::Runtime {

// What the player used during the current level, read by the game-end analytics and kept in
// the level file. Bound once for the whole application (the start-up of a level resets them),
// so the lobby and the game field see the same values. Plain stored values, no event.

// Revives taken in this level.
class UsedReviveState final : public ValueState<int> {};
// Play-ons taken in this level.
class UsedPlayOnState final : public ValueState<int> {};
// Cells unlocked by a rewarded video in this level.
class UsedRvUnlockState final : public ValueState<int> {};
// Engine time, in seconds, at which the level started (moved back by the saved play time on
// a restore).
class GameStartTimeState final : public ValueState<float> {};

// Boosters used in this level, by kind, in the order each kind was first set or used; a
// kind is absent until then.
class UsedPowerups final {
public:
    using Counts = std::vector<std::pair<BoosterType, int>>;

    const Counts& Value() const noexcept { return m_counts; }
    // The count of one kind, 0 while absent.
    int Count(BoosterType type) const {
        const auto found = Find(type);
        return found == m_counts.end() ? 0 : found->second;
    }
    bool Contains(BoosterType type) const { return Find(type) != m_counts.end(); }
    // Stores the count of `type`, creating its entry last when absent.
    void Set(BoosterType type, int count) {
        const auto found = std::find_if(m_counts.begin(), m_counts.end(), [type](const auto& e) { return e.first == type; });
        if (found == m_counts.end()) m_counts.emplace_back(type, count);
        else found->second = count;
    }
    // One more use of `type`, creating its entry at the first use.
    void Add(BoosterType type) { Set(type, Count(type) + 1); }
    void Clear() noexcept { m_counts.clear(); }

private:
    Counts::const_iterator Find(BoosterType type) const {
        return std::find_if(m_counts.begin(), m_counts.end(), [type](const auto& e) { return e.first == type; });
    }

    Counts m_counts;
};

} // namespace Client::Runtime
