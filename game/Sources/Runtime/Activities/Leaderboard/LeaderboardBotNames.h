#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/Sources/Runtime/Configuration/Features/BotsConfiguration.h"

// The name entries a new table gives its bots.
namespace Client::Runtime::LeaderboardBotNames {

using Entry = std::pair<std::string, BotEntityConfiguration>; // key, entry

// `count` entries: the configured ones whose key is not in `inUse`, shuffled (the descending
// Fisher-Yates of RandomUtils). When they are fewer than `count`, the ones in use follow in
// configured order, then the list repeats from its start; that is logged once with `table`.
// No configured entry gives none.
std::vector<Entry> Pick(const BotNamesConfiguration& names, const std::set<std::string>& inUse, std::size_t count, const char* table);

} // namespace Client::Runtime::LeaderboardBotNames
