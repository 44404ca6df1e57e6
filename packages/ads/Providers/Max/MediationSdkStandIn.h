#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "packages/ads/Providers/Max/IMediationSdk.h"

namespace SolVendar::Ads {

// The mediation SDK in-process: records every call with its arguments, in order (see
// `calls`), and answers from per-ad-unit scripts on the engine's main thread.
// Unscripted it initialises at once, fills a load after 1 s and plays a show through at once
// (revenue paid, reward for a rewarded ad, hidden). Draws nothing.
class MediationSdkStandIn final : public IMediationSdk {
public:
    struct Fill {
        std::string network = "standin";
        std::string creativeId = "creative";
        double revenue = 0.001;
    };
    struct LoadScript {
        enum class Kind { Fill, NoFill, NoAnswer } kind = Kind::Fill;
        Fill fill;
        int errorCode = 204;
        std::chrono::milliseconds after{1000};
    };
    struct ShowScript {
        bool revenuePaid = true;
        int clicks = 0;
        bool reward = true;
        bool hidden = true;
        std::optional<int> displayFailureCode; // fails instead of playing
    };

    MediationSdkStandIn();
    ~MediationSdkStandIn() override;

    // nullopt: never initialises; zero: at once in Initialize.
    std::optional<std::chrono::milliseconds> initDelay = std::chrono::milliseconds(0);
    std::map<std::string, LoadScript> loads;
    std::map<std::string, ShowScript> shows;
    // Scripted is-ready answers; others answer whether a fill arrived and was not shown.
    std::map<std::string, bool> ready;
    bool tablet = false;
    std::vector<std::string> calls;

    void SetSdkKey(const std::string& key) override;
    void SetUserId(const std::string& userId) override;
    void SetVerboseLogging(bool enabled) override;
    void SetMuted(bool muted) override;
    void Initialize() override;
    void SetHasUserConsent(bool consent) override;
    void ShowMediationDebugger() override;
    void SetExtraParameter(const std::string& key, const std::string& value) override;
    void SetInterstitialExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) override;
    void SetInterstitialLocalExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) override;
    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) override;
    void ShowInterstitial(const std::string& adUnitId) override;
    void SetRewardedAdExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) override;
    void SetRewardedAdLocalExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) override;
    void ShowRewardedAd(const std::string& adUnitId) override;
    void CreateBanner(const std::string& adUnitId, MediationBannerPosition position) override;
    void DestroyBanner(const std::string& adUnitId) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) override;
    void SetBannerLocalExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) override;
    bool IsTablet() override;

private:
    void Load(const std::string& adUnitId, bool rewarded);
    void Show(const std::string& adUnitId, bool rewarded);
    void Later(std::chrono::milliseconds after, std::function<void()> work);
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::set<std::string> m_filled;
    std::map<std::string, MediationSdkAdInfo> m_infos;
};

} // namespace SolVendar::Ads
