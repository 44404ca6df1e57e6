#pragma once

namespace Client::Runtime {

// What the progress resets use of the win-streak service.
class IStreakService {
public:
    virtual ~IStreakService() = default;
    // Starts the next streak event under the current configuration (new snapshot).
    virtual void GenerateNewStreak() = 0;
    // Finishes the player's streak; its LteAutoShowNumber becomes 0.
    virtual void FinishStreak() = 0;
    // Grants the rewards of the rewardIndex-th milestone (map order) and marks it claimed.
    virtual void ClaimStreakReward(int rewardIndex) = 0;
};

} // namespace Client::Runtime
