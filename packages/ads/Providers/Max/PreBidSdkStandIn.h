#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "packages/ads/Providers/Max/IPreBidSdk.h"

namespace SolVendar::Ads {

// The pre-bid SDK in-process: records its start and requests (see `calls`); a request's load
// answers at once with the scripted response of its slot ("response:<slot>" unscripted), or
// with an error object when the slot is in `errors`.
class PreBidSdkStandIn final : public IPreBidSdk {
public:
    std::map<std::string, std::string> responses;
    std::map<std::string, std::string> errors;
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    const std::vector<std::string>& calls() const { return *log; }

    void Initialize(const std::string& key) override { log->push_back("Initialize " + key); }
    void EnableLogging(bool enabled) override { log->push_back(std::string("EnableLogging ") + (enabled ? "true" : "false")); }
    void EnableTesting(bool enabled) override { log->push_back(std::string("EnableTesting ") + (enabled ? "true" : "false")); }
    void SetMediationSdkAsMediator() override { log->push_back("SetMediationSdkAsMediator"); }
    std::shared_ptr<IPreBidRequest> MakeInterstitialRequest(const std::string& slotId) override;
    std::shared_ptr<IPreBidRequest> MakeVideoRequest(int width, int height, const std::string& slotId) override;
    std::shared_ptr<IPreBidRequest> MakeBannerRequest(int width, int height, const std::string& slotId) override;

private:
    std::shared_ptr<IPreBidRequest> Make(const std::string& description, const std::string& slotId);
};

} // namespace SolVendar::Ads
