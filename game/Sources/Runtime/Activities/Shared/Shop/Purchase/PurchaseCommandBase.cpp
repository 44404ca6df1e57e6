/*
 * Carries a purchase from the tap to its report in two halves joined by m_item. Request, a
 * coroutine, checks the connection, refetches the catalogue, stores the item through Remember and
 * starts the purchase. The handlers connected by Subscribe later take the item out again and send
 * the report. The Family flags choose where the commands differ, and m_item holds one item at a
 * time.
 */
#include "game/Sources/Runtime/Activities/Shared/Shop/Purchase/PurchaseCommandBase.h"

#include <exception>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendPurchaseAnalyticsCommands.h"
#include "game/Sources/Runtime/System/Connection/ConnectionLostState.h"
#include "game/Sources/Runtime/System/Connection/ICheckInternetConnectionCommand.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsInApps.h"
#include "game/Sources/Runtime/System/LiveOps/ShopItemExtensions.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"

namespace Client::Runtime {

using SolVendar::LiveOpsSdk::ShopItem;

void PurchaseServices::ResolveUnset(Engine::DiContainer& container) {
    Engine::ResolveIfUnset(InApps, container);
    Engine::ResolveIfUnset(Shop, container);
    Engine::ResolveIfUnset(Rewards, container);
    Engine::ResolveIfUnset(InputBlocked, container);
    Engine::ResolveIfUnset(ConnectionLost, container);
    Engine::ResolveIfUnset(CheckConnection, container);
    Engine::ResolveIfUnset(Profile, container);
    Engine::ResolveIfUnset(Started, container);
    Engine::ResolveIfUnset(Succeeded, container);
    Engine::ResolveIfUnset(Failed, container);
}

void PurchaseCommandBase::Execute(ShopItem item) {
    // Must come before Request, which copies the services in its first statement.
    PrepareServices();
    Request(Engine::Ref<PurchaseCommandBase>(this), std::move(item)).Forget();
}

void PurchaseCommandBase::Subscribe() {
    // A live connection ends the call, so repeated executions do not connect twice and count one
    // purchase twice. Testing m_succeeded is enough, because both connections are made and dropped
    // together.
    if (!m_services.InApps || m_succeeded.Connected()) return;
    // The handlers capture `this`, so a derived class has to call Unsubscribe before the component
    // is gone.
    m_succeeded = m_services.InApps->SuccessfulPurchase.Connect(
        [this](const StoreProduct& product, const std::vector<SolVendar::Rewards::UserReward>&) { OnSuccessfulPurchase(product); });
    m_failed = m_services.InApps->FailedPurchase.Connect(
        [this](const StoreProduct& product, const std::string& reason) { OnFailedPurchase(product, reason); });
}

void PurchaseCommandBase::Unsubscribe() {
    m_succeeded.Disconnect();
    m_failed.Disconnect();
}

void PurchaseCommandBase::Remember(const ShopItem& item) {
    Remembered remembered;
    remembered.Item = item;
    remembered.StoreId = item.CurrentPrice().StoreProductId;
    // Read at this moment so that the report shows the counts from the time of the request;
    // without a profile they stay 0.
    if (m_services.Profile) {
        remembered.Hand = m_services.Profile->HandPowerupsNumber();
        remembered.Hammer = m_services.Profile->HammerPowerupsNumber();
        remembered.Shuffle = m_services.Profile->ShufflePowerupsNumber();
    }
    m_item = std::move(remembered);
}

void PurchaseCommandBase::Abandon(const char* why) {
    Engine::Log::Error("The purchase request from \"{}\" stopped: {}; nothing was bought.", m_family.Screen, why);
    // With the item gone, Owns rejects a late outcome. The block is released here whatever
    // ReleasesBlockOffline says.
    m_item.reset();
    if (m_services.InputBlocked) m_services.InputBlocked->SetValue(false);
}

Engine::Task<> PurchaseCommandBase::Request(Engine::Ref<PurchaseCommandBase> self, ShopItem item) {
    // Copies in the coroutine's own frame: the component may be destroyed during either wait, and
    // these stay valid.
    const PurchaseServices s = self->m_services;
    const Family family = self->m_family;
    if (family.ClearsRewards && s.Rewards) s.Rewards->SetValue({});

    // Stays false when there is no checker or the check throws, so both are treated as being
    // offline.
    bool connected = false;
    try {
        if (s.CheckConnection) connected = co_await s.CheckConnection->Execute(Engine::CancellationToken::None());
    } catch (const std::exception& error) {
        Engine::Log::Error("The connection check before a purchase failed: {}", error.what());
    }
    // The component may have died during the wait, so self is tested before it is used again.
    if (!self) co_return;
    if (!connected) {
        if (family.ReleasesBlockOffline && s.InputBlocked) s.InputBlocked->SetValue(false);
        if (s.ConnectionLost) s.ConnectionLost->SetValue(true);
        co_return;
    }
    if (!s.InApps) {
        self->Abandon("there is no purchase service");
        co_return;
    }
    if (family.RemembersBeforeRefetch) self->Remember(item);

    // The failure is kept as text and handled after the catch, because self has to be tested
    // before Abandon is called on it.
    std::string failure;
    try {
        co_await s.InApps->FetchCatalog();
    } catch (const std::exception& error) {
        failure = std::string("the catalogue refetch failed: ") + error.what();
    }
    if (!self) co_return;
    const auto shop = s.InApps->ShopResult().Shop;
    if (failure.empty() && !shop) failure = "the catalogue refetch brought no catalogue";
    if (!failure.empty()) {
        self->Abandon(failure.c_str());
        co_return;
    }

    const Product product = ShopItemExtensions::ToProduct(item);
    // Also stores the item again if an outcome emptied m_item during the refetch. It has to happen
    // before MakePurchase, so that an outcome raised inside that call finds its item.
    if (!family.RemembersBeforeRefetch || !self->m_item) self->Remember(item);
    s.InApps->MakePurchase(product, item.CurrentPrice().StoreProductId, item.IntentJWT, shop->ConfigRef);
    if (s.Shop) s.Shop->SetValue(shop);
    if (s.Started) s.Started->Execute({item, family.Screen});
}

bool PurchaseCommandBase::Owns(const StoreProduct& product) const {
    if (!m_item) return false;
    return !m_family.MatchesStoreId || product.Id == m_item->StoreId;
}

void PurchaseCommandBase::OnSuccessfulPurchase(const StoreProduct& product) {
    if (!Owns(product)) return;
    // Taken out and reset before the report runs, so that a request started from the report cannot
    // have its new item wiped here.
    const Remembered remembered = std::move(*m_item);
    m_item.reset();
    // Counted even when there is no report command, and before the report, which can then read the
    // new total.
    if (m_services.Profile) ++m_services.Profile->PurchaseCount;
    if (!m_services.Succeeded) return;
    m_services.Succeeded->Execute(
        {remembered.Item, remembered.Hand, remembered.Hammer, remembered.Shuffle, m_family.Screen, product});
}

void PurchaseCommandBase::OnFailedPurchase(const StoreProduct& product, const std::string& reason) {
    if (!Owns(product)) return;
    const Remembered remembered = std::move(*m_item);
    m_item.reset();
    if (!m_services.Failed) return;
    m_services.Failed->Execute(
        {remembered.Item, remembered.Hand, remembered.Hammer, remembered.Shuffle, product, reason, m_family.Screen});
}

} // namespace Client::Runtime
