#pragma once

#include <memory>

#include "packages/liveops/LiveOps/ILiveOpsLogger.h"
#include "packages/liveops/RequestHandling/IRequestHandler.h"
#include "packages/liveops/Trigger/ITriggersFacade.h"
#include "packages/liveops/User/LiveOpsUser.h"

namespace SolVendar::LiveOpsSdk {

// Each trigger is logged ("[SVDLiveOps] Trigger \"name\" -> {arguments}"), appended to the
// user's queue (written to its file at once), then the campaigns handler is invoked, which
// sends everything queued.
class TriggersFacade final : public ITriggersFacade {
public:
    TriggersFacade(std::shared_ptr<IRequestHandler> sendTriggersRequestHandler, std::shared_ptr<LiveOpsUser> liveOpsUser,
                   std::shared_ptr<ILiveOpsLogger> logger);

    TriggerRequest SendTrigger(const std::string& name, const TriggerArguments& arguments) override;
    TriggerRequest SendTrigger(const ILiveOpsTrigger& trigger) override;
    std::vector<TriggerRequest> SendTriggers(const TriggerList& triggers) override;
    // Only invokes the campaigns handler.
    void SendTriggers();

private:
    TriggerRequest PushTrigger(const std::string& name, const TriggerArguments& arguments);

    std::shared_ptr<IRequestHandler> m_sendTriggersRequestHandler;
    std::shared_ptr<LiveOpsUser> m_liveOpsUser;
    std::shared_ptr<ILiveOpsLogger> m_logger;
};

} // namespace SolVendar::LiveOpsSdk
