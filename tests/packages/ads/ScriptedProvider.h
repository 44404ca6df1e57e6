/*
 * Lets unit tests play the part of an ad network by hand. Requests and shows only add a line to
 * the call list; the test then raises the inherited events or runs a stored completion to move a
 * unit on. Expiry checks are the exception, as they act at once from the set of ready ids and are
 * not recorded.
 */
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "packages/ads/Providers/AdProvider.h"

namespace SolVendar::Ads::Testing {

// A provider that records what it is asked and answers only when the test raises its lists.
// The ids in `ready` hold a loaded ad; an expiry check of any other loaded unit expires it.
class ScriptedProvider final : public AdProvider {
public:
    explicit ScriptedProvider(std::string name = "dummy") : m_name(std::move(name)) {}

    std::vector<std::string> calls;
    std::set<std::string> ready;
    // Both completions are empty until the first show of their kind, and a later show replaces the
    // earlier one. Calling an empty std::function throws.
    std::function<void()> showCompletion;
    std::function<void(bool)> rewardedCompletion;

    std::string Name() const override { return m_name; }
    void RequestInterstitial(const std::string& id, float floor, const IAdUnitSettings&) override {
        // std::to_string writes six decimals, so a floor of 0.5 is recorded as "0.500000".
        calls.push_back("RequestInterstitial " + id + " " + std::to_string(floor));
    }
    void ShowInterstitial(const std::string& id, std::function<void()> completion) override {
        calls.push_back("ShowInterstitial " + id);
        showCompletion = std::move(completion);
    }
    void CheckIfInterstitialExpired(const std::string& id, IAdUnit& unit) override { Expire(id, unit, InterstitialAdExpired); }
    void RequestRewardedVideo(const std::string& id, float floor, const IAdUnitSettings&) override {
        calls.push_back("RequestRewardedVideo " + id + " " + std::to_string(floor));
    }
    void ShowRewardedVideo(const std::string& id, std::function<void(bool)> completion) override {
        calls.push_back("ShowRewardedVideo " + id);
        rewardedCompletion = std::move(completion);
    }
    void CheckIfRewardedVideoExpired(const std::string& id, IAdUnit& unit) override { Expire(id, unit, RewardedAdExpired); }
    void ShowBanner(BannerPosition, float) override { calls.push_back("ShowBanner"); }
    void HideBanner() override { calls.push_back("HideBanner"); }
    void SetGDPRConsentStatus(bool consent) override { calls.push_back(std::string("SetGDPRConsentStatus ") + (consent ? "true" : "false")); }
    void ShowMediationDebugger() override { calls.push_back("ShowMediationDebugger"); }

private:
    // The flag is cleared before the event, so listeners already see the unit without its ad. The
    // event carries no id and reaches the listeners of other units too.
    void Expire(const std::string& id, IAdUnit& unit, Engine::Event<>& expired) {
        if (!unit.IsLoaded() || ready.contains(id)) return;
        unit.SetIsLoaded(false);
        expired.Invoke();
    }
    std::string m_name;
};

} // namespace SolVendar::Ads::Testing
