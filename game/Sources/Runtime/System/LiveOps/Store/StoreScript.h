#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json/Json.h"
#include "game/Sources/Runtime/System/LiveOps/Store/IDeviceStore.h"

namespace Client::Runtime {

// What the scripted store does with one payment.
struct StorePurchaseStep {
    enum class Kind { Success, Failure, Pending };
    Kind Outcome = Kind::Success;
    std::string FailureReason; // a failure's reason name ("UserCancelled" for a cancellation)
    std::chrono::milliseconds Delay{500};
    std::optional<std::map<std::string, Engine::Json>> RewardMetadata;
};

// The scripted store's behaviour, read from JSON:
//   {"ready": true,
//    "products": {"<store id>": {"currency": "EUR", "price": "4.99"}},
//    "purchases": {"<store id>": [<step>, ...]},
//    "default": <step>}
// with a step {"outcome": "success" | "failure" | "cancel" | "pending", "reason": "...",
// "delay_ms": 500, "metadata": {...}}. Every key is optional. A product's steps are used in
// order, the last one repeating; a product without steps uses "default". Without "products"
// every catalogue product sells at its catalogue price in "USD".
struct StoreScript {
    static constexpr std::chrono::milliseconds MaxDelay{10 * 60 * 1000};

    bool Ready = true;
    std::optional<std::map<std::string, StoreProductMetadata>> Products;
    std::map<std::string, std::vector<StorePurchaseStep>> Purchases;
    StorePurchaseStep Default;

    // The script, or nullopt and `error` saying what is wrong.
    static std::optional<StoreScript> Parse(std::string_view text, std::string& error);
    // The file's script, or nullopt after a logged error.
    static std::optional<StoreScript> Load(const std::filesystem::path& file);
};

} // namespace Client::Runtime
