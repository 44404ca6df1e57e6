/*
 * Splits the configured names by whether their key is in use, shuffles the free ones, and tops the
 * list up from the used ones when too few are free.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/LeaderboardBotNames.h"

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/System/RandomUtils.h"

namespace Client::Runtime::LeaderboardBotNames {

std::vector<Entry> Pick(const BotNamesConfiguration& names, const std::set<std::string>& inUse, std::size_t count, const char* table) {
    OrderedMap<std::string, BotEntityConfiguration> free;
    std::vector<Entry> used;
    for (const auto& [key, entry] : names.Names) {
        if (inUse.count(key)) used.emplace_back(key, entry);
        else free.Append(key, entry);
    }
    std::vector<Entry> list;
    for (const auto& entry : RandomUtils::ShuffleDictionary(free)) list.emplace_back(entry);
    if (list.size() >= count) {
        list.resize(count);
        return list;
    }
    Engine::Log::Warning("{}: {} bot names are free for {} bots; names in use and repeated names fill the rest", table, list.size(), count);
    list.insert(list.end(), used.begin(), used.end());
    // An empty list has to leave here, since the modulo below would divide by zero.
    if (list.empty()) return list;
    // Taken before the list grows: with 3 entries and a count of 5, indexes 3 and 4 repeat entries
    // 0 and 1.
    const std::size_t distinct = list.size();
    for (std::size_t i = distinct; i < count; ++i) list.push_back(list[i % distinct]);
    // Cuts the surplus: 2 free and 4 used names for a count of 3 leave both free ones and the
    // first used one.
    list.resize(count);
    return list;
}

} // namespace Client::Runtime::LeaderboardBotNames
