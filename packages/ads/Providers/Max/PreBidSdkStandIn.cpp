#include "packages/ads/Providers/Max/PreBidSdkStandIn.h"

namespace SolVendar::Ads {

namespace {

class StandInRequest final : public IPreBidRequest {
public:
    StandInRequest(std::shared_ptr<std::vector<std::string>> log, std::string slot, bool failed, std::string answer)
        : m_log(std::move(log)), m_slot(std::move(slot)), m_failed(failed), m_answer(std::move(answer)) {}
    // Answers before returning, through one callback at most; an empty callback is skipped. A
    // repeated load is logged again and gives the same answer.
    void Load(std::function<void(const std::string&)> onSuccess, std::function<void(const std::string&)> onFailure) override {
        m_log->push_back("Load " + m_slot);
        if (m_failed) {
            if (onFailure) onFailure(m_answer);
        } else if (onSuccess) {
            onSuccess(m_answer);
        }
    }
    void ReleaseFetcher() override { m_log->push_back("ReleaseFetcher " + m_slot); }

private:
    std::shared_ptr<std::vector<std::string>> m_log;
    std::string m_slot;
    bool m_failed;
    std::string m_answer;
};

} // namespace

std::shared_ptr<IPreBidRequest> PreBidSdkStandIn::Make(const std::string& description, const std::string& slotId) {
    log->push_back(description + " " + slotId);
    // An error wins over a response scripted for the same slot. The text is copied into the
    // request, so later changes to either map reach only new requests.
    if (const auto it = errors.find(slotId); it != errors.end()) return std::make_shared<StandInRequest>(log, slotId, true, it->second);
    const auto it = responses.find(slotId);
    return std::make_shared<StandInRequest>(log, slotId, false, it != responses.end() ? it->second : "response:" + slotId);
}

std::shared_ptr<IPreBidRequest> PreBidSdkStandIn::MakeInterstitialRequest(const std::string& slotId) {
    return Make("MakeInterstitialRequest", slotId);
}

std::shared_ptr<IPreBidRequest> PreBidSdkStandIn::MakeVideoRequest(int width, int height, const std::string& slotId) {
    return Make("MakeVideoRequest " + std::to_string(width) + "x" + std::to_string(height), slotId);
}

std::shared_ptr<IPreBidRequest> PreBidSdkStandIn::MakeBannerRequest(int width, int height, const std::string& slotId) {
    return Make("MakeBannerRequest " + std::to_string(width) + "x" + std::to_string(height), slotId);
}

} // namespace SolVendar::Ads
