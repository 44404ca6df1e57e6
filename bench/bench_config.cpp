// The remote feature configurations.
//   Startup/WarmCache   the start-up download of every row of the table when each row's
//                       stored URL matches and its file is cached (no network), through
//                       registration and the ready flag
//   Provider/Held       a held provider's Configuration, the registry check included
//   LiveOps/ProcessEvents  an events answer of two streak events and one race event of three
//                       activities each into the real streak and race providers, without
//                       snapshot files (runs on the main thread during the start-up: 1 ms at most)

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
#include "game/Sources/Runtime/System/LiveOps/LiveOpsEventsService.h"
#include "packages/liveops/Json/JSON.h"
#include "packages/platform/Downloader/FileDownloader.h"

using namespace Client::Runtime;

namespace {

// Builds on disk and in the settings what an earlier successful download would have left, and the
// server answer that agrees with it. Member order matters: the runtime's initializer uses the
// folder and the settings, so both have to be declared before it.
struct WarmStart {
    // The process id keeps two runs at the same time from sharing, and deleting, one folder.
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
        // Has to come before the loop, which writes the cache files into this folder.
        std::filesystem::create_directories(downloader->DownloadPath());
        Engine::Json configs = Engine::Json::object();
        for (const ConfigurationRow& row : GameServerConfigurationTable()) {
            const std::string key(row.Key);
            // The address is never meant to be fetched. It only has to be the same text in the
            // answer and in the settings, because that match is what lets the cached file be used.
            const std::string url = "http://127.0.0.1:9/configs/" + key + ".json";
            configs[key] = {{"url", url}};
            // Asks the downloader for the name instead of composing one, so the file lies where
            // the downloader itself would put it.
            const std::string path = downloader->LocalFilenameForUrl(url);
            // Each row's built-in copy, so that every record passes its check; the game
            // configuration differs from it in one value.
            std::string text = Engine::Resources::LoadText(row.Resource).value_or("{}");
            if (key == "game_configuration") {
                Engine::Json game = Engine::Json::parse(text);
                game["ScorePerChip"] = 7;
                text = game.dump();
            }
            Engine::AtomicFile::Write(path, text);
            // Two entries per row, made from its key: game_configuration gives
            // game_configuration_url and game_configuration_path.
            settings->SetString(key + "_url", url);
            settings->SetString(key + "_path", path);
        }
        // Converted from JSON once and then shared as a constant, so no pass pays for building the
        // answer.
        response = std::make_shared<const SolVendar::GameServer::InitCallResponse>(
            Engine::Json{{"token", "t"}, {"configs", configs}}.get<SolVendar::GameServer::InitCallResponse>());
    }
    // Closes the downloader before deleting the folder it works in. The error code overload
    // reports a failed removal through its argument, so the destructor does not throw for it.
    ~WarmStart() {
        downloader->Close();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
};

// The prepared world is shared by all passes, while the dependencies and the command are new each
// time, so each pass goes through the whole start-up again.
void StartupWarmCache(benchmark::State& state) {
    WarmStart world;
    for (auto _ : state) {
        DownloadGameServerConfigurationsDependencies dependencies;
        dependencies.initCall = std::make_shared<FixedInitCallResponseCommand>(world.response);
        dependencies.downloader = world.downloader;
        // A raw pointer that owns nothing: the world has to outlive the command, which it does by
        // being declared outside the loop.
        dependencies.settings = world.settings.get();
        DownloadGameServerConfigurationsCommand command(std::move(dependencies));
        // The task needs this thread: the loop below runs the work queued for the main thread
        // until the task completes. Merely waiting here would leave that work undone and the task
        // unfinished.
        Engine::Task<void> run = command.ExecuteAsync();
        while (!run.IsCompleted()) Engine::MainThreadDispatcher::Current().Drain();
        // Reads through the command because the local dependencies were moved into it. Both
        // conditions are needed, since the flag alone does not show that a record was registered.
        if (!command.Dependencies().ready->Value() || !command.Dependencies().downloaded->Find("GameConfiguration")) {
            // Marking the run as failed does not leave the loop, so the break has to follow.
            state.SkipWithError("the warm start did not register its records");
            break;
        }
    }
}
BENCHMARK(StartupWarmCache)->Name("Startup/WarmCache")->Unit(benchmark::kMillisecond);

// Measures repeated reads of a configuration that the provider already has, with the registry left
// unchanged during the loop.
void ProviderHeld(benchmark::State& state) {
    auto registry = std::make_shared<DownloadedConfigurations>();
    // Gives each type of the table an entry without a record; the game configuration alone then
    // gets a real object.
    for (const ConfigurationRow& row : GameServerConfigurationTable()) registry->Register(row.TypeName, nullptr);
    registry->Register(std::make_shared<const GameConfiguration>());
    GameConfigurationProvider provider(registry);
    // The first read is made outside the loop, so that any work done only once is not counted.
    provider.Configuration();
    for (auto _ : state) benchmark::DoNotOptimize(provider.Configuration());
}
BENCHMARK(ProviderHeld)->Name("Provider/Held");

// Builds one streak event with three activities. Apart from the event id, two events made here are
// identical, their activity references and objective ids included.
Engine::Json StreakEvent(int id) {
    Engine::Json activities = Engine::Json::array();
    for (int a = 0; a < 3; ++a) {
        // Three goals per activity. The coins are ten times the target, so 3, 5 and 8 give 30, 50
        // and 80, each with one hammer.
        Engine::Json goals = Engine::Json::array();
        for (int target : {3, 5, 8})
            goals.push_back({{"target", target}, {"rewards", {{{"item_type", "coins"}, {"quantity", 10 * target}}, {{"item_type", "hammer"}, {"quantity", 1}}}}});
        const Engine::Json settings = {{"id", "o"}, {"title", "Streak"}, {"duration", 86400}, {"timeBased", true}};
        // The activities follow each other day by day without a gap: the first ends at 1700086400,
        // which is exactly when the second starts.
        activities.push_back({{"config_ref", "streak-" + std::to_string(a)},
                              {"type", "objective"},
                              {"start_at", 1700000000 + a * 86400},
                              {"end_at", 1700086400 + a * 86400},
                              {"objective", {{"id", 500 + a}, {"objective_goals", goals}, {"objective_settings", {{"payload", settings}}}}}});
    }
    const Engine::Json parameters = {{"streaksBreakInterval", 600}, {"auto_show_number_exit_to_lobby", 2}, {"auto_show_number_game_start", 3}, {"version", 1}};
    return {{"event_id", id}, {"type_key", "streak_event_type"}, {"parameters", {{"payload", parameters}}}, {"activities", activities}};
}

// Builds one race event with three stages that differ only in their reference and in whether they
// repeat.
Engine::Json RaceEvent(int id) {
    Engine::Json activities = Engine::Json::array();
    for (int a = 0; a < 3; ++a) {
        // The start reward is JSON text inside a JSON string, not a nested object, so it takes a
        // parse of its own. stage_repeat is false only for the first stage, which leaves one stage
        // that is not repeated.
        const Engine::Json settings = {{"start_reward", R"({"coins":50})"}, {"stage_duration", 3600}, {"stage_repeat", a > 0},
                                       {"level_pop_up_active_cooldown", 60}, {"win_complete_levels", 10}, {"bots_number", 4},
                                       {"bots_speed_up", 1.5}, {"bots_speed_up_repeat_mult", 1.25}, {"bots_speed_up_repeat_add", 0.5},
                                       {"bots_check_period", 30}, {"bots_handicap_size", 2}, {"bots_handicap_part", 0.25},
                                       {"bot_type", "default"}};
        Engine::Json ranked = Engine::Json::array();
        // The division is between integers: ranks 1 to 5 get 100, 50, 33, 25 and 20 coins.
        for (int rank = 1; rank <= 5; ++rank)
            ranked.push_back({{"rank", rank}, {"rewards", {{{"item_type", "coins"}, {"quantity", 100 / rank}}}}});
        activities.push_back({{"config_ref", "stage-" + std::to_string(a)},
                              {"type", "race"},
                              {"start_at", 1700000000},
                              {"race", {{"ranked_rewards", ranked}, {"activity_settings", {{"payload", settings}}}}}});
    }
    const Engine::Json parameters = {{"duration", 604800}, {"cooldown", 3600}, {"version", 4}};
    return {{"event_id", id}, {"type_key", "race_stages"}, {"parameters", {{"payload", parameters}}}, {"activities", activities}};
}

// Feeds one parsed answer to the same service again and again. After the first pass the providers
// already hold these events, so most of the time measured is for replacing known data.
void LiveOpsProcessEvents(benchmark::State& state) {
    Engine::Log::SetLevel(Engine::LogLevel::Error);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hex-bench-liveops-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    auto profile = std::make_shared<PlayerProfile>("Player 1");
    auto ready = std::make_shared<LiveOpsReadyState>(true);
    auto streaks = std::make_shared<StreaksConfigurationProvider>(profile, ready, folder);
    auto race = std::make_shared<RaceConfigurationProvider>(profile, ready, [] { return 0; }, folder);
    LiveOpsEventsService service(streaks, race);
    // The inner braces hold three objects, not pairs of name and value, so the JSON library makes
    // an array of them.
    const Engine::Json answer = {{"events", {StreakEvent(1), StreakEvent(2), RaceEvent(3)}}};
    // Goes through text and the SDK's own deserializer, as a received answer would, but before the
    // loop: parsing is not part of the measured time.
    const auto events = std::make_shared<const SolVendar::LiveOpsSdk::EventsCurrentResponse>(
        SolVendar::LiveOpsSdk::JSON::Deserialize<SolVendar::LiveOpsSdk::EventsCurrentResponse>(answer.dump()));
    for (auto _ : state) {
        service.ProcessLiveOpsEvents(events);
        // Reading the race configuration is timed along with the processing.
        benchmark::DoNotOptimize(race->Configuration());
    }
    // Two streak events of three activities make 6. Checked after all passes, the exact number
    // also shows that repeated processing did not add the same streaks again.
    if (streaks->GetStreaksConfiguration()->Streaks.size() != 6 || !race->Configuration()->FtueStage)
        state.SkipWithError("the events were not read");
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}
BENCHMARK(LiveOpsProcessEvents)->Name("LiveOps/ProcessEvents")->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
