#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/Leaderboard/Global/MovePlayerToGlobalLeaderboardPositionState.h"
#include "game/Sources/Runtime/Configuration/AvatarsCollection.h"
#include "game/Sources/Runtime/Configuration/Features/BotsConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"
#include "game/Sources/Runtime/Configuration/IConfigurationProvider.h"

namespace Client::Runtime {

class PlayerProfile;

// Brings the saved global table up to date and returns the rows to show.
// - No player's row in the saved table: a new table (GlobalLeaderboardFactory) is saved first.
// - The player's level unchanged: the table sorted by rank, then the daily drift.
// - Changed: the player passes every row above its old rank whose level it reached, the rows
//   below beyond D = DisplayedBotCountAroundPlayer are dropped when the player stands more than
//   D above StartPlayerPosition, new opponents keep D rows between the top three and the
//   player (levels drawn above the fourth row's, ranked just above it), the daily drift; the
//   result is saved, a moved rank sets the move state. While the move state is true the
//   returned list also holds copies for the move: the player's previous row, rows of the old
//   table that fill MinBotsCountBelowPlayer below the old rank, and the rows at or below the
//   old rank shown one rank lower; the saved rows keep their ranks.
// Ranks and levels stop at the int bounds.
class UpdateGlobalLeaderboardCommand final {
public:
    UpdateGlobalLeaderboardCommand(std::shared_ptr<PlayerProfile> profile, std::shared_ptr<LeaderboardSave> save,
                                   std::shared_ptr<IConfigurationProvider<BotNamesConfiguration>> names,
                                   std::shared_ptr<const GlobalLeaderboardConfiguration> configuration, std::shared_ptr<AvatarsCollection> avatars,
                                   std::shared_ptr<MovePlayerToGlobalLeaderboardPositionState> moveState)
        : m_profile(std::move(profile)), m_save(std::move(save)), m_names(std::move(names)), m_configuration(std::move(configuration)),
          m_avatars(std::move(avatars)), m_moveState(std::move(moveState)) {}

    GlobalRows Execute();
    // The daily drift, in place: nothing unless the player was last active more than a day
    // ago; else a percent p drawn in DailyUpdateBotsPercent gives n = p / 100 x 2D rows to
    // move: the n / 2 first rows of the list below the player, then the n - n / 2 nearest
    // above; each gains a level drawn in DailyUpdateBotsLevel and passes every row ranked
    // above it (the player's too) whose level it reached. Bounds that are not two numbers
    // give no drift (logged).
    void UpdateBotsPosition(GlobalRows& rows, GlobalLeaderboardPlayerModel& player) const;

private:
    std::shared_ptr<PlayerProfile> m_profile;
    std::shared_ptr<LeaderboardSave> m_save;
    std::shared_ptr<IConfigurationProvider<BotNamesConfiguration>> m_names;
    std::shared_ptr<const GlobalLeaderboardConfiguration> m_configuration;
    std::shared_ptr<AvatarsCollection> m_avatars;
    std::shared_ptr<MovePlayerToGlobalLeaderboardPositionState> m_moveState;
};

} // namespace Client::Runtime
