#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/Sources/Runtime/System/LiveOps/Store/StoreScript.h"

// The store script: parsing never throws; what parses has a delay in range for every step and
// a currency for every product, and a failure always carries a reason.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Client::Runtime::StorePurchaseStep;
    using Client::Runtime::StoreScript;
    std::string error;
    const auto script = StoreScript::Parse(Fuzz::Text(data, size), error);
    if (!script) {
        if (error.empty()) Fuzz::Fail("a rejected script without an error");
        return 0;
    }
    const auto check = [](const StorePurchaseStep& step) {
        if (step.Delay.count() < 0 || step.Delay > StoreScript::MaxDelay) Fuzz::Fail("a delay out of range");
        if (step.Outcome == StorePurchaseStep::Kind::Failure && step.FailureReason.empty()) Fuzz::Fail("a failure without a reason");
    };
    check(script->Default);
    for (const auto& [id, steps] : script->Purchases) {
        if (steps.empty()) Fuzz::Fail("a product with no steps", id);
        for (const auto& step : steps) check(step);
    }
    if (script->Products)
        for (const auto& [id, product] : *script->Products)
            if (product.IsoCurrencyCode.empty()) Fuzz::Fail("a product without a currency", id);
    return 0;
}
