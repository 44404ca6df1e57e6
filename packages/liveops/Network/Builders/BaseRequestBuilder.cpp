/*
 * Fills the common part of a request from the user, device, platform and language objects it was
 * built with. App id, SDK version and UTC offset are fixed at construction, while the other values
 * are asked for again at each Build, so a later request picks up changes to the user's ids or
 * attributes.
 */
#include "packages/liveops/Network/Builders/BaseRequestBuilder.h"

#include "engine/Core/Errors.h"
#include "engine/Device/Device.h"

namespace SolVendar::LiveOpsSdk {

BaseRequestBuilder::BaseRequestBuilder(std::shared_ptr<LiveOpsUser> liveOpsUser, std::optional<std::string> appId,
                                       std::string sdkVersion,
                                       std::shared_ptr<IDeviceUniqueIdentifier> deviceUniqueIdentifier,
                                       std::string utcOffset, std::shared_ptr<IPlatformProvider> platformProvider,
                                       std::shared_ptr<LanguageCode> languageCode)
    : m_liveOpsUser(std::move(liveOpsUser)), m_appId(std::move(appId)), m_sdkVersion(std::move(sdkVersion)),
      m_deviceUniqueIdentifier(std::move(deviceUniqueIdentifier)), m_utcOffset(std::move(utcOffset)),
      m_platformProvider(std::move(platformProvider)), m_languageCode(std::move(languageCode)) {
    // Tests the members because the pointer parameters are already moved from and null here. A
    // missing app id is allowed.
    if (!m_liveOpsUser || !m_deviceUniqueIdentifier || !m_platformProvider || !m_languageCode)
        throw Engine::ArgumentNullError("The request builder needs its user, identifier, platform and language code.");
}

void BaseRequestBuilder::Build(LiveOpsRequest& request) {
    request.AppId = m_appId;
    request.InstallId = m_liveOpsUser->InstallId();
    request.UserId = m_liveOpsUser->UserId();
    request.AppVersion = Engine::Device::ApplicationVersion();
    request.Platform = m_platformProvider->GetPlatform();
    request.LanguageCode = m_languageCode->Get();
    request.LiveOpsVersion = m_sdkVersion;
    request.UtcOffset = m_utcOffset;
    // Entries are appended below, so without the clear a request built twice would list each
    // attribute twice.
    request.Attributes.clear();
    for (const auto& [key, value] : m_liveOpsUser->Attributes().items())
        request.Attributes.push_back({key, {value}});
    request.Idfv = m_deviceUniqueIdentifier->GetDeviceUniqueIdentifier();
}

} // namespace SolVendar::LiveOpsSdk
