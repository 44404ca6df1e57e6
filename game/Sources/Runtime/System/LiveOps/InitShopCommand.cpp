/*
 * Preloads the shop in two awaited steps, the init call and then the catalogue; a failure of the
 * first means the catalogue is not requested.
 */
#include "game/Sources/Runtime/System/LiveOps/InitShopCommand.h"

#include <utility>

#include "engine/Core/Errors.h"

namespace Client::Runtime {

InitShopCommand::InitShopCommand(std::shared_ptr<IGetCachedInitCallResponseCommand> initCallResponse, std::shared_ptr<LiveOpsInApps> inApps)
    : m_initCallResponse(std::move(initCallResponse)), m_inApps(std::move(inApps)) {
    if (!m_initCallResponse || !m_inApps) throw Engine::ArgumentNullError("InitShopCommand needs the init-call cache and the in-app store.");
}

Engine::Task<ShopPtr> InitShopCommand::Execute(Engine::CancellationToken) {
    (void)co_await m_initCallResponse->ExecuteAsync();
    co_await m_inApps->FetchCatalog();
    // Members are read after both awaits, so the command must outlive its task.
    co_return m_inApps->ShopResult().Shop;
}

} // namespace Client::Runtime
