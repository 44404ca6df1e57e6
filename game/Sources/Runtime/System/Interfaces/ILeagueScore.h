#pragma once

namespace Client::Runtime {

// The running league's score, as a won level adds to it.
class ILeagueScore {
public:
    virtual ~ILeagueScore() = default;
    // Adds amount while the league runs; multiplier is reported with it (1 when plain).
    virtual void AddLeaderboardLeagueScore(int amount, int multiplier) = 0;
};

} // namespace Client::Runtime
