#pragma once

#include <string>
#include <vector>

namespace Client::Runtime::Analytics {

// What the shop analytics read of the current shop: its sections in order, each with the product
// ids of its items in order, the configuration reference, the catalogue id and the store's
// product ids in the shop's order.
class IShopAnalyticsSource {
public:
    virtual ~IShopAnalyticsSource() = default;
    virtual std::vector<std::vector<std::string>> SectionProductIds() const = 0;
    virtual std::string ConfigRef() const = 0;
    virtual int CatalogId() const = 0;
    virtual std::vector<std::string> StoreProductIds() const = 0;
};

// The ids of the creatives the live-operations client holds, in its order.
class ILiveOpsCreativesSource {
public:
    virtual ~ILiveOpsCreativesSource() = default;
    virtual std::vector<std::string> CreativeIds() const = 0;
};

} // namespace Client::Runtime::Analytics
