#pragma once

#include <optional>

#include "packages/liveops/LiveOps/LiveOpsShop.h"

namespace Client::Runtime::AdFreeItem {

// The catalogue's ad-free item: the first item, section after section in the catalogue's
// order, whose product has exactly one content, of type "noads"; none without one.
std::optional<SolVendar::LiveOpsSdk::ShopItem> Find(const SolVendar::LiveOpsSdk::Shop* shop);

} // namespace Client::Runtime::AdFreeItem
