#pragma once

#include <functional>
#include <memory>
#include <string>

namespace SolVendar::Ads {

// One bid request of the pre-bid SDK. Its response and error are opaque to the provider and
// handed to the mediation SDK as local extra parameters.
class IPreBidRequest {
public:
    virtual ~IPreBidRequest() = default;
    virtual void Load(std::function<void(const std::string& response)> onSuccess, std::function<void(const std::string& error)> onFailure) = 0;
    virtual void ReleaseFetcher() = 0;
};

// The ad network's pre-bid SDK as the mediation provider uses it.
class IPreBidSdk {
public:
    virtual ~IPreBidSdk() = default;
    virtual void Initialize(const std::string& key) = 0;
    virtual void EnableLogging(bool enabled) = 0;
    virtual void EnableTesting(bool enabled) = 0;
    virtual void SetMediationSdkAsMediator() = 0;
    virtual std::shared_ptr<IPreBidRequest> MakeInterstitialRequest(const std::string& slotId) = 0;
    virtual std::shared_ptr<IPreBidRequest> MakeVideoRequest(int width, int height, const std::string& slotId) = 0;
    virtual std::shared_ptr<IPreBidRequest> MakeBannerRequest(int width, int height, const std::string& slotId) = 0;
};

} // namespace SolVendar::Ads
