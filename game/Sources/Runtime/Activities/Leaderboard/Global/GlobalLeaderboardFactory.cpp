/*
 * Builds the rows of a fresh global table and supplies the parts that later additions to it need.
 * CreateLeaderboard works out how many opponents stand above and below the player, takes that many
 * names at once from FreeNames, and appends the rows from the best rank down, each opponent using
 * up the next name and an avatar drawn on the spot. Ranks and levels derived from the
 * configuration go through Added, so extreme numbers stop at the int limits.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/Global/GlobalLeaderboardFactory.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <set>

#include "engine/Core/Log.h"
#include "engine/Math/Random.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeaderboardBotNames.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace Client::Runtime::GlobalLeaderboardFactory {

int Added(int a, long long b) {
    // The sum is formed in 64 bits before it is clamped; an int addition could overflow first.
    // Added(INT_MAX, 1) stays INT_MAX.
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::vector<std::string> FreeNames(const BotNamesConfiguration* names, const GlobalRows& table, std::size_t count) {
    std::vector<std::string> picked;
    if (count == 0) return picked;
    if (!names) {
        Engine::Log::Error("Global leaderboard: no bot names are configured; {} opponents have none", count);
        picked.resize(count);
        return picked;
    }
    std::set<std::string> inUse;
    for (const auto& row : table)
        if (row) inUse.insert(row->Name);
    for (auto& [key, entry] : LeaderboardBotNames::Pick(*names, inUse, count, "Global leaderboard")) picked.push_back(key);
    // Callers index the result up to `count`, so a short pick is padded with empty names.
    picked.resize(count);
    return picked;
}

std::string RandomAvatarId(const AvatarsCollection* avatars) {
    if (!avatars || avatars->Avatars.empty()) return {};
    const int index = Engine::Random::Range(0, static_cast<int>(avatars->Avatars.size()));
    return avatars->Avatars[static_cast<std::size_t>(index)].AvatarId;
}

GlobalRows CreateLeaderboard(const PlayerProfile& profile, const GlobalLeaderboardConfiguration* configuration,
                             const BotNamesConfiguration* names, const AvatarsCollection* avatars) {
    const int level = profile.CurrentLevel();
    const std::string avatarId = profile.AvatarId().value_or("");
    if (!configuration) {
        Engine::Log::Error("Global leaderboard: no configuration; the table holds the player alone");
        return {std::make_shared<GlobalLeaderboardPlayerModel>(profile.PlayerName(), avatarId, 1, level, true)};
    }
    const GlobalLeaderboardConfiguration& c = *configuration;
    // With MinBotsCountBelowPlayer 2, DisplayedBotCountAroundPlayer 3 and StartPlayerPosition 100:
    // 2 rows below, 2 * 3 - 2 = 4 above, the player at 98, the others at 94-97 and 99-100.
    const int below = std::max(0, c.MinBotsCountBelowPlayer);
    const int above = std::max(0, 2 * std::max(0, c.DisplayedBotCountAroundPlayer) - below);
    // One name for each add() call: 3 + below + above. nextName has no bounds check, so the two
    // counts must stay equal.
    const std::vector<std::string> free = FreeNames(names, {}, static_cast<std::size_t>(3 + below + above));
    std::size_t nextName = 0;
    GlobalRows rows;
    const auto add = [&](int position, int rowLevel) {
        rows.push_back(std::make_shared<GlobalLeaderboardPlayerModel>(free[nextName++], RandomAvatarId(avatars), position, rowLevel, false));
    };

    std::vector<int> top;
    for (int i = 0; i < 3; ++i) top.push_back(Engine::Random::Range(Added(c.MaxLevel, -5), Added(c.MaxLevel, 1)));
    std::sort(top.begin(), top.end(), std::greater<>());
    for (int i = 0; i < 3; ++i) add(i + 1, top[static_cast<std::size_t>(i)]);

    const int playerPosition = Added(c.StartPlayerPosition, -static_cast<long long>(below));
    std::vector<int> levels;
    for (int i = 0; i < above; ++i) levels.push_back(Engine::Random::Range(1, Added(level, c.BotLevelSpread)));
    // Highest first, because the next loop starts at the rank farthest from the player.
    std::sort(levels.begin(), levels.end(), std::greater<>());
    for (int i = 0; i < above; ++i) add(Added(playerPosition, -static_cast<long long>(above - i)), levels[static_cast<std::size_t>(i)]);
    rows.push_back(std::make_shared<GlobalLeaderboardPlayerModel>(profile.PlayerName(), avatarId, playerPosition, level, true));
    for (int i = below - 1; i >= 0; --i) add(Added(c.StartPlayerPosition, -static_cast<long long>(i)), 0);
    return rows;
}

} // namespace Client::Runtime::GlobalLeaderboardFactory
