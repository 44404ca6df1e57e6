#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardSaveFile.h"
#include "game/Sources/Runtime/Configuration/AvatarsCollection.h"
#include "game/Sources/Runtime/Configuration/Features/BotsConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/LeaderboardInstallers.h"
#include "game/Sources/Runtime/Configuration/IConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace Client::Runtime {

class ICreateLeagueCommand;

// The one saved leaderboard of the run.
// - GetLeaderboard: the table it holds, else the file's (LeaderboardSaveFile: a damaged one
//   is moved aside), else a first league (LastLeaguePlayerPosition = the player's Position),
//   written at once; the same object at every call.
// - CreateLeagueLeaderboard: the league command for the profile's LeagueId ("" without one).
// - CreateLeaderboard: a new global table (GlobalLeaderboardFactory); nothing is saved.
class LeaderboardSaveProvider final : public ILeaderboardSaveProvider {
public:
    LeaderboardSaveProvider(std::shared_ptr<PlayerProfile> profile, std::shared_ptr<AvatarsCollection> avatars,
                            std::shared_ptr<const GlobalLeaderboardConfiguration> global,
                            std::shared_ptr<IConfigurationProvider<BotNamesConfiguration>> names, std::shared_ptr<ICreateLeagueCommand> createLeague,
                            std::shared_ptr<LeaderboardSaveFile> file)
        : m_profile(std::move(profile)), m_avatars(std::move(avatars)), m_global(std::move(global)), m_names(std::move(names)),
          m_createLeague(std::move(createLeague)), m_file(std::move(file)) {}

    std::shared_ptr<LeaderboardSave> GetLeaderboard() override;
    LeagueRows CreateLeagueLeaderboard();
    GlobalRows CreateLeaderboard() const;

private:
    std::shared_ptr<PlayerProfile> m_profile;
    std::shared_ptr<AvatarsCollection> m_avatars;
    std::shared_ptr<const GlobalLeaderboardConfiguration> m_global;
    std::shared_ptr<IConfigurationProvider<BotNamesConfiguration>> m_names;
    std::shared_ptr<ICreateLeagueCommand> m_createLeague;
    std::shared_ptr<LeaderboardSaveFile> m_file;
    std::shared_ptr<LeaderboardSave> m_cached;
};

} // namespace Client::Runtime
