/*
 * Connects the ad units to a native post-bid bridge. Requests and shows go out as bridge calls;
 * the answers come back as JSON text on a callbacks object and pass through ProcessCallback to
 * Handle, which raises the provider's events. Load results also move a step count and a waterfall
 * line for each kind of ad, and Floor reads these to price the next request. A show parks its
 * completion in a member until a hidden or failed-to-display message, or a throwing bridge call,
 * uses it up.
 */
#include "packages/ads/Providers/Google/GoogleAdProvider.h"

#include <exception>
#include <stdexcept>

#include "engine/Scenes/GameObject.h"
#include "packages/ads/AdManager/AdManager.h"
#include "packages/ads/Config/AdsConfig.h"
#include "packages/ads/Providers/Google/CpmHelper.h"
#include "packages/ads/Providers/PlatformHelper.h"
#include "packages/ads/Units/InterstitialAdUnit.h"
#include "packages/ads/Units/RewardedVideoAdUnit.h"
#include "packages/platform/Logging/Logger.h"

namespace SolVendar::Ads {

namespace {

void LogException(const char* what) { Logger::LogError("[SVDSDK][Ads][GoogleAdProvider] Exception: {}", what); }

// One handling of a message; an exception is logged and ends it.
template <typename F>
void Guarded(F&& body) {
    // A throw skips the rest of the body: a loaded message without "network_name" raises no event
    // and leaves the floor state as it was.
    try {
        body();
    } catch (const std::exception& e) {
        LogException(e.what());
    } catch (...) {
        LogException("unknown");
    }
}

// The returned reference points into the message and is valid only as long as the message is. A
// value that is not a string counts as missing; an empty string is accepted.
const std::string& RequiredText(const Engine::Json& message, const char* key) {
    const auto it = message.find(key);
    if (it == message.end() || !it->is_string()) throw std::invalid_argument(std::string("message lacks \"") + key + "\"");
    return it->get_ref<const std::string&>();
}

// Only the unit id is required. Without a textual "error_message" the Message stays empty.
ErrorInfo ConvertErrorInfo(const Engine::Json& message) {
    ErrorInfo error{RequiredText(message, "adunit_id"), {}};
    const auto it = message.find("error_message");
    if (it != message.end() && it->is_string()) error.Message = it->get<std::string>();
    return error;
}

template <typename F>
void CallOnce(F& callback, auto... args) {
    if (!callback) return;
    // Emptied before the call, so a completion that starts another show can store a new callback
    // without losing it afterwards. The explicit null is needed because a moved-from std::function
    // has no specified content. A second call finds nothing to run.
    auto call = std::move(callback);
    callback = nullptr;
    call(args...);
}

} // namespace

// Returns false for other method names, so they count as not handled here; a matching one counts
// as handled even when no Callback is set.
bool GoogleAdProvider::CallbackHelper::OnNativeMessage(const std::string& method, const std::string& text) {
    if (method != IPostBidBridge::CallbackMethod) return false;
    MessageFromNative(text);
    return true;
}

GoogleAdProvider::GoogleAdProvider(std::shared_ptr<IPostBidBridge> postBidBridge) : bridge(std::move(postBidBridge)) {}

GoogleAdProvider::~GoogleAdProvider() {
    if (!callbacks) return;
    // The callback holds a raw pointer to this provider, so it is cut before the object is
    // destroyed; a message that still reaches the helper then does nothing.
    callbacks->Callback = nullptr;
    Engine::Object::Destroy(&callbacks->GetGameObject());
}

// Null as long as there is no manager, so each caller has to check the result.
const PostBidAdConfig* GoogleAdProvider::Section(bool rewarded) const {
    if (!adManager) return nullptr;
    const PostBidConfig& postBid = adManager->Config().PostBid;
    return rewarded ? &postBid.RewardedVideo : &postBid.Interstitial;
}

Engine::Task<> GoogleAdProvider::Init(AdManager& manager) {
    co_await AdProvider::Init(manager);
    // Looks up the id when called, not during Init. The settings below keep copies of this lambda,
    // since the local one ends with Init.
    const auto id = [this](bool rewarded) {
        const PostBidAdConfig* section = Section(rewarded);
        return section ? PlatformHelper::GetId(section->GoogleIOSId.value_or(""), section->GoogleAndroidId.value_or("")) : std::string();
    };
    Interstitials.push_back(std::make_shared<InterstitialAdUnit>(
        *this, "postbid", std::make_shared<AdUnitSettings>([id] { return id(false); }, [this] { return InterstitialFloor(); })));
    RewardedVideos.push_back(std::make_shared<RewardedVideoAdUnit>(
        *this, "postbid", std::make_shared<AdUnitSettings>([id] { return id(true); }, [this] { return RewardedVideoFloor(); })));
    Engine::GameObject& object = Engine::GameObject::Create(IPostBidBridge::CallbackObjectName);
    // The bridge's messages are received on this object, so it has to outlive a change of scene.
    Engine::GameObject::DontDestroyOnLoad(object);
    callbacks = &object.AddComponent<CallbackHelper>();
    callbacks->Callback = [this](const std::string& text) { ProcessCallback(text); };
    // Comes last, when the units and the message receiver both exist.
    SetInitialized(true);
}

float GoogleAdProvider::InterstitialFloor() const { return Floor(false); }
float GoogleAdProvider::RewardedVideoFloor() const { return Floor(true); }

// A waterfall takes precedence over a range, and the plain base CPM is used when neither is
// configured. A waterfall that gives no floor falls back to the base CPM and does not try the
// range.
float GoogleAdProvider::Floor(bool rewarded) const {
    const char* kind = rewarded ? "Rewarded video" : "Interstitial";
    // A local copy: the stored base is never changed, so multipliers do not build up from one
    // request to the next.
    float cpm = rewarded ? RewardedVideoCpmFloor : InterstitialCpmFloor;
    const PostBidAdConfig* section = Section(rewarded);
    if (section && section->CpmWaterfall) {
        const int line = rewarded ? RewardedWaterfallLine : InterstitialWaterfallLine;
        const std::optional<float> floor = CpmHelper::CalculateWaterfallCpm(cpm, line, *section->CpmWaterfall);
        if (!floor) {
            Logger::LogError("[SVDSDK][Ads][GoogleAdProvider] {} cpm_waterfall gives no floor; using the base cpm {}", kind, cpm);
            return cpm;
        }
        Logger::Log("[SVDSDK][Ads][GoogleAdProvider] {} waterfall cpm floor: {} -> {}", kind, line, *floor);
        return *floor;
    }
    if (section && section->CpmRange) {
        // The multiplier would be 1 for such a range and the price the same; the check is what
        // gets the mistake into the log.
        if (!CpmHelper::IsValid(*section->CpmRange)) {
            Logger::LogError("[SVDSDK][Ads][GoogleAdProvider] {} cpm_range has min above max; using the base cpm {}", kind, cpm);
            return cpm;
        }
        const int steps = rewarded ? RewardedVideoCpmRangeAdjustmentSteps : InterstitialCpmRangeAdjustmentSteps;
        // With a base of 2, Initial 1, Step 0.25 and 2 steps, the multiplier is 1.5 and the floor
        // 3, provided Min and Max allow 1.5.
        cpm = cpm * CpmHelper::CalculateCpmRangeMultiplier(steps, *section->CpmRange);
        Logger::Log("[SVDSDK][Ads][GoogleAdProvider] {} range cpm floor: {} -> {}", kind, steps, cpm);
        return cpm;
    }
    Logger::Log("[SVDSDK][Ads][GoogleAdProvider] {} fixed cpm floor: {}", kind, cpm);
    return cpm;
}

// A fill raises the step count by one and a no-fill lowers it, unless the clamp already holds the
// multiplier; without a range it stays put. Both the steps and the line are updated whichever
// pricing is configured.
void GoogleAdProvider::AdjustAfterLoad(bool rewarded, bool loaded) {
    const PostBidAdConfig* section = Section(rewarded);
    const std::optional<PostBidCpmRange> range = section ? section->CpmRange : std::nullopt;
    int& steps = rewarded ? RewardedVideoCpmRangeAdjustmentSteps : InterstitialCpmRangeAdjustmentSteps;
    int& line = rewarded ? RewardedWaterfallLine : InterstitialWaterfallLine;
    steps = CpmHelper::UpdateCpmRangeAdjustment(steps, loaded ? 1 : -1, range);
    line = loaded ? 0 : line + 1;
}

void GoogleAdProvider::RequestInterstitial(const std::string& adUnitId, float cpmFloor, const IAdUnitSettings&) {
    try {
        bridge->CallInstanceMethod(IPostBidBridge::InterstitialClass, IPostBidBridge::RequestInterstitialMethod, adUnitId, cpmFloor);
    } catch (const std::exception& e) {
        LogException(e.what());
        // A throwing bridge call is treated like a no-fill message: the same event, then the same
        // move of the floor.
        InterstitialAdFailedToLoad.Invoke(ErrorInfo{adUnitId, e.what()});
        AdjustAfterLoad(false, false);
    }
}

void GoogleAdProvider::RequestRewardedVideo(const std::string& adUnitId, float cpmFloor, const IAdUnitSettings&) {
    try {
        bridge->CallInstanceMethod(IPostBidBridge::RewardedVideoClass, IPostBidBridge::RequestRewardedVideoMethod, adUnitId, cpmFloor);
    } catch (const std::exception& e) {
        LogException(e.what());
        RewardedAdFailedToLoad.Invoke(ErrorInfo{adUnitId, e.what()});
        AdjustAfterLoad(true, false);
    }
}

void GoogleAdProvider::ShowInterstitial(const std::string& adUnitId, std::function<void()> completion) {
    // Stored before the bridge call, so an answer that arrives during the call already finds it.
    interstitialCallback = std::move(completion);
    try {
        bridge->CallInstanceMethod(IPostBidBridge::InterstitialClass, IPostBidBridge::ShowInterstitialMethod, adUnitId, std::nullopt);
    } catch (const std::exception& e) {
        LogException(e.what());
        InterstitialAdFailedToDisplay.Invoke(ErrorInfo{adUnitId, e.what()});
        CallOnce(interstitialCallback);
    }
}

void GoogleAdProvider::ShowRewardedVideo(const std::string& adUnitId, std::function<void(bool)> completion) {
    rewardedVideoCallback = std::move(completion);
    // Clears the result of the previous show; only a reward message received from here on can set
    // it.
    rewardedVideoResult = false;
    try {
        bridge->CallInstanceMethod(IPostBidBridge::RewardedVideoClass, IPostBidBridge::ShowRewardedVideoMethod, adUnitId, std::nullopt);
    } catch (const std::exception& e) {
        LogException(e.what());
        RewardedAdFailedToDisplay.Invoke(ErrorInfo{adUnitId, e.what()});
        // Reports no reward, and leaves the member empty so that a later message cannot complete
        // this show again.
        CallOnce(rewardedVideoCallback, false);
    }
}

// Throws std::invalid_argument when "adunit_id" or "network_name" is missing or not a string, so a
// caller needs a guard such as the one in Handle.
AdInfo GoogleAdProvider::ConvertAdInfo(const Engine::Json& message) {
    AdInfo info;
    info.AdUnit = RequiredText(message, "adunit_id");
    info.NetworkName = RequiredText(message, "network_name");
    const auto creative = message.find("creative_id");
    if (creative != message.end() && creative->is_string()) info.CreativeId = creative->get<std::string>();
    const auto revenue = message.find("revenue");
    // A missing or non-numeric revenue becomes -1, which keeps it apart from a reported revenue of
    // 0.
    info.Revenue = revenue != message.end() && revenue->is_number() ? revenue->get<double>() : -1.0;
    info.AdBlocked = false;
    return info;
}

void GoogleAdProvider::ProcessCallback(const std::string& json) {
    // Checked before the text is logged or parsed, so an oversized message costs neither. Exactly
    // MaxMessageBytes still passes.
    if (json.size() > MaxMessageBytes) {
        Logger::LogError("[SVDSDK][Ads][GoogleAdProvider] Message dropped: {} bytes, more than {}", json.size(), MaxMessageBytes);
        return;
    }
    Logger::Log("[SVDSDK][Ads][GoogleAdProvider] MessageFromNative \"{}\"", json);
    Engine::JsonParseResult parsed = Engine::TryParseJson(json, 32);
    // Valid JSON such as an array or a number is dropped too, since the fields are looked up by
    // name. The parser may have no error to report then, hence the optional colon below.
    if (!parsed.Value || !parsed.Value->is_object()) {
        Logger::LogError("[SVDSDK][Ads][GoogleAdProvider] Message dropped: not a JSON object{}{}", parsed.Error.empty() ? "" : ": ", parsed.Error);
        return;
    }
    const auto action = parsed.Value->find("action");
    if (action == parsed.Value->end() || !action->is_string()) {
        Logger::LogError("[SVDSDK][Ads][GoogleAdProvider] Message dropped: no \"action\"");
        return;
    }
    Handle(action->get<std::string>(), *parsed.Value);
}

// Also the entry point of the debug methods. An action that matches no branch is ignored without a
// log line.
void GoogleAdProvider::Handle(const std::string& action, const Engine::Json& message) {
    if (action == "OnInterstitialLoadedEvent") {
        Guarded([&] {
            // The conversion runs before the event is raised, so a malformed message neither
            // reaches the listeners nor counts as a fill.
            InterstitialAdLoaded.Invoke(ConvertAdInfo(message));
            AdjustAfterLoad(false, true);
        });
    } else if (action == "OnInterstitialLoadFailedEvent") {
        Guarded([&] {
            InterstitialAdFailedToLoad.Invoke(ConvertErrorInfo(message));
            AdjustAfterLoad(false, false);
        });
    } else if (action == "OnInterstitialAdFailedToDisplayEvent") {
        Guarded([&] {
            InterstitialAdFailedToDisplay.Invoke(ConvertErrorInfo(message));
            CallOnce(interstitialCallback);
        });
    } else if (action == "OnInterstitialAdHiddenEvent") {
        Guarded([&] {
            InterstitialAdHidden.Invoke(ConvertAdInfo(message));
            CallOnce(interstitialCallback);
        });
    } else if (action == "OnInterstitialAdRevenuePaidEvent") {
        // The shown event comes from the revenue message; no action here reports the display
        // alone. Without listeners the conversion is skipped, and with it any error about missing
        // fields.
        Guarded([&] { if (InterstitialAdShown.ListenerCount() > 0) InterstitialAdShown.Invoke(ConvertAdInfo(message)); });
    } else if (action == "OnInterstitialAdClickedEvent") {
        Guarded([&] { if (InterstitialAdClicked.ListenerCount() > 0) InterstitialAdClicked.Invoke(ConvertAdInfo(message)); });
    } else if (action == "OnRewardedAdLoadedEvent") {
        Guarded([&] {
            RewardedAdLoaded.Invoke(ConvertAdInfo(message));
            AdjustAfterLoad(true, true);
        });
    } else if (action == "OnRewardedAdLoadFailedEvent") {
        Guarded([&] {
            RewardedAdFailedToLoad.Invoke(ConvertErrorInfo(message));
            AdjustAfterLoad(true, false);
        });
    } else if (action == "OnRewardedAdDisplayFailedEvent") {
        Guarded([&] {
            RewardedAdFailedToDisplay.Invoke(ConvertErrorInfo(message));
            CallOnce(rewardedVideoCallback, false);
        });
    } else if (action == "OnRewardedAdHiddenEvent") {
        Guarded([&] {
            RewardedAdHidden.Invoke(ConvertAdInfo(message));
            // Passes on the flag as it stands now, so a reward message counts only if it arrived
            // before this one.
            CallOnce(rewardedVideoCallback, rewardedVideoResult);
        });
    } else if (action == "OnRewardedAdRevenuePaidEvent") {
        Guarded([&] { if (RewardedAdShown.ListenerCount() > 0) RewardedAdShown.Invoke(ConvertAdInfo(message)); });
    } else if (action == "OnRewardedAdClickedEvent") {
        Guarded([&] { if (RewardedAdClicked.ListenerCount() > 0) RewardedAdClicked.Invoke(ConvertAdInfo(message)); });
    } else if (action == "OnRewardedAdReceivedRewardEvent") {
        // Needs no guard, as it reads nothing from the message and calls no listener. The
        // completion waits for the hidden message.
        rewardedVideoResult = true;
    }
}

// Carries both fields that ConvertAdInfo requires. It serves the failure actions as well, where
// only "adunit_id" is read and the error text stays empty.
Engine::Json GoogleAdProvider::FakePayloadForAdUnit(const std::string& adUnitId) {
    Engine::Json payload = Engine::Json::object();
    payload["adunit_id"] = adUnitId;
    payload["network_name"] = "Google AdMob";
    payload["revenue"] = 1.0;
    payload["creative_id"] = "postbid_creative";
    return payload;
}

// Enters at Handle, past the size check and the parser, but moves the floor state just as a bridge
// message does.
void GoogleAdProvider::DebugLoadInterstitial(const std::string& adUnitId) { Handle("OnInterstitialLoadedEvent", FakePayloadForAdUnit(adUnitId)); }
void GoogleAdProvider::DebugFailToLoadInterstitial(const std::string& adUnitId) {
    Handle("OnInterstitialLoadFailedEvent", FakePayloadForAdUnit(adUnitId));
}
void GoogleAdProvider::DebugLoadRewardedVideo(const std::string& adUnitId) { Handle("OnRewardedAdLoadedEvent", FakePayloadForAdUnit(adUnitId)); }
// Counts as a real no-fill: RewardedWaterfallLine goes up by one, so the next rewarded request may
// ask for a lower floor.
void GoogleAdProvider::DebugFailToLoadRewardedVideo(const std::string& adUnitId) {
    Handle("OnRewardedAdLoadFailedEvent", FakePayloadForAdUnit(adUnitId));
}

} // namespace SolVendar::Ads
