#pragma once

#include <memory>

#include "engine/Di/Installer.h"
#include "packages/liveops/LiveOps/LiveOps.h"

namespace Client::Runtime {

// The live-operations bindings, each one instance for the run, in this order: the client
// (the given one, else a new LiveOpsClient), LiveOpsInApps (over the bound IDeviceStore,
// else a ScriptedStore of the bound StoreScript, or selling at catalogue prices), InitShopCommand (as
// itself and its command interface), ShopState, ReceivedPurchaseRewards, ShopActiveState,
// InitializeLiveOpsCommand, LiveOpsEventsService (made when the container is built; it needs
// the streak and race providers bound), LiveOpsReadyState (false), ShopInputBlockedState,
// SpecialOfferReceivedState, LiveOpsOfferCreatives (as IOfferCreatives).
class LiveOpsInstaller final : public Engine::IInstaller {
public:
    explicit LiveOpsInstaller(std::shared_ptr<SolVendar::LiveOpsSdk::LiveOps> client = nullptr);
    void InstallBindings(Engine::DiContainer& container) override;

private:
    std::shared_ptr<SolVendar::LiveOpsSdk::LiveOps> m_client;
};

} // namespace Client::Runtime
