#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "game/Sources/Runtime/Configuration/Features/BotsConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/RaceConfiguration.h"

// One race event on a virtual clock, over the real race service and bot commands. Every
// minute of virtual time it runs what the race loop would: the event closed once it is over,
// a stage joined when none runs and one is offered, the bots' check-up, the player's step
// at each scheduled win (wins outside a stage only raise the level), the time-out, and a
// finished stage closed (a win paid first). Each
// operation that changed the race or sent analytics prints one JSON line: "time",
// "operation", "positions" and "places" by racer key, "analytics" (the events sent).
namespace RaceSim {

struct Options {
    std::uint32_t seed = 1;
    int hours = 72;
    int winEverySeconds = 45 * 60; // the player wins a level this often; 0: never
    Client::Runtime::RaceConfiguration race;
    Client::Runtime::BotNamesConfiguration names;
    Client::Runtime::BotNamesGenerationConfiguration templates;
    Client::Runtime::BotsBehaviorConfiguration behaviour;
};

// The built-in bot configurations (names, templates, behaviour) from the resources folder;
// false when one is missing or unreadable (`error` says which).
bool LoadBuiltInBots(Options& options, std::string& error);
// Runs the event; the lines go to `out`. The same options print the same bytes.
void Run(const Options& options, std::ostream& out);

} // namespace RaceSim
