/*
 * Plays the bridge's side of an ad request or show in-process: the call is logged, the script for
 * its ad unit id is looked up, and the scripted outcome becomes no, one or several JSON messages,
 * or an exception. The messages go to the callback object and method named by the bridge
 * interface, so they take the route of a real answer. All sending happens before the call returns.
 */
#include "packages/ads/Providers/Google/PostBidBridgeStandIn.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/Json/Json.h"
#include "engine/Scenes/NativeMessages.h"

namespace SolVendar::Ads {

namespace {

void Answer(const std::string& action, const std::string& adUnitId, const PostBidBridgeStandIn::Script& script, bool describesAd,
            bool withError) {
    Engine::Json message = Engine::Json::object();
    message["action"] = action;
    message["adunit_id"] = adUnitId;
    if (describesAd) {
        message["network_name"] = script.network;
        // An unset optional leaves its key out of the message instead of writing null, so a script
        // can imitate an ad without creative id or revenue.
        if (script.creativeId) message["creative_id"] = *script.creativeId;
        if (script.revenue) message["revenue"] = *script.revenue;
    }
    if (withError) message["error_message"] = script.message;
    Engine::NativeMessages::Send(IPostBidBridge::CallbackObjectName, IPostBidBridge::CallbackMethod, Engine::DumpJson(message));
}

} // namespace

void PostBidBridgeStandIn::CallInstanceMethod(const std::string& className, const std::string& method, const std::string& adUnitId,
                                              std::optional<float> cpmFloor) {
    // Recorded before the outcome is chosen, so a call scripted to throw still appears in the
    // list.
    calls.push_back(cpmFloor ? fmt::format("{} {} {}", method, adUnitId, *cpmFloor) : fmt::format("{} {}", method, adUnitId));
    const bool rewarded = className == RewardedVideoClass;
    const auto it = scripts.find(adUnitId);
    // A copy, so changing the scripts while an answer is handled cannot alter the rest of this
    // call.
    const Script script = it != scripts.end() ? it->second : Script{};
    const std::string ad = rewarded ? "RewardedAd" : "InterstitialAd";
    if (method == RequestInterstitialMethod || method == RequestRewardedVideoMethod) {
        switch (script.load) {
        case Script::Load::Fill: Answer(rewarded ? "OnRewardedAdLoadedEvent" : "OnInterstitialLoadedEvent", adUnitId, script, true, false); break;
        case Script::Load::NoFill:
            Answer(rewarded ? "OnRewardedAdLoadFailedEvent" : "OnInterstitialLoadFailedEvent", adUnitId, script, false, true);
            break;
        case Script::Load::Nothing: break;
        case Script::Load::Throw: throw std::runtime_error("bridge class not found: " + className);
        }
        return;
    }
    // Any method other than the two requests ends up here and is treated as a show.
    switch (script.show) {
    // For the rewarded class this sends OnRewardedAdReceivedRewardEvent,
    // OnRewardedAdRevenuePaidEvent and OnRewardedAdHiddenEvent, in that order.
    case Script::Show::Reward:
        Answer("OnRewardedAdReceivedRewardEvent", adUnitId, script, false, false);
        [[fallthrough]];
    case Script::Show::PlayThrough:
        Answer("On" + ad + "RevenuePaidEvent", adUnitId, script, true, false);
        Answer("On" + ad + "HiddenEvent", adUnitId, script, true, false);
        break;
    case Script::Show::DisplayFailure:
        Answer(rewarded ? "OnRewardedAdDisplayFailedEvent" : "OnInterstitialAdFailedToDisplayEvent", adUnitId, script, false, true);
        break;
    case Script::Show::Nothing: break;
    case Script::Show::Throw: throw std::runtime_error("bridge class not found: " + className);
    }
}

} // namespace SolVendar::Ads
