/*
 * Brings the saved league table up to date with the clock. It works out how many check periods are
 * due, weighs the whole competition, lets the promotion command raise the bots' scores, then
 * stores the table and advances the profile's counter.
 */
#include "game/Sources/Runtime/Configuration/Features/Competitions/LeagueLeaderboardBotsCheckupCommand.h"

#include "engine/Core/Log.h"
#include "engine/Time/Clock.h"
#include "game/Sources/Runtime/Configuration/ClampedArithmetic.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/BotProgress.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/CalculateBetaDistributionCommand.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/LeagueLeaderboardBotsPromotionCommand.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace Client::Runtime {

void LeagueLeaderboardBotsCheckupCommand::Execute() {
    if (!m_profile->LeagueId()) {
        Engine::Log::Warning("League bots: the player is in no league; nothing to apply");
        return;
    }
    const auto league = m_leagues->ActiveLeagueLeaderboardConfiguration(*m_profile->LeagueId());
    const std::shared_ptr<LeaderboardSave> save = m_save ? m_save() : nullptr;
    if (!league || !save) {
        Engine::Log::Error("League bots: no league configuration or no saved table; nothing to apply");
        return;
    }
    const int period = league->BotsCheckPeriod;
    const int duration = league->LeagueTimeDuration;
    const int applied = m_profile->LeagueBotsUpdateCount;
    const int due = BotProgress::PeriodsDue(m_profile->LeagueStartDate(), duration, period, applied, Engine::Clock::Get().UtcNow());
    // Copying the row list copies shared pointers, so scores raised through the filtered bots list
    // show up in rows as well.
    LeagueRows rows = save->PlayersLeague();
    LeagueRows bots;
    for (const auto& row : rows)
        if (row && !row->IsMe) bots.push_back(row);
    // Guards the division below; due is 0 for such a period. A duration of 604800 with a period of
    // 3600 asks for 168 weights, and an incomplete last period gets none.
    if (period >= 1)
        m_promotion->Execute(bots, m_beta->Execute(duration / period, period, duration), applied, due, league->BotsSpeedUp, duration);
    save->SetPlayersLeague(std::move(rows));
    // The counter is the stage the next call starts from, so it must grow by exactly the periods
    // just applied or some would be replayed or lost.
    m_profile->LeagueBotsUpdateCount = AddClamped(m_profile->LeagueBotsUpdateCount, due, "league bot periods");
}

} // namespace Client::Runtime
