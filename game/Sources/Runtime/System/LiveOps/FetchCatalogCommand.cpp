/*
 * Refreshes the catalogue and publishes the resulting shop.
 */
#include "game/Sources/Runtime/System/LiveOps/FetchCatalogCommand.h"

#include "engine/Core/Errors.h"

namespace Client::Runtime {

Engine::Task<> FetchCatalogCommand::Execute(Engine::CancellationToken) {
    // Copied before the first co_await, so nothing after it reads the command's members. A missing
    // state only skips the publishing.
    const auto inApps = m_inApps;
    const auto shopState = m_shopState;
    if (!inApps) throw Engine::NullReferenceError("FetchCatalogCommand has no purchase service.");
    co_await inApps->FetchCatalog();
    if (shopState) shopState->SetValue(inApps->ShopResult().Shop);
}

} // namespace Client::Runtime
