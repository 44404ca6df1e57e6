#pragma once

#include <memory>

#include "game/Sources/Runtime/System/LiveOps/LiveOpsInApps.h"
#include "game/Sources/Runtime/System/SDK/IGetCachedInitCallResponseCommand.h"
#include "packages/commands/Commands/IAsyncCommand.h"

namespace Client::Runtime {

using ShopPtr = std::shared_ptr<const SolVendar::LiveOpsSdk::Shop>;

// The shop preload: the cached init-call response is obtained first (its value unused), then
// the in-app store fetches the catalogue and the store's shop is the result. Errors end the
// task with the error.
class InitShopCommand final : public Commands::IAsyncCommand<ShopPtr> {
public:
    InitShopCommand(std::shared_ptr<IGetCachedInitCallResponseCommand> initCallResponse, std::shared_ptr<LiveOpsInApps> inApps);

    Engine::Task<ShopPtr> Execute(Engine::CancellationToken cancellationToken) override;

private:
    std::shared_ptr<IGetCachedInitCallResponseCommand> m_initCallResponse;
    std::shared_ptr<LiveOpsInApps> m_inApps;
};

} // namespace Client::Runtime
