#pragma once

#include "packages/liveops/User/LiveOpsUser.h"

namespace SolVendar::LiveOpsSdk {

class IShopCache {
public:
    virtual ~IShopCache() = default;
    // None when the file is missing, unreadable or holds the JSON null.
    virtual ShopPtr LoadShop() = 0;
    virtual void CacheShop(const ShopPtr& shop) = 0;
};

} // namespace SolVendar::LiveOpsSdk
