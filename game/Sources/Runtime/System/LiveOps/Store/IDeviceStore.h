#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/Core/Decimal.h"
#include "engine/Json/Json.h"

namespace Client::Runtime {

// The store's data of one product: its ISO currency code and its localised price.
struct StoreProductMetadata {
    std::string IsoCurrencyCode;
    Engine::Decimal LocalizedPrice;
};

// How a payment ended. A success carries the store's transaction id and the metadata each
// delivered reward carries ("percents", ...); a failure the store's reason name.
struct StorePaymentOutcome {
    bool Succeeded = false;
    std::string FailureReason;
    std::string TransactionId;
    std::optional<std::map<std::string, Engine::Json>> RewardMetadata;
};

// The device's store: takes the payment for one store product. Main thread only; `done` is
// called once, later (never from inside Pay), unless the payment stays pending.
class IDeviceStore {
public:
    virtual ~IDeviceStore() = default;

    virtual bool IsReady() const = 0;
    virtual std::optional<StoreProductMetadata> Metadata(const std::string& storeProductId) const = 0;
    virtual void Pay(const std::string& storeProductId, std::function<void(const StorePaymentOutcome&)> done) = 0;
};

} // namespace Client::Runtime
