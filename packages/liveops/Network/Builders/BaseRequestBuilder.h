#pragma once

#include <memory>
#include <optional>
#include <string>

#include "packages/liveops/DeviceUniqueIdentifier/IDeviceUniqueIdentifier.h"
#include "packages/liveops/Network/Builders/IRequestBuilder.h"
#include "packages/liveops/Network/Requests/IPlatformProvider.h"
#include "packages/liveops/Network/Requests/LiveOpsRequest.h"
#include "packages/liveops/Plugins/LanguageCode/LanguageCode.h"
#include "packages/liveops/User/LiveOpsUser.h"

namespace SolVendar::LiveOpsSdk {

// Fills every common key but "triggers", in this order: app id; install and account id;
// application version (read at each build); platform; language code (read at each build);
// SDK version; UTC offset; the pending attributes in their order; device identifier.
class BaseRequestBuilder : public IRequestBuilder<LiveOpsRequest> {
public:
    BaseRequestBuilder(std::shared_ptr<LiveOpsUser> liveOpsUser, std::optional<std::string> appId,
                       std::string sdkVersion, std::shared_ptr<IDeviceUniqueIdentifier> deviceUniqueIdentifier,
                       std::string utcOffset, std::shared_ptr<IPlatformProvider> platformProvider,
                       std::shared_ptr<LanguageCode> languageCode = std::make_shared<LanguageCode>());

    void Build(LiveOpsRequest& request) override;

private:
    std::shared_ptr<LiveOpsUser> m_liveOpsUser;
    std::optional<std::string> m_appId;
    std::string m_sdkVersion;
    std::shared_ptr<IDeviceUniqueIdentifier> m_deviceUniqueIdentifier;
    std::string m_utcOffset;
    std::shared_ptr<IPlatformProvider> m_platformProvider;
    std::shared_ptr<LanguageCode> m_languageCode;
};

class LiveOpsRequestBuilder final : public BaseRequestBuilder {
public:
    using BaseRequestBuilder::BaseRequestBuilder;
};

} // namespace SolVendar::LiveOpsSdk
