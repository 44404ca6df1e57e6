/*
 * Keeps no counter in memory: each call asks m_settings for the store and reads or writes there.
 */
#include "packages/ads/Analytics/AdStats.h"

#include "engine/Crypto/Crypto.h"

namespace SolVendar::Ads {

void AdStats::RequestSlotId::Generate() { id = Engine::Crypto::NewGuid(); }

void AdStats::Init(const std::string& appVersion, const std::string& prevAppVersion) {
    Engine::ISettingsStore& settings = m_settings();
    const int start = appVersion != prevAppVersion ? 1000 : 0;
    // Only absent keys are filled, so a later run, or one after a setter has stored a count,
    // leaves existing values alone.
    for (const char* key : {InterstitialImpressionLifetimeCountKey, RewardedImpressionLifetimeCountKey})
        if (!settings.HasKey(key)) settings.SetInt(key, start);
}

int AdStats::NextFunnelId() {
    Engine::ISettingsStore& settings = m_settings();
    const int id = settings.GetInt(FunnelIdCounterKey, 0) + 1;
    // Stored before it is handed out, so a stored 7 gives 8 now and 9 on the next call.
    settings.SetInt(FunnelIdCounterKey, id);
    return id;
}

int AdStats::InterstitialImpressionLifetimeCount() const { return m_settings().GetInt(InterstitialImpressionLifetimeCountKey, 0); }
void AdStats::SetInterstitialImpressionLifetimeCount(int count) { m_settings().SetInt(InterstitialImpressionLifetimeCountKey, count); }
int AdStats::RewardedImpressionLifetimeCount() const { return m_settings().GetInt(RewardedImpressionLifetimeCountKey, 0); }
void AdStats::SetRewardedImpressionLifetimeCount(int count) { m_settings().SetInt(RewardedImpressionLifetimeCountKey, count); }

} // namespace SolVendar::Ads
