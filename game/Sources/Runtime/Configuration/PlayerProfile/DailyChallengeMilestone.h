#pragma once

#include <string>
#include <string_view>

#include "game/Sources/Runtime/Configuration/OrderedMap.h"

namespace Client::Runtime {

// One milestone chest of the daily challenge: the completed days needed and its rewards.
struct DailyChallengeMilestone final {
    static constexpr std::string_view JsonName = "DailyChallengeMilestone";

    int Target = 0;
    OrderedMap<std::string, int> Rewards; // reward id -> amount

    // After reading, the booster tiers become booster ids in place ("powerup_high" ->
    // "powerup_hand"), amounts unchanged. A tier that maps onto an id already present is
    // logged and its amount replaces the earlier one in the earlier place.
    void AfterJsonRead();

    template <typename Self, typename V>
    static void VisitJson(Self& s, V& v) {
        v.Field("Target", s.Target);
        v.Field("Rewards", s.Rewards);
    }

    friend bool operator==(const DailyChallengeMilestone&, const DailyChallengeMilestone&) = default;
};

} // namespace Client::Runtime
