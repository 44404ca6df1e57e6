/*
 * Puts a real ad manager behind SDK::Ads() for the lifetime of one test object. Start prepares the
 * stats and remote overrides first, because the manager reads both through callbacks, then
 * publishes and initialises the manager before the driver starts.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Storage/ISettingsStore.h"
#include "game/Sources/Runtime/System/Ads/TestAds/TestAdsDriver.h"
#include "packages/ads/AdManager/AdManager.h"
#include "packages/platform/Lifecycle/AppLifecycleHelper.h"
#include "packages/platform/Lifecycle/SDKStats.h"
#include "packages/platform/RemoteConfig/RemoteConfig.h"
#include "packages/platform/SDK/SDK.h"

namespace Client::Runtime::Testing {

// The real ad manager over the test provider (a later start: it initialises at once) as
// SDK::Ads(), with the test-ads driver answering its requests. `keys` join the remote
// overrides (the placement rules).
struct TestAdsRun {
    SolVendar::RemoteConfig::RemoteConfig remote;
    SolVendar::SDKStats stats;
    // Null until Start has run.
    std::shared_ptr<SolVendar::Ads::AdManager> ads;
    Engine::Ref<SolVendar::AppLifecycleHelper> lifecycle;

    explicit TestAdsRun(Engine::ISettingsStore& settings) : stats(settings, "1.0.0") {}
    // Runs before the members are destroyed, so SDK::Ads() stops handing out a manager whose
    // callbacks point into this object.
    ~TestAdsRun() { SolVendar::SDK::SetAds(nullptr); }

    void Start(bool fill, const std::string& keys = "") {
        stats.Init();
        stats.Init();
        // `keys` must be bare JSON members without outer braces: "\"a\": 1" gives
        // {"ads_mediation": "dummy", "a": 1}.
        remote.SetLocalOverrides(R"({"ads_mediation": "dummy")" + (keys.empty() ? std::string() : ", " + keys) + "}");
        Engine::GameObject& object = Engine::GameObject::Create("TestAdsLifecycle");
        Engine::GameObject::DontDestroyOnLoad(object);
        lifecycle = &object.AddComponent<SolVendar::AppLifecycleHelper>();
        SolVendar::Ads::AdManagerServices services;
        // The callbacks capture `this`, so the object must stay in place while the manager lives.
        services.remoteConfig = [this] { return &remote; };
        services.stats = [this] { return &stats; };
        services.lifecycle = [this]() -> SolVendar::IAppLifecycleHelper* { return lifecycle.Get(); };
        ads = std::make_shared<SolVendar::Ads::AdManager>(services);
        SolVendar::SDK::SetAds(ads);
        ads->Init();
        TestAdsDriver::Start(fill);
    }
};

} // namespace Client::Runtime::Testing
