#pragma once

#include <memory>

#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentCommand.h"

namespace Client::Runtime {

class PlayerProfile;

// The standings the league list shows: (rows, moved).
struct LeagueStandingsUpdate {
    LeagueRows Rows; // position 1 first
    int Moved = 0;
};

// Re-ranks the player's row among the bots of the shared table: the bots by score (equal
// scores in their order), the player above the bots of the profile's LeagueScore, Position =
// count - index, the row's Score = LeagueScore; LastLeaguePlayerPosition and the shared table
// take these true standings. When the place changed, the returned list also holds an old-place
// row (IsMe, the previous score, no bot): moving up at the first row above the previous score
// (the top when none is), moving down just above the player's previous index; the list is
// renumbered with it, the rows it shifts being copies, and moved = old place - the player's
// shown place. A table without a player's row gives its rows and 0 (logged).
class UpdateLeagueLeaderboardCommand final : public Commands::Engine::ComponentCommand<LeagueStandingsUpdate> {
public:
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<LeaderboardSave> m_leaderboardSave;

    void Inject(Engine::DiContainer& container) override;
    LeagueStandingsUpdate Execute() override;
};

} // namespace Client::Runtime
