#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Time/TimeSpan.h"
#include "packages/ads/AdManager/AdManager.h"
#include "packages/ads/Providers/Dummy/DummyAdProvider.h"
#include "packages/ads/Providers/Google/GoogleAdProvider.h"
#include "packages/ads/Providers/Google/PostBidBridgeStandIn.h"
#include "tests/packages/ads/AdsTest.h"

namespace SolVendar::Ads::Testing {

// The manager with the post-bid bridge the test scripts.
class BridgedAdManager final : public AdManager {
public:
    BridgedAdManager(AdManagerServices services, std::shared_ptr<PostBidBridgeStandIn> bridge)
        : AdManager(std::move(services)), m_bridge(std::move(bridge)) {}
    std::shared_ptr<GoogleAdProvider> CreatePostbidAdProvider() override {
        auto provider = std::make_shared<GoogleAdProvider>(m_bridge);
        provider->InterstitialCpmFloor = -1.0f;
        provider->RewardedVideoCpmFloor = -1.0f;
        return provider;
    }

private:
    std::shared_ptr<PostBidBridgeStandIn> m_bridge;
};

// AdsTest with the services Init needs (the lifecycle helper, a consent holder, the
// advertising-id event, a counted audio restart) and the test provider ("dummy") as mediation.
struct AdManagerTest : AdsTest {
    std::shared_ptr<PostBidBridgeStandIn> bridge = std::make_shared<PostBidBridgeStandIn>();
    std::optional<bool> storedConsent;
    Engine::Event<bool> consentChanged;
    Engine::Event<> advertisingIdRefreshed;
    int audioRestarts = 0;

    AdManagerServices FullServices() {
        AdManagerServices services = Services();
        services.lifecycle = [this]() -> IAppLifecycleHelper* { return &lifecycle; };
        services.storedGDPRConsent = [this] { return storedConsent; };
        services.gdprConsentChanged = [this] { return &consentChanged; };
        services.advertisingIdRefreshed = [this] { return &advertisingIdRefreshed; };
        services.restartAudioOutput = [this] { ++audioRestarts; };
        return services;
    }

    // The overrides' keys beside "ads_mediation" "dummy" (the text is an object's inside).
    static std::string WithDummy(std::string_view keys) {
        std::string json = R"({"ads_mediation": "dummy")";
        if (!keys.empty()) json.append(", ").append(keys);
        return json + "}";
    }

    // Makes the manager over the overrides and calls Init; nothing is stepped.
    AdManager& Begin(std::string_view keys = "") {
        remote.SetLocalOverrides(WithDummy(keys));
        ads = std::make_shared<BridgedAdManager>(FullServices(), bridge);
        ads->Init();
        return *ads;
    }
    // A later start of the installation (no wait for the remote configuration), initialised.
    AdManager& Start(std::string_view keys = "") {
        stats.Init();
        Begin(keys);
        StepSeconds(0.1);
        EXPECT_TRUE(ads->Initialized());
        return *ads;
    }
    void StepSeconds(double seconds, std::chrono::milliseconds delta = std::chrono::milliseconds(10)) {
        driver.StepFor(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds)), delta);
    }
    DummyAdProvider& Dummy() { return static_cast<DummyAdProvider&>(*ads->MediationProvider()); }
    GoogleAdProvider& Postbid() { return *ads->PostbidProvider(); }

    // The interstitial (or rewarded) unit of that id loads with the revenue.
    void LoadInterstitial(const std::string& id, double revenue = 0.001) {
        Dummy().DebugLoadInterstitial(id, AdInfo{id, "dummy", "creative-" + id, revenue});
    }
    void LoadRewarded(const std::string& id, double revenue = 0.001) {
        Dummy().DebugLoadRewardedVideo(id, AdInfo{id, "dummy", "creative-" + id, revenue});
    }
    // The names of the events sent since the index.
    std::vector<std::string> NamesFrom(std::size_t from) const {
        std::vector<std::string> names;
        for (std::size_t i = from; i < events.size(); ++i) names.push_back(events[i].name);
        return names;
    }
    std::size_t Count(std::string_view name) const {
        std::size_t n = 0;
        for (const auto& e : events) n += e.name == name;
        return n;
    }
};

} // namespace SolVendar::Ads::Testing
