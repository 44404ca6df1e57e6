/*
 * Builds each trigger by giving BaseTrigger a fixed event name and filling its argument map in the
 * constructor. Derived triggers let their base set its keys first and then add their own to the
 * same map, while the shop item trigger copies the map of a locally built payment.
 */
#include "packages/liveops/Trigger/Triggers.h"

#include "engine/Time/DateTime.h"

namespace SolVendar::LiveOpsSdk {

void to_json(Engine::Json& json, const BaseTrigger& trigger) {
    json = Engine::Json::object();
    json["name"] = trigger.Name();
    // Both arms are made Engine::Json so that the conditional has a single type; a trigger without
    // a map is written with null arguments.
    json["arguments"] = trigger.Arguments() ? Engine::Json(*trigger.Arguments()) : Engine::Json(nullptr);
}

AppInstallTrigger::AppInstallTrigger(std::int32_t timeStamp) : BaseTrigger("app_install", true) { SetArgument("ts", timeStamp); }

AppOpenTrigger::AppOpenTrigger() : BaseTrigger("app_open", true) {
    // The cast to 32 bits holds seconds up to 2147483647, which falls in January 2038.
    SetArgument("ts", static_cast<std::int32_t>(Engine::DateTime::UtcNow().ToUnixTimeSeconds()));
}

CreativeActionTrigger::CreativeActionTrigger(std::int64_t creativeId, const std::string& layoutInternalName)
    : BaseTrigger("creative_action", true) {
    SetArgument("id", creativeId);
    SetArgument("layout_internal_name", layoutInternalName);
}

SequentialOfferCreativeActionTrigger::SequentialOfferCreativeActionTrigger(std::int64_t creativeId, const std::string& layoutInternalName,
                                                                           std::uint32_t purchasedPosition, std::int32_t purchasedOfferIndex,
                                                                           std::int32_t purchasedIteration)
    : CreativeActionTrigger(creativeId, layoutInternalName) {
    // The base has already set the event name, "id" and "layout_internal_name", so the map ends
    // with five keys.
    SetArgument("position", purchasedPosition);
    SetArgument("index", purchasedOfferIndex);
    SetArgument("iteration", purchasedIteration);
}

CreativeDismissedTrigger::CreativeDismissedTrigger(std::int64_t creativeId) : BaseTrigger("creative_dismissed", true) {
    SetArgument("id", creativeId);
}

CreativesReceivedTrigger::CreativesReceivedTrigger(const std::vector<std::int64_t>& creativeIds) : BaseTrigger("creative_received", true) {
    // The whole list goes under one key: ids 4 and 9 make one trigger with both, not two triggers.
    SetArgument("ids", creativeIds);
}

GachaChestReceivedTrigger::GachaChestReceivedTrigger(const std::string& chestUid, std::int64_t quantity)
    : BaseTrigger("gacha_chest_received", true) {
    SetArgument("chest_uid", chestUid);
    SetArgument("quantity", quantity);
}

PaymentSuccessTrigger::PaymentSuccessTrigger(float price, const std::string& section) : BaseTrigger("payment_success", true) {
    SetArgument("price", price);
    SetArgument("section", section);
}

PaymentSuccessTrigger::PaymentSuccessTrigger(float price, const std::string& section, const std::string& transactionId)
    : PaymentSuccessTrigger(price, section) {
    // Added only by this overload, so a payment without a transaction id lacks the key instead of
    // holding null.
    SetArgument("transaction_id", transactionId);
}

// Calling it again overwrites the value. It must come before sending, because the facade copies
// the arguments when it queues the trigger.
void PaymentSuccessTrigger::SetCatalogProductId(std::uint32_t catalogProductId) { SetArgument("catalog_product_id", catalogProductId); }

PiggyBreakSuccessTrigger::PiggyBreakSuccessTrigger(std::int64_t piggyBankId) : BaseTrigger("piggy_break_success", true) {
    SetArgument("id", piggyBankId);
}

PiggyOptInTrigger::PiggyOptInTrigger(std::int64_t piggyBankId) : BaseTrigger("piggy_opt_in", true) { SetArgument("id", piggyBankId); }

namespace {

PaymentSuccessTrigger PaymentFor(const std::string& section, const ShopItem& item, const std::optional<std::string>& transactionId,
                                 std::optional<std::uint32_t> catalogProductId) {
    // The sale counts only if it has a price. An item at 10 with a sale at 6 gives 6; with a sale
    // that has no price it gives 10.
    const float price = item.Sale && item.Sale->Price ? item.Sale->Price->Currency : item.Price.Currency;
    // What counts is whether the optional is set: an empty string inside it is still sent as the
    // transaction id.
    PaymentSuccessTrigger payment = transactionId ? PaymentSuccessTrigger(price, section, *transactionId) : PaymentSuccessTrigger(price, section);
    if (catalogProductId) payment.SetCatalogProductId(*catalogProductId);
    return payment;
}

} // namespace

ShopItemPaymentSuccessTrigger::ShopItemPaymentSuccessTrigger(const std::string& section, LiveOpsSdk::ShopItem shopItem,
                                                             const std::optional<std::string>& transactionId,
                                                             std::optional<std::uint32_t> catalogProductId)
    : BaseTrigger("payment_success", true), m_shopItem(std::move(shopItem)) {
    // Reads m_shopItem because the parameter was moved from. The payment is a named local so that
    // its map stays alive during the loop, and dereferencing the map is valid because every
    // payment is built with one.
    const PaymentSuccessTrigger payment = PaymentFor(section, m_shopItem, transactionId, catalogProductId);
    for (const auto& [key, value] : *payment.Arguments()) SetArgument(key, value);
}

} // namespace SolVendar::LiveOpsSdk
