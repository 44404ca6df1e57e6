#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "game/Sources/Runtime/Configuration/Features/BotsConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "tools/race_sim/lib/RaceSim.h"

// A league, or the global table, on a virtual clock over the real commands and the built-in
// configurations; one JSON line per table printed, the same bytes for the same options.
// - League: the first league made as at a first start ("CreateLeague"), then hour by hour
//   the bots' check-up ("Checkup", when it changed a score) and at the end of each day the
//   day's trophies and the standings ("Wins"), last the final "place" and the end check's
//   "outcome" ("End": NextLeague, TopLeague, Relegation, NotEnoughRank). A line holds "time", "operation", "score" (the
//   player's) and "rows" (position 1 first: "position", "score", "me", "id").
// - Global: the table made for a player at the first level ("CreateLeaderboard"), one update
//   per level won up to the last ("Level"), then one update a day after a day away ("Drift").
//   A line holds "time", "operation", "level" and "rows" of the saved table ("position",
//   "level", "me", "name"), best rank first.
namespace LeagueSim {

struct Options {
    std::uint32_t seed = 1;
    int days = 7;
    int trophiesPerDay = 12;
    bool global = false;
    int fromLevel = 9;
    int toLevel = 14;
    RaceSim::Options bots; // names, templates, behaviour
    Client::Runtime::LeaguesConfiguration leagues;
    Client::Runtime::GlobalLeaderboardConfiguration globalConfiguration;
};

// The built-in bots, leagues and global configuration; false with `error` when one is missing.
bool LoadBuiltIn(Options& options, std::string& error);
void Run(const Options& options, std::ostream& out);

} // namespace LeagueSim
