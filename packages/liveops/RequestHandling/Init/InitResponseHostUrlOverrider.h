#pragma once

#include <memory>
#include <string>
#include <vector>

#include "packages/liveops/Config/LiveOpsEnvironment.h"
#include "packages/liveops/LiveOps/ILiveOpsLogger.h"
#include "packages/liveops/Network/IHttpClient.h"
#include "packages/liveops/RequestHandling/IResponseDistributor.h"
#include "packages/liveops/RequestHandling/Init/InitResponseWithRequest.h"

namespace SolVendar::LiveOpsSdk {

// Re-points the shared client at the answer's "debug"."base_host_override" when it is set,
// is a URL the engine may fetch (https, or http to loopback) and, in Production, names a
// host on `allowedHosts`. Any other value is logged and ignored.
class InitResponseHostUrlOverrider final : public IResponseDistributor<InitResponseWithRequest> {
public:
    InitResponseHostUrlOverrider(std::shared_ptr<IHttpClient> client, std::shared_ptr<ILiveOpsLogger> logger,
                                 LiveOpsEnvironment environment, std::vector<std::string> allowedHosts);

    void Distribute(const InitResponseWithRequest& response) override;

private:
    bool Allowed(const std::string& url) const;

    std::shared_ptr<IHttpClient> m_client;
    std::shared_ptr<ILiveOpsLogger> m_logger;
    LiveOpsEnvironment m_environment;
    std::vector<std::string> m_allowedHosts;
};

} // namespace SolVendar::LiveOpsSdk
