#pragma once

#include <memory>

#include "game/Sources/Runtime/System/LiveOps/InitShopCommand.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "packages/commands/Commands/IAsyncCommand.h"

namespace Client::Runtime {

// Fetches the catalogue again and stores it into ShopState when it arrives (also after a
// caller stopped waiting); true when one arrived. A failing fetch is logged and gives false.
// The least form until the store: over InitShopCommand.
class FetchCatalogCommand final : public Commands::IAsyncCommand<bool> {
public:
    FetchCatalogCommand(std::shared_ptr<InitShopCommand> initShop, std::shared_ptr<ShopState> shopState)
        : m_initShop(std::move(initShop)), m_shopState(std::move(shopState)) {}

    Engine::Task<bool> Execute(Engine::CancellationToken token) override;

private:
    std::shared_ptr<InitShopCommand> m_initShop;
    std::shared_ptr<ShopState> m_shopState;
};

} // namespace Client::Runtime
