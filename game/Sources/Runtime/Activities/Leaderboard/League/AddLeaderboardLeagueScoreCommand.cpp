/*
 * Adds a won level's points to the player's league score, recounts the player's place against the
 * table's rows, then reports the total as an analytics event. The two parts have separate gates: a
 * running league for the score, the unlock flag for the event. An event can therefore carry a
 * score that this call left unchanged.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/League/AddLeaderboardLeagueScoreCommand.h"

#include <algorithm>
#include <limits>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeagueRun.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendLiveEventAnalyticsEventCommands.h"

namespace Client::Runtime {

void AddLeaderboardLeagueScoreCommand::Execute(Input input) {
    if (!m_profile || !m_leagues) throw Engine::InvalidOperationError("The league score is missing a dependency.");
    PlayerProfile& profile = *m_profile;
    const std::string leagueId = profile.LeagueId().value_or("");
    // No pinned league: none was made, so none runs.
    const std::shared_ptr<const LeagueLeaderboardConfiguration> league =
        m_leagues->GetCachedLeagueConfiguration() ? m_leagues->ActiveLeagueLeaderboardConfiguration(leagueId) : nullptr;
    if (!league) Engine::Log::Info("League score: no league runs; nothing is added");
    if (league && LeagueRun::Running(profile, *league)) {
        // Added in long long because an int sum could overflow: 2147483647 + 10 is held as
        // 2147483657 here, then clamped back to 2147483647 before the cast.
        const long long sum = static_cast<long long>(profile.LeagueScore()) + input.Amount;
        profile.SetLeagueScore(static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
        // Counted from the score just stored, so this must follow SetLeagueScore. Ties do not push
        // the player down: rows of 50, 40 and 40 against a player on 40 give place 2. Without a
        // save the place is 1.
        int place = 1;
        if (const std::shared_ptr<LeaderboardSave> save = m_save ? m_save() : nullptr)
            for (const auto& row : save->PlayersLeague())
                if (row && !row->IsMe && row->Score > profile.LeagueScore()) ++place;
        profile.SetLastLeaguePlayerPosition(place);
    }
    if (profile.LeagueUnlocked && m_progress) {
        Analytics::EventProgressAnalyticsEventData data;
        data.EventType = "Leagues";
        data.EventId = leagueId;
        data.ScreenName = "Win_Screen";
        data.Objective = 0;
        data.TotalProgress = profile.LeagueScore();
        data.CurrentProgress = 1;
        data.GameMode = GameMode::Journey;
        data.AdditionalPayload = Analytics::MakeAnalyticsPayload(
            {{"multiplier", input.Multiplier != 1 ? Analytics::AnalyticsValue(input.Multiplier) : std::nullopt}});
        m_progress->Execute(std::move(data));
    }
}

} // namespace Client::Runtime
