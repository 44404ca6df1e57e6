#include "game/Sources/Runtime/System/LiveOps/FetchCatalogCommand.h"

#include <exception>

#include "engine/Core/Log.h"

namespace Client::Runtime {

Engine::Task<bool> FetchCatalogCommand::Execute(Engine::CancellationToken token) {
    if (!m_initShop) co_return false;
    auto shopState = m_shopState;
    try {
        auto shop = co_await m_initShop->Execute(token);
        if (!shop) co_return false;
        if (shopState) shopState->SetValue(shop);
        co_return true;
    } catch (const std::exception& e) {
        Engine::Log::Error("FetchCatalogCommand failed: {}", e.what());
    }
    co_return false;
}

} // namespace Client::Runtime
