/*
 * Moves bots through a timed competition in step with the clock. PeriodsDue turns the elapsed time
 * and the count already applied into new check periods; RunChecks converts those into an expected
 * number of levels and calls back with a multiplier for each check; Check plays one such check
 * against the player's score. Nothing here stores the applied count, so the caller has to advance
 * it, or the same periods fall due again.
 */
#include "game/Sources/Runtime/Configuration/Features/Competitions/BotProgress.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Log.h"
#include "engine/Math/Random.h"

namespace Client::Runtime::BotProgress {

// Matches the BotType field, not the map key, and the first match wins. The pointer refers into
// the configuration, so it must not outlive it.
const BotBehaviorConfiguration* Behaviour(const BotsBehaviorConfiguration& configuration, const std::string& botType) {
    for (const auto& [key, behaviour] : configuration.BotsBehavior)
        if (behaviour.BotType == botType) return &behaviour;
    Engine::Log::Error("Bots: no behaviour of the bot type '{}'", botType);
    return nullptr;
}

// With a duration of 3600 s, a period of 600 s and 2 applied, 2000 s after the start leaves 800 s,
// so 1 period is due; at 5000 s the time is capped at 3600 s and the remaining 4 are due. A clock
// before the start gives 0.
int PeriodsDue(Engine::DateTime start, int duration, int checkPeriod, int applied, Engine::DateTime now) {
    if (checkPeriod < 1) {
        Engine::Log::Error("Bots: a check period of {} s applies nothing", checkPeriod);
        return 0;
    }
    const long long periods = std::max(duration, 0) / checkPeriod;
    const double alreadySeconds = static_cast<double>(applied) * checkPeriod;
    const double since = (now - start).TotalSeconds();
    const double elapsed = since > duration ? duration - alreadySeconds : since - alreadySeconds;
    const double due = std::trunc(elapsed / checkPeriod);
    // A hostile saved count (below 0) could leave more periods than the duration holds.
    const long long left = std::clamp(periods - std::max<long long>(applied, 0), 0LL, periods);
    if (!(due > 0)) return 0;
    // The comparison is made in double before the cast, so a huge value never reaches the
    // conversion to int.
    return due >= static_cast<double>(left) ? static_cast<int>(left) : static_cast<int>(due);
}

// Each period gets its weight's share of the levels played over the duration: at 10 levels a day,
// 86400 s, speedUp 1 and weights 1, 2, 1 with Sum 4, the middle period gives 5.
float ExpectedLevels(const BotSaveModel& bot, const TypeWeights& weights, int currentStage, int updateTimes, float speedUp,
                     int duration) {
    if (updateTimes <= 0) return 0.0f;
    // NAN marks weights that can't be shared out; RunChecks tests for it and leaves the bot where
    // it is.
    if (weights.Sum == 0.0f || !std::isfinite(weights.Sum)) return NAN;
    const long long first = currentStage, last = static_cast<long long>(currentStage) + updateTimes; // [first, last)
    const long long size = static_cast<long long>(weights.Weights.size());
    const long long from = std::max(first, 0LL), to = std::min(last, size);
    if (from > first || to < last)
        Engine::Log::Error("Bots: check periods {} to {} reach outside the {} weights of '{}'; those outside are skipped", first, last - 1,
                           size, bot.BotType);
    float expected = 0.0f;
    for (long long i = from; i < to; ++i)
        expected += static_cast<float>(duration) * speedUp * static_cast<float>(bot.BotDayLevels) / 86400.0f *
                    weights.Weights[static_cast<std::size_t>(i)] / weights.Sum;
    return expected;
}

void RunChecks(const BotSaveModel& bot, const Weights& weights, int currentStage, int updateTimes, float speedUp, int duration,
               const std::function<void(float multiplier)>& check) {
    const TypeWeights* typeWeights = weights.Find(bot.BotType);
    if (!typeWeights) {
        Engine::Log::Error("Bots: no weights for the bot type '{}' of bot {}", bot.BotType, bot.Id);
        return;
    }
    const float expected = ExpectedLevels(bot, *typeWeights, currentStage, updateTimes, speedUp, duration);
    if (!std::isfinite(expected) || expected < 0.0f) {
        Engine::Log::Warning("Bots: bot {} of type '{}' has no expected levels (weights sum {}); it does not move", bot.Id, bot.BotType,
                             typeWeights->Sum);
        return;
    }
    // This cap comes before the cast below, which it keeps within int range; the fraction is
    // dropped here.
    if (expected > static_cast<float>(MaxChecksPerCheckup)) {
        Engine::Log::Warning("Bots: bot {} expects {} levels at once; {} are checked", bot.Id, expected, MaxChecksPerCheckup);
        for (int i = 0; i < MaxChecksPerCheckup; ++i) check(1.0f);
        return;
    }
    const int whole = static_cast<int>(expected);
    for (int i = 0; i < whole; ++i) check(1.0f);
    // The fraction becomes one check with a reduced win chance: 2.4 expected levels give two
    // checks at 1 and one at 0.4.
    check(expected - static_cast<float>(whole));
}

// The multiplier scales the win chance alone, not the rest or chase chances. Scores are read again
// after each roll, so a win that draws level ends the check; a tied bot gets one roll.
void Check(const BotBehaviorConfiguration& behaviour, float winRate, float multiplier, const Contest& contest) {
    if (contest.player() < contest.bot() && Engine::Random::Range(0.0f, 1.0f) <= behaviour.RubberRest) return;
    for (int rolls = 0; rolls < MaxRollsPerCheck; ++rolls) {
        if (Engine::Random::Range(0.0f, 1.0f) <= winRate * multiplier) contest.win();
        if (contest.bot() >= contest.player()) return;
        if (Engine::Random::Range(0.0f, 1.0f) > behaviour.RubberChase) return;
    }
    Engine::Log::Warning("Bots: a check of a '{}' bot stopped after {} rolls", behaviour.BotType, MaxRollsPerCheck);
}

} // namespace Client::Runtime::BotProgress
