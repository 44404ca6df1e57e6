/*
 * Fills the service locator in two steps: first the builders, then the creators that are made from
 * them. The first step holds the user, device and platform data it passes on, while the second
 * holds nothing and takes its input from the locator. RequestBuildersInitialisation must therefore
 * run first on the same locator.
 */
#include "packages/liveops/Initialisation/RequestBuildersInitialisation.h"

#include "packages/liveops/Network/Builders/BaseRequestBuilder.h"
#include "packages/liveops/Network/Builders/LiveOpsRequestCreator.h"
#include "packages/liveops/Network/Builders/OpenChestRequestBuilder.h"

namespace SolVendar::LiveOpsSdk {

RequestBuildersInitialisation::RequestBuildersInitialisation(std::shared_ptr<LiveOpsUser> liveOpsUser,
                                                             std::optional<std::string> appId, std::string liveOpsVersion,
                                                             std::shared_ptr<IDeviceUniqueIdentifier> deviceUniqueIdentifier,
                                                             std::string utcOffset,
                                                             std::shared_ptr<IPlatformProvider> platformProvider)
    : m_liveOpsUser(std::move(liveOpsUser)), m_appId(std::move(appId)), m_liveOpsVersion(std::move(liveOpsVersion)),
      m_deviceUniqueIdentifier(std::move(deviceUniqueIdentifier)), m_utcOffset(std::move(utcOffset)),
      m_platformProvider(std::move(platformProvider)) {}

// Passes copies of the members, so the object keeps its values and the shared user, device
// identifier and platform provider are the same ones the builder uses.
void RequestBuildersInitialisation::Initialise(IServiceLocator& serviceLocator) const {
    serviceLocator.RegisterService<IRequestBuilder<LiveOpsRequest>>(std::make_shared<LiveOpsRequestBuilder>(
        m_liveOpsUser, m_appId, m_liveOpsVersion, m_deviceUniqueIdentifier, m_utcOffset, m_platformProvider));
    // One object stands behind all three registrations: what is done to it through the aggregator
    // interface is seen by whoever builds through the other two. Separate instances would not
    // share that state.
    const auto chests = std::make_shared<OpenChestRequestBuilder>();
    serviceLocator.RegisterService<IRequestBuilder<OpenChestRequest>>(chests);
    serviceLocator.RegisterService<IChestsRequestsAggregator>(chests);
    serviceLocator.RegisterService<OpenChestRequestBuilder>(chests);
}

void RequestCreatorsInitialisation::Initialise(IServiceLocator& serviceLocator) const {
    // Both creators share this one builder. The open-chest creator takes it besides its own body
    // builder, so it too depends on the general registration.
    const auto builder = serviceLocator.GetService<IRequestBuilder<LiveOpsRequest>>();
    serviceLocator.RegisterService<ILiveOpsRequestCreator<LiveOpsRequest>>(std::make_shared<LiveOpsRequestCreator>(builder));
    serviceLocator.RegisterService<ILiveOpsRequestCreator<OpenChestRequest>>(
        std::make_shared<OpenChestRequestCreator>(builder, serviceLocator.GetService<IRequestBuilder<OpenChestRequest>>()));
}

} // namespace SolVendar::LiveOpsSdk
