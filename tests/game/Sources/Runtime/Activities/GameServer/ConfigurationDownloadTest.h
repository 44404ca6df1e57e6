#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/App/FrameDriver.h"
#include "engine/App/Runtime.h"
#include "engine/Json/Json.h"
#include "engine/Net/WebClient.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "engine/Storage/Resources.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"
#include "game/Sources/Runtime/Activities/GameServer/DownloadGameServerConfigurationsCommand.h"
#include "packages/platform/Downloader/FileDownloader.h"
#include "tests/packages/platform/PlatformTest.h"
#include "tools/fakes/fileserver/ConfigurationHost.h"

namespace Client::Runtime::Testing {

using namespace std::chrono_literals;

// A runtime in virtual time (a fixed zone, UTC+02:00) over a temporary persistent-data
// folder, the configuration host on loopback, the real download cache with short transfer
// limits, an in-memory resource catalogue and log capture. Start runs one start-up
// download as the application would, with a fresh registry and download cache each time
// (the stored settings and the cache folder persist between starts).
// Not a test itself, so that a table of cases can make one per case.
struct ConfigurationDownloadWorld {
    ConfigurationDownloadWorld() {
        SolVendar::Logger::Reset();
        host.Start();
        NewDownloader();
    }
    virtual ~ConfigurationDownloadWorld() {
        downloader->Close();
        Frames(20);
        SolVendar::Logger::Reset();
    }
    ConfigurationDownloadWorld(const ConfigurationDownloadWorld&) = delete;
    ConfigurationDownloadWorld& operator=(const ConfigurationDownloadWorld&) = delete;

    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const auto& entry : log->Entries()) lines.push_back(entry.isException ? "<exception>" : entry.message);
        return lines;
    }

    void NewDownloader() {
        if (downloader) downloader->Close();
        SolVendar::FileDownloaderOptions options;
        options.limits.connectTimeout = 2s;
        // Long enough that a loaded machine (the sanitizer suites run eight at a time) stalls
        // no healthy download; the stall case waits it out.
        options.limits.lowSpeedTime = 5s;
        options.limits.lowSpeedBytesPerSecond = 1;
        downloader = std::make_shared<SolVendar::FileDownloader>(std::move(options));
        SolVendar::FileDownloader::SetInstance(downloader);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            web.Wait(2ms);
            driver.Step(1, 100ms);
        }
    }
    bool Until(const std::function<bool()>& done, std::chrono::seconds max = 15s) {
        const auto end = std::chrono::steady_clock::now() + max;
        while (!done() && std::chrono::steady_clock::now() < end) Frames(1);
        return done();
    }

    // The init-call response from the host's text for these keys and settings.
    std::shared_ptr<const SolVendar::GameServer::InitCallResponse> Response(
        const std::map<std::string, std::string>& keyToPath, std::string_view settingsJson = "{}") {
        return std::make_shared<const SolVendar::GameServer::InitCallResponse>(
            Engine::Json::parse(host.InitCallResponse(keyToPath, settingsJson)).get<SolVendar::GameServer::InitCallResponse>());
    }

    // One start-up download; the registry it filled.
    std::shared_ptr<DownloadedConfigurations> Start(std::shared_ptr<const SolVendar::GameServer::InitCallResponse> response,
                                                    std::optional<std::vector<ConfigurationRow>> rows = std::nullopt) {
        NewDownloader();
        DownloadGameServerConfigurationsDependencies dependencies;
        dependencies.initCall = std::make_shared<FixedInitCallResponseCommand>(std::move(response));
        dependencies.downloaded = std::make_shared<DownloadedConfigurations>();
        dependencies.genericLevel = genericLevel;
        dependencies.enableDebugMenu = [this] { debugMenuEnabled = true; };
        dependencies.levelsLoading = levelsLoading;
        dependencies.ready = ready = std::make_shared<DownloadConfigurationReadyState>();
        dependencies.rows = std::move(rows);
        dependencies.downloader = downloaderInUse;
        command = std::make_unique<DownloadGameServerConfigurationsCommand>(std::move(dependencies));
        auto registry = command->Dependencies().downloaded;
        command->Execute();
        EXPECT_TRUE(Until([&] { return ready->Value(); })) << "the ready flag was never set";
        return registry;
    }

    bool Logged(std::string_view text) {
        for (const std::string& line : Lines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    Engine::ScopedLogCapture log;
    SolVendar::Testing::TempFolder data;
    SolVendar::Testing::TempFolder resources;
    SolVendar::Testing::TempFolder served;
    std::shared_ptr<Engine::FakeClock> clock = std::make_shared<Engine::FakeClock>(
        Engine::DateTime(2026, 5, 14, 9, 0, 0, Engine::DateTimeKind::Utc), Engine::TimeSpan::FromHours(2));
    Engine::ScopedClock scopedClock{clock};
    Engine::ScopedMainThreadDispatcher dispatcher;
    Engine::ScopedResourceCatalogue catalogue;
    Fakes::ConfigurationHost host{served.path}; // outlives the runtime's web client
    std::shared_ptr<Engine::MemorySettingsStore> settings = std::make_shared<Engine::MemorySettingsStore>();
    Engine::Runtime runtime{Engine::RuntimeOptions{true, data.path, resources.path, settings}};
    Engine::FrameDriver driver{runtime, *clock};
    Engine::WebClient& web = runtime.Local<Engine::WebClient>();
    std::shared_ptr<SolVendar::FileDownloader> downloader;

    std::shared_ptr<GenericLevelConfigurationProvider> genericLevel = std::make_shared<GenericLevelConfigurationProvider>();
    std::shared_ptr<LevelsLoadingConfiguration> levelsLoading = std::make_shared<LevelsLoadingConfiguration>();
    bool debugMenuEnabled = false;
    std::shared_ptr<SolVendar::IFileDownloader> downloaderInUse; // null: the application's download cache
    std::shared_ptr<DownloadConfigurationReadyState> ready;
    std::unique_ptr<DownloadGameServerConfigurationsCommand> command;
};

} // namespace Client::Runtime::Testing
