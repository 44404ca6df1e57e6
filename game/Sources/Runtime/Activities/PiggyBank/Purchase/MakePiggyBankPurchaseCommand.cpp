/*
 * Carries one piggy-bank purchase from the button press to its outcome. Execute locks the popup
 * and starts Request, which remembers the item in m_item and hands the purchase to the in-app
 * service; the result comes back through the two connected events. TakeOwned matches it against
 * m_item, so that field is the link between the request and its outcome. Request is a detached
 * coroutine that can outlive the component, whereas the event handlers hold a plain this and rely
 * on Unsubscribe.
 */
#include "game/Sources/Runtime/Activities/PiggyBank/Purchase/MakePiggyBankPurchaseCommand.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Popup/PiggyBankProcessor.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendPurchaseAnalyticsCommands.h"
#include "game/Sources/Runtime/System/Connection/ConnectionLostState.h"
#include "game/Sources/Runtime/System/Connection/ICheckInternetConnectionCommand.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsInApps.h"
#include "game/Sources/Runtime/System/LiveOps/ShopItemExtensions.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "packages/liveops/Trigger/Triggers.h"

namespace Client::Runtime {

using SolVendar::LiveOpsSdk::ShopItem;

// Runs at each Execute, yet a service that was set beforehand or found earlier stays in place.
void PiggyBankPurchaseServices::ResolveUnset(Engine::DiContainer& container) {
    Engine::ResolveIfUnset(Started, container);
    Engine::ResolveIfUnset(Succeeded, container);
    Engine::ResolveIfUnset(Failed, container);
    Engine::ResolveIfUnset(Profile, container);
    Engine::ResolveIfUnset(InApps, container);
    Engine::ResolveIfUnset(LiveOps, container);
    Engine::ResolveIfUnset(Shop, container);
    Engine::ResolveIfUnset(CheckConnection, container);
    Engine::ResolveIfUnset(ConnectionLost, container);
}

// The remembered item and the two connections are not copied: the connected handlers point at the
// source object, so a clone has to subscribe for itself.
MakePiggyBankPurchaseCommand::MakePiggyBankPurchaseCommand(const MakePiggyBankPurchaseCommand& other)
    : NoResponseComponentCommand(other), AuthoredReferences(other.AuthoredReferences), m_collectEffect(other.m_collectEffect), m_breakEffect(other.m_breakEffect),
      m_loadingPanel(other.m_loadingPanel), m_coinsGroup(other.m_coinsGroup), m_coinsText(other.m_coinsText),
      m_purchaseButton(other.m_purchaseButton), m_finalizeRunner(other.m_finalizeRunner), m_container(other.m_container), m_piggyBankId(other.m_piggyBankId),
      m_piggyBankProcessor(other.m_piggyBankProcessor), m_services(other.m_services) {}

// Only the template parts go through the map; the processor, the container and the id are handed
// over from outside.
void MakePiggyBankPurchaseCommand::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_collectEffect);
    map.Remap(m_breakEffect);
    map.Remap(m_loadingPanel);
    map.Remap(m_coinsGroup);
    map.Remap(m_coinsText);
    map.Remap(m_purchaseButton);
    map.Remap(m_finalizeRunner);
}

void MakePiggyBankPurchaseCommand::Subscribe() {
    // Testing one connection is enough, because both are made and dropped together; a repeated
    // Execute therefore adds no second pair.
    if (!m_services.InApps || m_succeeded.Connected()) return;
    m_succeeded = m_services.InApps->SuccessfulPurchase.Connect(
        [this](const StoreProduct& product, const std::vector<SolVendar::Rewards::UserReward>&) { OnSuccessfulPurchase(product); });
    m_failed = m_services.InApps->FailedPurchase.Connect(
        [this](const StoreProduct& product, const std::string& reason) { OnFailedPurchase(product, reason); });
}

void MakePiggyBankPurchaseCommand::Unsubscribe() {
    m_succeeded.Disconnect();
    m_failed.Disconnect();
}

// Undoes the lock set by Execute, except for the coins group, which stays hidden until a success
// shows it.
void MakePiggyBankPurchaseCommand::Release(bool closePopup) {
    if (m_purchaseButton) m_purchaseButton->SetInteractable(true);
    if (m_loadingPanel) m_loadingPanel->SetActive(false);
    if (closePopup) ClosePopup();
}

void MakePiggyBankPurchaseCommand::ClosePopup() {
    if (PiggyBankProcessor* processor = m_piggyBankProcessor.Get()) processor->ClosePiggyPopup();
}

void MakePiggyBankPurchaseCommand::Execute(ShopItem item) {
    if (m_purchaseButton) m_purchaseButton->SetInteractable(false);
    if (m_loadingPanel) m_loadingPanel->SetActive(true);
    // Resolving comes before the label and Subscribe, since they read Profile and InApps from the
    // services.
    if (m_container) m_services.ResolveUnset(*m_container);
    if (m_coinsGroup) m_coinsGroup->SetActive(false);
    if (m_coinsText && m_services.Profile) m_coinsText->SetText(std::to_string(m_services.Profile->SoftCurrency()));
    Subscribe();
    Request(Engine::Ref<MakePiggyBankPurchaseCommand>(this), std::move(item)).Forget();
}

Engine::Task<> MakePiggyBankPurchaseCommand::Request(Engine::Ref<MakePiggyBankPurchaseCommand> self, ShopItem item) {
    // The copy shares ownership of the services, so they stay usable across the suspensions even
    // if the component goes away.
    const PiggyBankPurchaseServices s = self->m_services;
    bool connected = false;
    try {
        // With no check service, connected stays false and the request ends as if offline.
        if (s.CheckConnection) connected = co_await s.CheckConnection->Execute(Engine::CancellationToken::None());
    } catch (const std::exception& error) {
        Engine::Log::Error("The connection check before the piggy-bank break failed: {}", error.what());
    }
    if (!self) co_return;
    if (!connected) {
        if (s.ConnectionLost) s.ConnectionLost->SetValue(true);
        self->Release(true);
        co_return;
    }

    std::string failure;
    if (!s.InApps) failure = "there is no purchase service";
    else {
        try {
            co_await s.InApps->FetchCatalog();
        } catch (const std::exception& error) {
            failure = std::string("the catalogue fetch failed: ") + error.what();
        }
        if (!self) co_return;
    }
    // An empty failure text means the steps so far went well; the first failure found is the one
    // logged.
    const auto shop = failure.empty() ? s.InApps->ShopResult().Shop : nullptr;
    if (failure.empty() && !shop) failure = "the catalogue fetch brought no catalogue";
    if (!failure.empty()) {
        Engine::Log::Error("The piggy-bank break stopped: {}; nothing was bought.", failure);
        self->m_item.reset();
        self->Release(true);
        co_return;
    }

    const std::string storeId = item.CurrentPrice().StoreProductId;
    // The item is stored before the purchase is requested, so an outcome raised during that call
    // already finds it.
    self->m_item = Remembered{item, storeId};
    s.InApps->MakePurchase(ShopItemExtensions::ToProduct(item), storeId, item.IntentJWT, shop->ConfigRef);
    // An outcome handled inside that call may already have ended the component.
    if (!self) co_return;
    if (s.Shop) s.Shop->SetValue(shop);
    if (s.Started) s.Started->Execute({item, Screen});
}

std::optional<MakePiggyBankPurchaseCommand::Remembered> MakePiggyBankPurchaseCommand::TakeOwned(const StoreProduct& product) {
    if (!m_item || m_item->StoreId != product.Id) return std::nullopt;
    // Moving from an optional leaves it engaged, so the reset below is what forgets the item and
    // makes a repeated outcome return nothing.
    std::optional<Remembered> owned = std::move(m_item);
    m_item.reset();
    Release(false);
    return owned;
}

void MakePiggyBankPurchaseCommand::OnSuccessfulPurchase(const StoreProduct& product) {
    const std::optional<Remembered> owned = TakeOwned(product);
    if (!owned) return;
    if (m_services.Profile) {
        ++m_services.Profile->PurchaseCount;
        if (const auto& piggy = m_services.Profile->PiggyBankData()) piggy->IsAvailable = false;
    }
    if (m_coinsGroup) m_coinsGroup->SetActive(true);
    if (m_collectEffect) m_collectEffect->Play();
    if (m_breakEffect) m_breakEffect->Play();
    if (m_services.LiveOps) {
        // An id of "42" is sent as 42; text that does not start with a number, or one out of
        // range, makes stoll throw and leaves 0.
        std::int64_t id = 0;
        try {
            id = std::stoll(m_piggyBankId);
        } catch (const std::exception&) {
            Engine::Log::Error("The piggy-bank id \"{}\" is not a number; the break is reported with id 0.", m_piggyBankId);
        }
        const SolVendar::LiveOpsSdk::PiggyBreakSuccessTrigger trigger(id);
        m_services.LiveOps->Trigger(trigger.Name(), trigger.Arguments());
    }
    if (m_services.Succeeded) m_services.Succeeded->Execute({owned->Item, Screen, product});
    // The finalize tree is started last, as it ends by destroying the popup object.
    if (m_finalizeRunner) m_finalizeRunner->Execute();
}

void MakePiggyBankPurchaseCommand::OnFailedPurchase(const StoreProduct& product, const std::string& reason) {
    const std::optional<Remembered> owned = TakeOwned(product);
    if (!owned) return;
    if (m_services.Failed) m_services.Failed->Execute({owned->Item, product, reason, Screen});
    // The report is sent first; once the popup is told to close, nothing more of this component is
    // touched.
    ClosePopup();
}

} // namespace Client::Runtime
