#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>

#include "game/Sources/Runtime/System/LiveOps/Store/IDeviceStore.h"
#include "game/Sources/Runtime/System/LiveOps/Store/StoreScript.h"
#include "packages/liveops/LiveOps/LiveOps.h"

namespace Client::Runtime {

// The device store stand-in: prices and payment outcomes as its script says, each outcome
// after the step's delay on the engine's clock (Delay). A pending payment waits for
// ResolvePending. Without scripted products a product is priced from the catalogue (in
// "USD"; unknown when the catalogue lacks it). Transaction ids count up from 1.
class ScriptedStore final : public IDeviceStore {
public:
    using CataloguePrice = std::function<std::optional<Engine::Decimal>(const std::string& storeProductId)>;

    // The regular or sale price of the client's current catalogue, to the cent (a price no
    // Decimal holds is logged and unknown).
    static CataloguePrice CataloguePricesOf(std::weak_ptr<SolVendar::LiveOpsSdk::LiveOps> liveOps);

    explicit ScriptedStore(StoreScript script = {}, CataloguePrice cataloguePrice = {});

    bool IsReady() const override { return m_script.Ready; }
    std::optional<StoreProductMetadata> Metadata(const std::string& storeProductId) const override;
    void Pay(const std::string& storeProductId, std::function<void(const StorePaymentOutcome&)> done) override;

    // A new script; payments already started keep theirs.
    void SetScript(StoreScript script) {
        m_script = std::move(script);
        m_paymentsByProduct.clear();
    }
    void SetCataloguePrice(CataloguePrice cataloguePrice) { m_cataloguePrice = std::move(cataloguePrice); }
    std::size_t PendingCount() const noexcept { return m_pending.size(); }
    // Ends the oldest pending payment with `outcome` (its transaction id filled on success).
    bool ResolvePending(StorePaymentOutcome outcome);

private:
    const StorePurchaseStep& NextStep(const std::string& storeProductId);
    StorePaymentOutcome OutcomeOf(const StorePurchaseStep& step);

    StoreScript m_script;
    CataloguePrice m_cataloguePrice;
    std::map<std::string, std::size_t> m_paymentsByProduct;
    std::deque<std::function<void(const StorePaymentOutcome&)>> m_pending;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::uint64_t m_transactions = 0;
};

} // namespace Client::Runtime
