#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "packages/ads/Providers/Google/IPostBidBridge.h"

namespace SolVendar::Ads {

// The post-bid bridge in-process: records each call with id and floor ("requestInterstitial
// id 2.5") and answers through the native message delivery, scripted per ad unit id.
// Unscripted a request fills and a show plays through (revenue paid, hidden).
class PostBidBridgeStandIn final : public IPostBidBridge {
public:
    struct Script {
        enum class Load { Fill, NoFill, Nothing, Throw } load = Load::Fill;
        enum class Show { PlayThrough, Reward, DisplayFailure, Nothing, Throw } show = Show::PlayThrough;
        std::string network = "Google AdMob";
        std::optional<std::string> creativeId = std::string("postbid_creative");
        std::optional<double> revenue = 0.01;
        std::string message = "No fill";
    };
    std::map<std::string, Script> scripts;
    std::vector<std::string> calls;

    void CallInstanceMethod(const std::string& className, const std::string& method, const std::string& adUnitId,
                            std::optional<float> cpmFloor) override;
};

} // namespace SolVendar::Ads
