#pragma once

#include <memory>
#include <optional>
#include <string>

#include "packages/liveops/DeviceUniqueIdentifier/IDeviceUniqueIdentifier.h"
#include "packages/liveops/LiveOps/ServiceLocator.h"
#include "packages/liveops/Network/Requests/IPlatformProvider.h"
#include "packages/liveops/User/LiveOpsUser.h"

namespace SolVendar::LiveOpsSdk {

// Registers the body builders: a LiveOpsRequestBuilder as IRequestBuilder<LiveOpsRequest>,
// and one OpenChestRequestBuilder as IRequestBuilder<OpenChestRequest>,
// IChestsRequestsAggregator and OpenChestRequestBuilder.
class RequestBuildersInitialisation final {
public:
    RequestBuildersInitialisation(std::shared_ptr<LiveOpsUser> liveOpsUser, std::optional<std::string> appId,
                                  std::string liveOpsVersion, std::shared_ptr<IDeviceUniqueIdentifier> deviceUniqueIdentifier,
                                  std::string utcOffset, std::shared_ptr<IPlatformProvider> platformProvider);

    void Initialise(IServiceLocator& serviceLocator) const;

private:
    std::shared_ptr<LiveOpsUser> m_liveOpsUser;
    std::optional<std::string> m_appId;
    std::string m_liveOpsVersion;
    std::shared_ptr<IDeviceUniqueIdentifier> m_deviceUniqueIdentifier;
    std::string m_utcOffset;
    std::shared_ptr<IPlatformProvider> m_platformProvider;
};

// Registers the creators over the builders, which must be registered first (else
// KeyNotFoundError): ILiveOpsRequestCreator<LiveOpsRequest> and <OpenChestRequest>.
class RequestCreatorsInitialisation final {
public:
    void Initialise(IServiceLocator& serviceLocator) const;
};

} // namespace SolVendar::LiveOpsSdk
