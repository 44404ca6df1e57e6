#pragma once

#include <string>

#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"

namespace Client::Runtime {

// Makes a new league table for a league id (opponents and the player) and pins the chosen
// league's configuration.
class ICreateLeagueCommand {
public:
    virtual ~ICreateLeagueCommand() = default;
    virtual LeagueRows Execute(const std::string& leagueId) = 0;
};

} // namespace Client::Runtime
