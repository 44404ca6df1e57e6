#pragma once

#include <functional>
#include <memory>

#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"
#include "game/Sources/Runtime/System/Interfaces/ILeagueScore.h"

namespace Client::Runtime {

class LeaguesConfigurationProvider;
class PlayerProfile;
namespace Analytics {
class SendEventProgressAnalyticsEventCommand;
}

// The league's share of a won level (the game field's ILeagueScore):
// - while the league runs (now before LeagueStartDate + LeagueTimeDuration of the active
//   league), Amount is added to LeagueScore (stopping at the int bound) and
//   LastLeaguePlayerPosition becomes 1 + the bot rows of the shared table scoring above it;
// - while LeagueUnlocked, Event_Progress "Leagues" (id LeagueId, screen "Win_Screen",
//   objective 0, progress LeagueScore, count 1, Journey) with "multiplier" = Multiplier, empty
//   at 1.
// The table's rows are not changed. Without a pinned league (none was made) nothing is added.
class AddLeaderboardLeagueScoreCommand final : public ILeagueScore {
public:
    struct Input {
        int Amount = 0;
        int Multiplier = 1;
    };
    using SaveSource = std::function<std::shared_ptr<LeaderboardSave>()>;

    AddLeaderboardLeagueScoreCommand(std::shared_ptr<PlayerProfile> profile, SaveSource save, std::shared_ptr<LeaguesConfigurationProvider> leagues,
                                     std::shared_ptr<Analytics::SendEventProgressAnalyticsEventCommand> progress)
        : m_profile(std::move(profile)), m_save(std::move(save)), m_leagues(std::move(leagues)), m_progress(std::move(progress)) {}

    void Execute(Input input);
    void AddLeaderboardLeagueScore(int amount, int multiplier) override { Execute({amount, multiplier}); }

private:
    std::shared_ptr<PlayerProfile> m_profile;
    SaveSource m_save;
    std::shared_ptr<LeaguesConfigurationProvider> m_leagues;
    std::shared_ptr<Analytics::SendEventProgressAnalyticsEventCommand> m_progress;
};

} // namespace Client::Runtime
