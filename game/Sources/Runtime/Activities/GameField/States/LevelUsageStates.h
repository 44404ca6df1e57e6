#pragma once

#include <map>

#include "game/Sources/Runtime/Activities/GameField/States/BoosterType.h"
#include "game/Sources/Runtime/Activities/GameField/States/ValueState.h"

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

// Boosters used in this level, by kind; a kind is absent until it is first set or used.
class UsedPowerups final {
public:
    using Counts = std::map<BoosterType, int>;

    const Counts& Value() const noexcept { return m_counts; }
    Counts& Value() noexcept { return m_counts; }
    // The count of one kind, 0 while absent.
    int Count(BoosterType type) const {
        const auto found = m_counts.find(type);
        return found == m_counts.end() ? 0 : found->second;
    }
    // One more use of `type`, creating its entry at the first use.
    void Add(BoosterType type) { ++m_counts[type]; }

private:
    Counts m_counts;
};

} // namespace Client::Runtime
