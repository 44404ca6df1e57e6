/*
 * Declares ready-made triggers whose constructors take typed values and store them under fixed
 * keys. After that a sender needs only Name() and Arguments(), so any of them can be passed as a
 * plain ILiveOpsTrigger.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "packages/liveops/LiveOps/LiveOpsShop.h"
#include "packages/liveops/Trigger/BaseTrigger.h"

// The triggers the client and the game report; numbers go out as JSON numbers.
namespace SolVendar::LiveOpsSdk {

// The caller supplies the time, which is stored unchanged under "ts"; AppOpenTrigger reads the
// clock itself.
class AppInstallTrigger final : public BaseTrigger {
public:
    explicit AppInstallTrigger(std::int32_t timeStamp);
};

// "ts": whole seconds since 1970-01-01 UTC, now.
class AppOpenTrigger final : public BaseTrigger {
public:
    AppOpenTrigger();
};

// Open for derivation: the sequential offer trigger extends it and reports the same event name, so
// only the extra keys tell the two apart.
class CreativeActionTrigger : public BaseTrigger {
public:
    CreativeActionTrigger(std::int64_t creativeId, const std::string& layoutInternalName);
};

class SequentialOfferCreativeActionTrigger final : public CreativeActionTrigger {
public:
    SequentialOfferCreativeActionTrigger(std::int64_t creativeId, const std::string& layoutInternalName, std::uint32_t purchasedPosition,
                                         std::int32_t purchasedOfferIndex, std::int32_t purchasedIteration);
};

class CreativeDismissedTrigger final : public BaseTrigger {
public:
    explicit CreativeDismissedTrigger(std::int64_t creativeId);
};

// One trigger covers a whole batch of creatives.
class CreativesReceivedTrigger final : public BaseTrigger {
public:
    explicit CreativesReceivedTrigger(const std::vector<std::int64_t>& creativeIds);
};

class GachaChestReceivedTrigger final : public BaseTrigger {
public:
    GachaChestReceivedTrigger(const std::string& chestUid, std::int64_t quantity);
};

// The transaction id and the catalogue product id are optional, and their keys are absent until
// given.
class PaymentSuccessTrigger : public BaseTrigger {
public:
    PaymentSuccessTrigger(float price, const std::string& section);
    PaymentSuccessTrigger(float price, const std::string& section, const std::string& transactionId);

    void SetCatalogProductId(std::uint32_t catalogProductId);
};

class PiggyBreakSuccessTrigger final : public BaseTrigger {
public:
    explicit PiggyBreakSuccessTrigger(std::int64_t piggyBankId);
};

// Carries the same single "id" argument as PiggyBreakSuccessTrigger; only the event name differs.
class PiggyOptInTrigger final : public BaseTrigger {
public:
    explicit PiggyOptInTrigger(std::int64_t piggyBankId);
};

// A payment for a catalogue item: priced by the sale's price when the item has one, else by
// its own; keeps the item.
class ShopItemPaymentSuccessTrigger final : public BaseTrigger {
public:
    // Either optional may be empty, and its key is then left out.
    ShopItemPaymentSuccessTrigger(const std::string& section, LiveOpsSdk::ShopItem shopItem, const std::optional<std::string>& transactionId,
                                  std::optional<std::uint32_t> catalogProductId);

    const LiveOpsSdk::ShopItem& ShopItem() const noexcept { return m_shopItem; }

private:
    // The trigger's own copy. The price argument was worked out from it at construction and is not
    // computed again.
    LiveOpsSdk::ShopItem m_shopItem;
};

} // namespace SolVendar::LiveOpsSdk
