#pragma once

#include <string>
#include <vector>

#include "packages/platform/Rewards/RewardModels.h"

namespace Client::Runtime {

// What the in-app purchase service sells: a catalogue item's product id, its price kind
// ("paid", "ad" or empty), the store product id of its current price and its contents.
struct Product {
    std::string Id;
    std::string Type;
    std::string StoreId;
    std::vector<SolVendar::Rewards::Reward> Rewards;
};

// The store's side of one purchase outcome: the store product id and, after a success, the
// store's transaction id.
struct StoreProduct {
    std::string Id;
    std::string TransactionId;
};

} // namespace Client::Runtime
