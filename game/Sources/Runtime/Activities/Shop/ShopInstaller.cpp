/*
 * Registers the shop's card factories and purchase states in the container, then prepares the
 * live-operations client from the cached init call. The bindings come first and depend on nothing
 * from that call, so the shop is fully bound even when the second part returns early.
 */
#include "game/Sources/Runtime/Activities/Shop/ShopInstaller.h"

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/BundleItemFactory.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/LivesItemFactory.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/PowerUpItemFactory.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemFactory.h"
#include "game/Sources/Runtime/Activities/Shop/ShopItemBuyRequestState.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/SDK/IGetCachedInitCallResponseCommand.h"
#include "packages/liveops/LiveOps/LiveOps.h"

namespace Client::Runtime {

void ShopInstaller::InstallBindings(Engine::DiContainer& container) {
    // The factories are built right here with their templates, so the template fields must be set
    // before installation. Each is bound under its concrete type and its interface, and both lead
    // to the same instance.
    container.Bind<ShopItemFactory, IShopItemFactory>().FromInstance(std::make_shared<ShopItemFactory>(container, m_shopItemTemplate));
    container.Bind<PowerUpItemFactory, IPowerUpItemFactory>().FromInstance(
        std::make_shared<PowerUpItemFactory>(container, m_powerUpItemTemplate));
    container.Bind<BundleItemFactory, IBundleItemFactory>().FromInstance(
        std::make_shared<BundleItemFactory>(container, m_bundleItemTemplate));
    container.Bind<LivesItemFactory, ILivesItemFactory>().FromInstance(std::make_shared<LivesItemFactory>(container, m_livesItemTemplate));

    // Single instances matter: the card click, the runner and the purchase handler must see the
    // same request, or a pending purchase would go unnoticed by the next click.
    container.Bind<ShopItemBuyRequestState>().AsSingle();
    container.Bind<ShopItemProductNameState>().AsSingle();

    // A command set on the component wins over the container. TryResolve runs during installation,
    // so a container binding has to exist by then; otherwise the result is null and the client
    // setup is skipped.
    const auto initCall = m_getCachedInitCallResponseCommand ? m_getCachedInitCallResponseCommand
                                                             : container.TryResolve<IGetCachedInitCallResponseCommand>();
    const auto liveOps = m_liveOps ? m_liveOps : container.TryResolve<SolVendar::LiveOpsSdk::LiveOps>();
    const InitCallResponsePtr response = initCall ? initCall->Execute() : nullptr;
    if (!response || !liveOps) return;
    if (response->Account)
        liveOps->SetUserId(response->Account->PublicId);
    else
        Engine::Log::Warning("The cached init-call response has no account; the live-operations user id is left as it is.");
    // Reached with or without an account: a response lacking one only leaves the user id
    // untouched.
    liveOps->SetDebugLogsEnabled(true);
}

} // namespace Client::Runtime
