#pragma once

#include <string>

#include "game/Sources/Runtime/System/LiveOps/Store/IDeviceStore.h"

namespace Client::Runtime {

// Price texts of a store product for live-operations popups.
struct ProductMetadataExtensions {
    // "¥", "$", "₩", "€", "£", "₹", "R$" (JPY, USD, KRW, EUR, GBP, INR, BRL) before the price
    // with two decimals; any other code "<code> <price>" ("CHF 4.99").
    static std::string GetLocalizedPriceWithIsoCode(const StoreProductMetadata& metadata);
    // The sign of those seven codes; any other code as it is ("" when none).
    static std::string GetLocalizedIsoCode(const StoreProductMetadata& metadata);
};

} // namespace Client::Runtime
