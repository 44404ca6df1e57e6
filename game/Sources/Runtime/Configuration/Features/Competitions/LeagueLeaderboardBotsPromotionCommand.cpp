/*
 * Walks the league bots and plays each one's share of the given periods against the player's
 * score. For each row it finds the behaviour of the bot's type, then hands RunChecks a callback
 * that performs one rubber-band check per expected level.
 */
#include "game/Sources/Runtime/Configuration/Features/Competitions/LeagueLeaderboardBotsPromotionCommand.h"

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Configuration/ClampedArithmetic.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace Client::Runtime {

void LeagueLeaderboardBotsPromotionCommand::Execute(const LeagueRows& bots, const BotProgress::Weights& weights, int currentStage,
                                                    int updateTimes, float speedUp, int duration) const {
    const std::shared_ptr<const BotsBehaviorConfiguration> configuration = m_behaviour ? m_behaviour->Get() : nullptr;
    if (!configuration) {
        Engine::Log::Error("League bots: no bot behaviour configuration; nobody moves");
        return;
    }
    for (const std::shared_ptr<LeagueLeaderboardPlayerModel>& row : bots) {
        if (!row || !row->BotSaveModel) {
            Engine::Log::Error("League bots: a row without a bot is skipped");
            continue;
        }
        const BotSaveModel& bot = *row->BotSaveModel;
        const BotBehaviorConfiguration* behaviour = BotProgress::Behaviour(*configuration, bot.BotType);
        // Behaviour has already logged the unknown type.
        if (!behaviour) continue;
        // Scores are read through callbacks rather than copied, so a point just won counts in the
        // next comparison within the same check.
        const BotProgress::Contest contest{[this] { return m_profile->LeagueScore(); }, [&row] { return row->Score; },
                                           [&row] { row->Score = AddClamped(row->Score, 1, "league bot score"); }};
        // With 2.25 expected levels the callback runs twice with multiplier 1 and once with 0.25,
        // which scales the win rate down for the fraction.
        BotProgress::RunChecks(bot, weights, currentStage, updateTimes, speedUp, duration, [&](float multiplier) {
            BotProgress::Check(*behaviour, bot.BotLevelWinRate, multiplier, contest);
        });
    }
}

} // namespace Client::Runtime
