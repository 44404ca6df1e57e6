#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Configuration/Features/BotsConfiguration.h"
#include "game/Sources/Runtime/Configuration/OrderedMap.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/BotSaveModel.h"

// What the race and the league bots share of their progress by the clock: the periods due,
// the expected levels of a bot over some periods, and the rubber-band check of one level.
namespace Client::Runtime::BotProgress {

// A check stops rolling after this many rolls: a chase chance of 1 with a win rate that never
// wins would roll for ever.
inline constexpr int MaxRollsPerCheck = 1000;

// The Beta weights of one bot type: one per check period, and their single-precision sum.
struct TypeWeights {
    std::vector<float> Weights;
    float Sum = 0.0f;
};
using Weights = OrderedMap<std::string, TypeWeights>; // bot type -> weights

// The first behaviour of that type; null (logged) when there is none.
const BotBehaviorConfiguration* Behaviour(const BotsBehaviorConfiguration& configuration, const std::string& botType);

// Weights are computed for at most this many periods (a saved stage of a hostile length
// would take the memory and the time of billions); the periods past them weigh nothing.
inline constexpr int MaxPeriods = 100000;

// A bot is checked at most this often in one check-up: a configuration asking for more (a
// huge speed-up or level count) would freeze the game.
inline constexpr int MaxChecksPerCheckup = 100000;

// Check periods to apply now, for a competition of `duration` seconds from `start` cut into
// periods of `checkPeriod` seconds of which `applied` were applied: all that remain once the
// end has passed, else the whole periods elapsed. Clamped to [0, periods - applied]; a period
// below 1 second gives 0 (logged).
int PeriodsDue(Engine::DateTime start, int duration, int checkPeriod, int applied, Engine::DateTime now);

// The sum over periods currentStage .. currentStage + updateTimes - 1 of
// duration x speedUp x BotDayLevels / 86400 x w / W, in single precision. A period outside
// the list is skipped (logged). No period gives 0; a zero or infinite sum gives NaN.
float ExpectedLevels(const BotSaveModel& bot, const TypeWeights& weights, int currentStage, int updateTimes, float speedUp,
                     int duration);

// Runs check(1) truncate(expected) times, then check(expected - truncate(expected)) once; a
// bot of a type without weights, or whose expected levels are no finite number, runs none
// (logged); more than MaxChecksPerCheckup expected levels run that many (warned).
void RunChecks(const BotSaveModel& bot, const Weights& weights, int currentStage, int updateTimes, float speedUp, int duration,
               const std::function<void(float multiplier)>& check);

// One check of one bot, values being race steps or league scores:
// - a bot ahead of the player rests when a draw in [0, 1] is at most RubberRest;
// - then it rolls: a draw at most winRate x multiplier runs `win`; it stops once it is level
//   with the player or a further draw is above RubberChase (at most MaxRollsPerCheck rolls,
//   warned).
struct Contest {
    std::function<int()> player;
    std::function<int()> bot;
    std::function<void()> win;
};
void Check(const BotBehaviorConfiguration& behaviour, float winRate, float multiplier, const Contest& contest);

} // namespace Client::Runtime::BotProgress
