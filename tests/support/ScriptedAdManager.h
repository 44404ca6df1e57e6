#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Tasks/Delay.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "packages/ads/AdManager/AdManager.h"
#include "packages/platform/SDK/SDK.h"

namespace Engine::Testing {

// The ad manager as game tests script it: each show request is answered from the script of
// its placement (or DefaultScript): refused (WasShown false, the task already false), or shown
// and completed with `completed` after `after` on the engine's clock. Readiness is what the
// test sets; every show and banner call is recorded in Calls. Nothing loads or initialises.
class ScriptedAdManager : public SolVendar::Ads::AdManager {
public:
    using AdShowResult = SolVendar::Ads::AdShowResult;
    using CustomAnalyticParams = SolVendar::Ads::CustomAnalyticParams;

    struct Script {
        bool refuse = false;
        bool completed = true;
        std::chrono::milliseconds after{0};
    };
    struct Call {
        std::string kind; // "interstitial", "rewarded", "show_banner", "hide_banner"
        std::string placement;
        CustomAnalyticParams custom;
    };

    Script DefaultScript;
    std::map<std::string, Script> Scripts;
    bool InterstitialReady = true;
    bool RewardedVideoReady = true;
    std::vector<Call> Calls;

    AdShowResult ShowInterstitial(const std::string& placement, const CustomAnalyticParams& custom = std::nullopt) override {
        return Show("interstitial", placement, custom);
    }
    AdShowResult ShowRewardedVideo(const std::string& placement, const CustomAnalyticParams& custom = std::nullopt) override {
        return Show("rewarded", placement, custom);
    }
    void ShowBanner() override {
        Calls.push_back(Call{"show_banner", {}, std::nullopt});
        m_bannerShown = true;
    }
    void HideBanner() override {
        Calls.push_back(Call{"hide_banner", {}, std::nullopt});
        m_bannerShown = false;
    }
    bool HasCachedInterstitial() const override { return InterstitialReady; }
    bool HasCachedRewardedVideo() const override { return RewardedVideoReady; }
    bool BannerShown() const noexcept { return m_bannerShown; }

    // A fresh scripted manager installed as SDK::Ads().
    static std::shared_ptr<ScriptedAdManager> Install() {
        auto ads = std::make_shared<ScriptedAdManager>();
        SolVendar::SDK::SetAds(ads);
        return ads;
    }

private:
    static Engine::Task<bool> CompleteAfter(std::chrono::milliseconds after, bool completed) {
        co_await Engine::Delay(after);
        co_return completed;
    }
    AdShowResult Show(std::string kind, const std::string& placement, const CustomAnalyticParams& custom) {
        Calls.push_back(Call{std::move(kind), placement, custom});
        const auto scripted = Scripts.find(placement);
        const Script& script = scripted != Scripts.end() ? scripted->second : DefaultScript;
        AdShowResult result;
        if (script.refuse) {
            Engine::TaskCompletionSource<bool> refused;
            refused.SetResult(false);
            result.Task = refused.Task();
            return result;
        }
        result.WasShown = true;
        result.Info = SolVendar::Ads::AdInfo{"scripted-unit", "scripted", placement, 0.0};
        result.Task = CompleteAfter(script.after, script.completed);
        return result;
    }

    bool m_bannerShown = false;
};

} // namespace Engine::Testing
