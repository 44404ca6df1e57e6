#pragma once

#include <memory>
#include <string>
#include <vector>

#include "packages/liveops/Trigger/ILiveOpsTrigger.h"
#include "packages/liveops/User/TriggerRequest.h"

namespace SolVendar::LiveOpsSdk {

using TriggerList = std::vector<std::shared_ptr<const ILiveOpsTrigger>>;

// Queues triggers for the campaigns call; each request completes once its trigger is delivered.
class ITriggersFacade {
public:
    virtual ~ITriggersFacade() = default;
    virtual TriggerRequest SendTrigger(const std::string& name, const TriggerArguments& arguments) = 0;
    virtual TriggerRequest SendTrigger(const ILiveOpsTrigger& trigger) = 0;
    // Queued in order, sent by one invocation; the requests in the same order.
    virtual std::vector<TriggerRequest> SendTriggers(const TriggerList& triggers) = 0;
};

} // namespace SolVendar::LiveOpsSdk
