/*
 * Wraps another trigger facade and widens a single catalogue payment into a batch, while named
 * triggers and ready-made lists pass straight through. A payment inside a list given to
 * SendTriggers is therefore not expanded.
 */
#include "packages/liveops/Trigger/TriggersFacadeProxy.h"

#include <utility>

#include "engine/Core/Errors.h"
#include "packages/liveops/Trigger/Triggers.h"

namespace SolVendar::LiveOpsSdk {

TriggersFacadeProxy::TriggersFacadeProxy(std::shared_ptr<ITriggersFacade> triggersFacade) : m_triggersFacade(std::move(triggersFacade)) {
    if (!m_triggersFacade) throw Engine::ArgumentNullError("The triggers facade proxy needs a facade.");
}

TriggerRequest TriggersFacadeProxy::SendTrigger(const std::string& name, const TriggerArguments& arguments) {
    return m_triggersFacade->SendTrigger(name, arguments);
}

TriggerRequest TriggersFacadeProxy::SendTrigger(const ILiveOpsTrigger& trigger) {
    const auto* payment = dynamic_cast<const ShopItemPaymentSuccessTrigger*>(&trigger);
    if (!payment) return m_triggersFacade->SendTrigger(trigger);
    // The payment goes in first, as a copy, because the list holds shared pointers and the
    // argument is only a reference. With two matching contents the list has three entries, and
    // front() below returns the payment's request.
    TriggerList triggers{std::make_shared<ShopItemPaymentSuccessTrigger>(*payment)};
    for (const auto& content : payment->ShopItem().ItemProduct.ItemContent)
        if (content.ItemType == "gacha_box") triggers.push_back(std::make_shared<GachaChestReceivedTrigger>(content.Uuid, content.Quantity));
    return m_triggersFacade->SendTriggers(triggers).front();
}

std::vector<TriggerRequest> TriggersFacadeProxy::SendTriggers(const TriggerList& triggers) { return m_triggersFacade->SendTriggers(triggers); }

} // namespace SolVendar::LiveOpsSdk
