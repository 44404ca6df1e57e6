/*
 * Builds the list of bot type names in two phases: the minimums of the types, then weighted draws
 * until the requested number is reached. The per-type counts, parallel to the mix by index, carry
 * the minimums into the draws, so BotsMax limits both together.
 */
#include "game/Sources/Runtime/Activities/Bots/BotsTypeExtension.h"

#include "engine/Core/Log.h"
#include "engine/Math/Random.h"

namespace Client::Runtime::BotsTypeExtension {

namespace {
constexpr std::size_t MaxBots = 10000; // minimums beyond any field
} // namespace

std::vector<std::string> GetBotsBasedOnWeight(const BotsMix& botTypes, int numberOfBots) {
    std::vector<std::string> list;
    std::vector<int> counts;
    counts.reserve(botTypes.size());
    for (const auto& [type, creation] : botTypes) {
        counts.push_back(creation.BotsMin);
        for (int i = 0; i < creation.BotsMin && list.size() < MaxBots; ++i) list.push_back(type);
    }
    if (list.size() >= MaxBots) {
        Engine::Log::Error("Bots: the bot types' minimums exceed {} bots; the list stops there", MaxBots);
        return list;
    }
    // Checked before each draw, because a draw of a full type adds nothing and the loop would
    // otherwise never end once the weighted types are full. The sum is 64-bit so that a total too
    // large for the int below is caught here.
    const auto drawable = [&] {
        long long total = 0;
        bool open = false;
        for (std::size_t i = 0; i < botTypes.size(); ++i) {
            const BotsCreationConfiguration& creation = botTypes[i].second;
            total += creation.BotWeight;
            open = open || (creation.BotWeight > 0 && counts[i] < creation.BotsMax);
        }
        return open && total > 0 && total <= INT32_MAX;
    };
    while (static_cast<int>(list.size()) < numberOfBots && list.size() < MaxBots) {
        if (!drawable()) {
            Engine::Log::Error("Bots: the bot types cannot supply {} bots (no weighted type below its maximum); {} are made",
                               numberOfBots, list.size());
            break;
        }
        int total = 0;
        for (const auto& [type, creation] : botTypes) total += creation.BotWeight;
        const int r = Engine::Random::Range(0, total);
        int running = 0;
        // Walks the cumulative weights to the first one above r. With weights 2, 3 and 5, r = 4
        // passes the first type (2 <= 4) and stops at the second (5 > 4).
        for (std::size_t i = 0; i < botTypes.size(); ++i) {
            const BotsCreationConfiguration& creation = botTypes[i].second;
            running += creation.BotWeight;
            if (running <= r) continue;
            if (counts[i] < creation.BotsMax) {
                ++counts[i];
                list.push_back(botTypes[i].first);
            }
            break;
        }
    }
    return list;
}

} // namespace Client::Runtime::BotsTypeExtension
