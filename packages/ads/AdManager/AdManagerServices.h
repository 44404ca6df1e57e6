#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Core/Event.h"

namespace SolVendar {
class SDKStats;
class IAppLifecycleHelper;
namespace RemoteConfig {
class RemoteConfig;
}
namespace Analytics {
class Analytics;
}
} // namespace SolVendar

namespace SolVendar::Ads {

struct AdMemoryInfo {
    std::int64_t AvailableMemoryMb = 0;
    bool IsLowMemory = false;
};

// (provider, network, ad unit, format, revenue) of one impression.
using AdRevenueSink = std::function<void(const std::string&, const std::string&, const std::string&, const std::string&, double)>;

// What the ad manager reaches outside its package. Each function is called at every use; an
// empty one is harmless: no remote configuration gives the defaults, no statistics a later
// start of an unchanged version with no session time, no pause total 0, no memory reader
// 0 MB and not low, no analytics the shared facade, the sinks do nothing, no consent holder
// passes no consent, no refresh event is never raised and no audio restart restarts nothing.
// Init needs the lifecycle helper (its pause event and timed waits).
struct AdManagerServices {
    std::function<RemoteConfig::RemoteConfig*()> remoteConfig;
    std::function<SDKStats*()> stats;
    // Seconds of all sessions of the installation (with background time or not); none: the
    // statistics' own measure.
    std::function<float(bool)> lifetimeSessionLength;
    std::function<float()> totalPauseTime;
    std::function<AdMemoryInfo()> memoryInfo;
    std::function<Analytics::Analytics&()> analytics;
    std::function<void(const std::string&, const std::string&)> setCrashMetadata;
    AdRevenueSink attributionRevenue;
    AdRevenueSink analyticsRevenue;
    std::function<IAppLifecycleHelper*()> lifecycle;
    // The data-regulation holder: the stored GDPR consent (none when nothing is stored) and
    // the event raised with each new consent.
    std::function<std::optional<bool>()> storedGDPRConsent;
    std::function<Engine::Event<bool>*()> gdprConsentChanged;
    // Raised after the advertising id was fetched again.
    std::function<Engine::Event<>*()> advertisingIdRefreshed;
    // Stops and starts the engine's audio output (after every full-screen ad).
    std::function<void()> restartAudioOutput;
};

} // namespace SolVendar::Ads
