#pragma once

#include <functional>
#include <string>

#include "engine/Storage/ISettingsStore.h"

namespace SolVendar::Ads {

// The installation's ad counters, read and written through the settings store at every use.
class AdStats final {
public:
    static constexpr const char* InterstitialImpressionLifetimeCountKey = "SVD_AdManager_InterstitialImpressionLifetimeCount";
    static constexpr const char* RewardedImpressionLifetimeCountKey = "SVD_AdManager_RewardedImpressionLifetimeCount";
    static constexpr const char* FunnelIdCounterKey = "SVD_AdManager_FunnelIdCounter";

    // Ties every request made to fill one slot together; the next fill gets a new id.
    class RequestSlotId final {
    public:
        // A new random GUID, lower case, 8-4-4-4-12.
        void Generate();
        const std::string& Get() const noexcept { return id; }

    private:
        std::string id;
    };

    explicit AdStats(std::function<Engine::ISettingsStore&()> settings) : m_settings(std::move(settings)) {}

    // Each lifetime key not stored yet gets 1000 when the application was updated from a
    // version without these counters (appVersion != prevAppVersion), else 0.
    void Init(const std::string& appVersion, const std::string& prevAppVersion);
    // The stored funnel counter plus one, stored; the first id of an installation is 1.
    int NextFunnelId();

    int InterstitialImpressionLifetimeCount() const;
    void SetInterstitialImpressionLifetimeCount(int count);
    int RewardedImpressionLifetimeCount() const;
    void SetRewardedImpressionLifetimeCount(int count);
    int ImpressionLifetimeCount() const { return InterstitialImpressionLifetimeCount() + RewardedImpressionLifetimeCount(); }

private:
    std::function<Engine::ISettingsStore&()> m_settings;
};

} // namespace SolVendar::Ads
