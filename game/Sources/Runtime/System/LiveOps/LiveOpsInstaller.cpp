/*
 * Registers the live-operations services in the container. Most factories resolve their
 * dependencies from the container they are given when they run, not while InstallBindings
 * registers them, so a binding may depend on one registered further down. The client is the
 * exception: it exists before any binding is made and is shared as an instance.
 */
#include "game/Sources/Runtime/System/LiveOps/LiveOpsInstaller.h"

#include <utility>

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Configuration/Features/LiveOpsReadyState.h"
#include "game/Sources/Runtime/System/LiveOps/InitShopCommand.h"
#include "game/Sources/Runtime/System/LiveOps/InitializeLiveOpsCommand.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsEventsService.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsInApps.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsOfferCreatives.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/LiveOps/Store/ScriptedStore.h"
#include "packages/liveops/LiveOps/LiveOpsClient.h"

namespace Client::Runtime {

using SolVendar::LiveOpsSdk::LiveOps;


// Settles the client here, so m_client is set before InstallBindings passes it on.
LiveOpsInstaller::LiveOpsInstaller(std::shared_ptr<LiveOps> client) : m_client(std::move(client)) {
    if (!m_client) m_client = std::make_shared<SolVendar::LiveOpsSdk::LiveOpsClient>();
}

void LiveOpsInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Bind<LiveOps>().FromInstance(m_client);
    container.Bind<LiveOpsInApps>()
        .FromMethod([](Engine::DiContainer& c) {
            auto liveOps = c.Resolve<LiveOps>();
            // An optional lookup: a store bound elsewhere wins, and the scripted one is built only
            // when there is none.
            std::shared_ptr<IDeviceStore> store = c.TryResolve<IDeviceStore>();
            if (!store) {
                const std::shared_ptr<StoreScript> script = c.TryResolve<StoreScript>();
                // Copies liveOps for the price lookup; it may be moved only in the return below.
                // Without a bound script a default StoreScript is used.
                store = std::make_shared<ScriptedStore>(script ? *script : StoreScript{}, ScriptedStore::CataloguePricesOf(liveOps));
            }
            return std::make_shared<LiveOpsInApps>(std::move(liveOps), std::move(store));
        })
        .AsSingle();
    // The cached init call command is not bound in this installer, so the container must get it
    // from elsewhere before this resolves.
    container.Bind<InitShopCommand, Commands::IAsyncCommand<ShopPtr>>()
        .FromMethod([](Engine::DiContainer& c) {
            return std::make_shared<InitShopCommand>(c.Resolve<IGetCachedInitCallResponseCommand>(), c.Resolve<LiveOpsInApps>());
        })
        .AsSingle();
    container.Bind<ShopState>().AsSingle();
    container.Bind<ReceivedPurchaseRewards>().AsSingle();
    container.Bind<ShopActiveState>().AsSingle();
    // Receives the same LiveOpsInApps as InitShopCommand, so both work on one ShopResult. The
    // events service and ready state it needs are registered below.
    container.Bind<InitializeLiveOpsCommand>()
        .FromMethod([](Engine::DiContainer& c) {
            return std::make_shared<InitializeLiveOpsCommand>(c.Resolve<LiveOps>(), c.Resolve<LiveOpsInApps>(),
                                                              c.Resolve<LiveOpsEventsService>(), c.Resolve<LiveOpsReadyState>());
        })
        .AsSingle();
    container.Bind<LiveOpsEventsService>()
        .FromMethod([](Engine::DiContainer& c) {
            return std::make_shared<LiveOpsEventsService>(c.Resolve<StreaksConfigurationProvider>(), c.Resolve<RaceConfigurationProvider>());
        })
        .AsSingle()
        .NonLazy();
    container.Bind<LiveOpsReadyState>().AsSingle();
    container.Bind<ShopInputBlockedState>().AsSingle();
    container.Bind<SpecialOfferReceivedState>().AsSingle();
    // Needs nothing from the container, as the class holds no state.
    container.Bind<LiveOpsOfferCreatives, IOfferCreatives>()
        .FromMethod([](Engine::DiContainer&) { return std::make_shared<LiveOpsOfferCreatives>(); })
        .AsSingle();
}

} // namespace Client::Runtime
