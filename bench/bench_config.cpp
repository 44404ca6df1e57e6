// The remote feature configurations.
//   Startup/WarmCache   the start-up download of every row of the table when each row's
//                       stored URL matches and its file is cached (no network), through
//                       registration and the ready flag
//   Provider/Held       a held provider's Configuration, the registry check included

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Io/AtomicFile.h"
#include "engine/Json/Json.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "engine/Storage/Resources.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "game/Sources/Runtime/Activities/GameServer/DownloadGameServerConfigurationsCommand.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "packages/platform/Downloader/FileDownloader.h"

using namespace Client::Runtime;

namespace {

struct WarmStart {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hex-bench-config-" + std::to_string(::getpid()));
    std::shared_ptr<Engine::MemorySettingsStore> settings = std::make_shared<Engine::MemorySettingsStore>();
    Engine::ScopedMainThreadDispatcher dispatcher;
    Engine::ScopedResourceCatalogue resources;
    Engine::Runtime runtime{Engine::RuntimeOptions{true, folder, {}, settings}};
    std::shared_ptr<SolVendar::FileDownloader> downloader;
    std::shared_ptr<const SolVendar::GameServer::InitCallResponse> response;

    WarmStart() {
        Engine::Log::SetLevel(Engine::LogLevel::Error);
        SolVendar::FileDownloaderOptions options;
        options.persistentDataPath = folder;
        downloader = std::make_shared<SolVendar::FileDownloader>(options);
        std::filesystem::create_directories(downloader->DownloadPath());
        Engine::Json configs = Engine::Json::object();
        for (const ConfigurationRow& row : GameServerConfigurationTable()) {
            const std::string key(row.Key);
            const std::string url = "http://127.0.0.1:9/configs/" + key + ".json";
            configs[key] = {{"url", url}};
            const std::string path = downloader->LocalFilenameForUrl(url);
            Engine::AtomicFile::Write(path, key == "game_configuration" ? R"({"ScorePerChip": 7})" : "{}");
            settings->SetString(key + "_url", url);
            settings->SetString(key + "_path", path);
        }
        response = std::make_shared<const SolVendar::GameServer::InitCallResponse>(
            Engine::Json{{"token", "t"}, {"configs", configs}}.get<SolVendar::GameServer::InitCallResponse>());
    }
    ~WarmStart() {
        downloader->Close();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
};

void StartupWarmCache(benchmark::State& state) {
    WarmStart world;
    for (auto _ : state) {
        DownloadGameServerConfigurationsDependencies dependencies;
        dependencies.initCall = std::make_shared<FixedInitCallResponseCommand>(world.response);
        dependencies.downloader = world.downloader;
        dependencies.settings = world.settings.get();
        DownloadGameServerConfigurationsCommand command(std::move(dependencies));
        Engine::Task<void> run = command.ExecuteAsync();
        while (!run.IsCompleted()) Engine::MainThreadDispatcher::Current().Drain();
        if (!command.Dependencies().ready->Value() || !command.Dependencies().downloaded->Find("GameConfiguration")) {
            state.SkipWithError("the warm start did not register its records");
            break;
        }
    }
}
BENCHMARK(StartupWarmCache)->Name("Startup/WarmCache")->Unit(benchmark::kMillisecond);

void ProviderHeld(benchmark::State& state) {
    auto registry = std::make_shared<DownloadedConfigurations>();
    for (const ConfigurationRow& row : GameServerConfigurationTable()) registry->Register(row.TypeName, nullptr);
    registry->Register(std::make_shared<const GameConfiguration>());
    GameConfigurationProvider provider(registry);
    provider.Configuration();
    for (auto _ : state) benchmark::DoNotOptimize(provider.Configuration());
}
BENCHMARK(ProviderHeld)->Name("Provider/Held");

} // namespace

BENCHMARK_MAIN();
