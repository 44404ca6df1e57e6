/*
 * Rewrites the booster tiers of a freshly read milestone into booster ids, keeping the order of
 * the rewards.
 */
#include "game/Sources/Runtime/Configuration/PlayerProfile/DailyChallengeMilestone.h"

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/AwardIds.h"

namespace Client::Runtime {

void DailyChallengeMilestone::AfterJsonRead() {
    bool hasTier = false;
    for (const auto& [id, amount] : Rewards) hasTier = hasTier || AwardIds::IsAwardBoosterType(id);
    // Without a tier there is nothing to map, so Rewards stays as read.
    if (!hasTier) return;
    OrderedMap<std::string, int> mapped;
    for (const auto& [id, amount] : Rewards) {
        const std::string key = AwardIds::IsAwardBoosterType(id) ? AwardIds::BoosterTypeToRandomBooster(id) : id;
        if (mapped.Contains(key))
            Engine::Log::Error("DailyChallengeMilestone: the reward \"{}\" names \"{}\" again; its amount replaces the earlier one",
                               id, key);
        // Amounts are not summed: "powerup_hammer" 2 followed by "powerup_medium" 3 leaves
        // "powerup_hammer" 3.
        mapped.Set(key, amount);
    }
    Rewards = std::move(mapped);
}

} // namespace Client::Runtime
