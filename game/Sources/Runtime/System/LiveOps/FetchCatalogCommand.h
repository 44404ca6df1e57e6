#pragma once

#include <memory>

#include "game/Sources/Runtime/System/LiveOps/LiveOpsInApps.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "packages/commands/Commands/IAsyncCommand.h"

namespace Client::Runtime {

// Fetches the catalogue through the purchase service, then writes ShopResult's shop (none
// when no catalogue could be had) into ShopState. A fetch that throws faults the task and
// leaves ShopState unchanged.
class FetchCatalogCommand final : public Commands::IAsyncCommand<> {
public:
    FetchCatalogCommand(std::shared_ptr<LiveOpsInApps> inApps, std::shared_ptr<ShopState> shopState)
        : m_inApps(std::move(inApps)), m_shopState(std::move(shopState)) {}

    Engine::Task<> Execute(Engine::CancellationToken token) override;

private:
    std::shared_ptr<LiveOpsInApps> m_inApps;
    std::shared_ptr<ShopState> m_shopState;
};

} // namespace Client::Runtime
