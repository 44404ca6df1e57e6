#pragma once

#include <memory>
#include <optional>

#include "engine/Scenes/AsyncOperation.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"

namespace Engine {
class Runtime;
}
namespace SolVendar::LiveOpsSdk {
class LiveOps;
}

// What the application does before its first scene: the application context and the scene
// table, then "System_Bootstrap".
namespace Client::Runtime::ApplicationStartup {

struct Options {
    std::shared_ptr<SolVendar::LiveOpsSdk::LiveOps> liveOps; // null: the installer binds a new LiveOpsClient
    std::optional<Analytics::AnalyticsOutlets> analytics;     // none: the platform analytics
};

// Installs the application context, in this order, and resolves its non-lazy bindings once
// all are bound: the shared states; analytics; the game server (configuration download and
// DownloadedConfigurations); the cached init-call response; reachability; live operations
// (with LiveOpsReadyState); the local notifications (NotificationsInstaller); the coins
// counters (SoftCurrencyInstaller); the daily-challenge states (DailyChallengeInstaller); then the profile, the level content and
// configuration providers, the leaderboard save and configuration, and the version checker
// with the stand-in feature services. The scene "ProjectContext", kept for the run, holds the
// asset-scene queues (ScenesInstaller) and the debug switch (EnableDebugMenuState).
void InstallApplicationContext(Engine::Runtime& runtime, Options options = {});

// Registers every scene of the game (BootstrapScenes::AddBuilders) into the runtime's
// catalogues.
void RegisterScenes(Engine::Runtime& runtime);

// First removes the temporary files of earlier, stopped processes from the persistent-data
// folder and the folders below it (AtomicFile::RemoveStaleTemporariesUnder); then both of the
// above, then "System_Bootstrap" added; its load operation (null when refused).
std::shared_ptr<Engine::AsyncOperation> Start(Engine::Runtime& runtime, Options options = {});

} // namespace Client::Runtime::ApplicationStartup
