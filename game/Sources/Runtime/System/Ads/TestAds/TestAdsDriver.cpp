/*
 * Plays the part of an ad network for the dummy provider by answering its load requests after a
 * delay. Update polls the units each frame and notes in m_seenLoading when a unit was first seen
 * loading. Once the delay has passed it reports a load or a failure, depending on Fill.
 */
#include "game/Sources/Runtime/System/Ads/TestAds/TestAdsDriver.h"

#include <set>
#include <string>

#include "engine/App/FrameTime.h"
#include "engine/Scenes/GameObject.h"
#include "packages/ads/Providers/Dummy/DummyAdProvider.h"
#include "packages/platform/Logging/Logger.h"

namespace Client::Runtime {

TestAdsDriver& TestAdsDriver::Start(bool fill) {
    Engine::GameObject& object = Engine::GameObject::Create(ObjectName);
    Engine::GameObject::DontDestroyOnLoad(object);
    auto& driver = object.AddComponent<TestAdsDriver>();
    driver.Fill = fill;
    SolVendar::Logger::Log("[SVDSDK][Ads] Test ads: {}", fill ? "fill" : "no-fill");
    return driver;
}

void TestAdsDriver::Update() {
    SolVendar::Ads::DummyAdProvider* provider = SolVendar::Ads::DummyAdProvider::Instance();
    if (!provider) {
        // Times noted for a provider that is gone must not count for the units of the next one.
        m_seenLoading.clear();
        return;
    }
    const double now = Engine::FrameTime::Current().RealtimeAsDouble();
    std::set<const SolVendar::Ads::IAdUnit*> loading;
    // Copies: an answer makes the slot fetch (and rebuild) its units.
    const auto interstitials = provider->Interstitials;
    const auto rewarded = provider->RewardedVideos;
    const auto answer = [&](const std::shared_ptr<SolVendar::Ads::IAdUnit>& unit, bool interstitial) {
        if (!unit || !unit->IsLoading()) return;
        loading.insert(unit.get());
        // A unit first seen at 5.0 s is stored and left alone; at 5.5 s it still waits, and the
        // first frame at or after 6.0 s answers it.
        const auto [seen, first] = m_seenLoading.try_emplace(unit.get(), now);
        if (first || now - seen->second < AnswerAfterSeconds) return;
        // Erased before the answer, so a unit that starts loading again waits the full delay anew.
        m_seenLoading.erase(seen);
        loading.erase(unit.get());
        const std::string id = unit->AdUnitId();
        const SolVendar::Ads::AdInfo ad{id, "dummy", "test_creative", Revenue};
        if (interstitial) {
            if (Fill) provider->DebugLoadInterstitial(id, ad);
            else provider->DebugFailToLoadInterstitial(id);
        } else {
            if (Fill) provider->DebugLoadRewardedVideo(id, ad);
            else provider->DebugFailToLoadRewardedVideo(id);
        }
    };
    for (const auto& unit : interstitials) answer(unit, true);
    for (const auto& unit : rewarded) answer(unit, false);
    // Forgets units that were not loading in this frame. The stored pointers serve only as keys
    // and are never dereferenced.
    std::erase_if(m_seenLoading, [&loading](const auto& entry) { return !loading.contains(entry.first); });
}

} // namespace Client::Runtime
