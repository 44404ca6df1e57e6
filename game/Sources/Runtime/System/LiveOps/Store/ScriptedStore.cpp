/*
 * Plays the device store from a script: Pay picks the product's next step and hands its outcome to
 * a delayed task, or queues the callback when the step is pending. Prices come from the scripted
 * products or, without them, from a catalogue lookup that CataloguePricesOf builds. ResolvePending
 * ends queued payments from outside, oldest first. Both ways of ending a payment draw transaction
 * ids from one counter.
 */
#include "game/Sources/Runtime/System/LiveOps/Store/ScriptedStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Core/Log.h"
#include "engine/Tasks/Delay.h"

namespace Client::Runtime {

namespace {

// The coroutine takes its arguments by value, because they must outlive the Pay call that started
// it.
Engine::Task<> DeliverLater(std::chrono::milliseconds delay, std::weak_ptr<bool> alive, StorePaymentOutcome outcome,
                            std::function<void(const StorePaymentOutcome&)> done) {
    try {
        co_await Engine::Delay(delay);
    } catch (...) {
        co_return; // the runtime ended first
    }
    // The store may have been destroyed during the wait; its m_alive flag goes with it, and the
    // outcome is then dropped without a callback.
    if (alive.expired()) co_return;
    done(outcome);
}

} // namespace

ScriptedStore::CataloguePrice ScriptedStore::CataloguePricesOf(std::weak_ptr<SolVendar::LiveOpsSdk::LiveOps> liveOps) {
    return [liveOps](const std::string& storeProductId) -> std::optional<Engine::Decimal> {
        const auto client = liveOps.lock();
        const auto shop = client ? client->CurrentShop() : nullptr;
        if (!shop) return std::nullopt;
        for (const auto& [name, section] : shop->Sections)
            for (const auto& item : section.Items) {
                const SolVendar::LiveOpsSdk::ShopItemPrice* price = nullptr;
                // The regular price is tried before the sale price, and the first item that
                // matches ends the search.
                if (item.Price.StoreProductId == storeProductId) price = &item.Price;
                else if (item.Sale && item.Sale->Price && item.Sale->Price->StoreProductId == storeProductId) price = &*item.Sale->Price;
                if (!price) continue;
                // Going through two-decimal text rounds off binary noise: 4.989999 becomes exactly
                // 4.99.
                auto value = Engine::Decimal::TryParse(fmt::format("{:.2f}", price->Currency));
                if (!value) Engine::Log::Error("The catalogue price of {} is out of range.", storeProductId);
                return value;
            }
        return std::nullopt;
    };
}

ScriptedStore::ScriptedStore(StoreScript script, CataloguePrice cataloguePrice)
    : m_script(std::move(script)), m_cataloguePrice(std::move(cataloguePrice)) {}

std::optional<StoreProductMetadata> ScriptedStore::Metadata(const std::string& storeProductId) const {
    if (m_script.Products) {
        const auto it = m_script.Products->find(storeProductId);
        // A scripted product list replaces the catalogue completely, so a product missing from it
        // is unknown even if the shop sells it.
        if (it == m_script.Products->end()) return std::nullopt;
        return it->second;
    }
    if (!m_cataloguePrice || storeProductId.empty()) return std::nullopt;
    const auto price = m_cataloguePrice(storeProductId);
    if (!price) return std::nullopt;
    return StoreProductMetadata{"USD", *price};
}

// The reference points into m_script, so it holds only until SetScript replaces the script; Pay
// copies what it needs before returning.
const StorePurchaseStep& ScriptedStore::NextStep(const std::string& storeProductId) {
    const auto it = m_script.Purchases.find(storeProductId);
    if (it == m_script.Purchases.end()) return m_script.Default;
    std::size_t& made = m_paymentsByProduct[storeProductId];
    // With two steps, successive payments use index 0, 1, 1 and so on. The list must not be empty,
    // which Parse ensures for scripts read from JSON.
    const std::size_t index = std::min(made, it->second.size() - 1);
    ++made;
    return it->second[index];
}

StorePaymentOutcome ScriptedStore::OutcomeOf(const StorePurchaseStep& step) {
    StorePaymentOutcome outcome;
    outcome.Succeeded = step.Outcome == StorePurchaseStep::Kind::Success;
    outcome.FailureReason = step.FailureReason;
    outcome.RewardMetadata = step.RewardMetadata;
    if (outcome.Succeeded) outcome.TransactionId = "scripted-" + std::to_string(++m_transactions);
    return outcome;
}

void ScriptedStore::Pay(const std::string& storeProductId, std::function<void(const StorePaymentOutcome&)> done) {
    if (!done) return;
    const StorePurchaseStep& step = NextStep(storeProductId);
    if (step.Outcome == StorePurchaseStep::Kind::Pending) {
        m_pending.push_back(std::move(done));
        return;
    }
    StorePaymentOutcome outcome = OutcomeOf(step);
    // An unknown product overrides the script: even a success step ends as a failure without a
    // transaction id.
    if (!Metadata(storeProductId)) {
        outcome = StorePaymentOutcome{};
        outcome.FailureReason = "ProductUnavailable";
    }
    // At least one drain later, so that the outcome never arrives inside Pay.
    DeliverLater(std::max(step.Delay, std::chrono::milliseconds(1)), m_alive, std::move(outcome), std::move(done)).Forget();
}

bool ScriptedStore::ResolvePending(StorePaymentOutcome outcome) {
    if (m_pending.empty()) return false;
    // The callback leaves the queue before it runs, so it may itself start a payment or resolve
    // the next one.
    auto done = std::move(m_pending.front());
    m_pending.pop_front();
    if (outcome.Succeeded && outcome.TransactionId.empty()) outcome.TransactionId = "scripted-" + std::to_string(++m_transactions);
    done(outcome);
    return true;
}

} // namespace Client::Runtime
