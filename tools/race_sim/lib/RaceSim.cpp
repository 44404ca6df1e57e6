#include "tools/race_sim/lib/RaceSim.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include <unistd.h>

#include "engine/Core/Log.h"
#include "engine/Json/Json.h"
#include "engine/Math/Random.h"
#include "engine/Storage/DataFolders.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"
#include "game/Sources/Runtime/Activities/Bots/Command/GenerateBotCommand.h"
#include "game/Sources/Runtime/Activities/Bots/Command/GenerateBotNameCommand.h"
#include "game/Sources/Runtime/Activities/Race/Command/RaceBotsCheckupCommand.h"
#include "game/Sources/Runtime/Activities/Race/Command/RaceBotsPromotionCommand.h"
#include "game/Sources/Runtime/Activities/Race/RaceService.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/CalculateBetaDistributionCommand.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/Configuration/RecordJson.h"

namespace RaceSim {

namespace {

using namespace Client::Runtime;
using Json = nlohmann::ordered_json;

template <typename T>
struct Fixed final : IConfigurationProvider<T> {
    explicit Fixed(T value) : value(std::make_shared<const T>(std::move(value))) {}
    std::shared_ptr<const T> value;
    std::shared_ptr<const T> Get() override { return value; }
};

// Keeps every event instead of sending it.
class Recorder final : public Analytics::SendGenericAnalyticsEventCommand {
public:
    Recorder() : SendGenericAnalyticsEventCommand(Analytics::AnalyticsOutlets{}) {}
    void Execute(Analytics::AnalyticsEventData data) override { sent.push_back(data.ToJson()); }
    std::vector<Engine::Json> sent;
};

// A private data folder, removed at the end.
struct Folder {
    std::filesystem::path path;
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "race-sim-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("race_sim: no temporary folder");
        path = pattern;
    }
    ~Folder() {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
};

template <typename T>
bool LoadOne(T& record, std::string& error) {
    const auto file = Engine::DataFolders::DefaultResources() / (std::string(T::ResourceName) + ".json");
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto parsed = in ? T::Parse(text) : std::nullopt;
    if (!parsed) {
        error = "cannot read " + file.string();
        return false;
    }
    record = std::move(*parsed);
    return true;
}

// The avatars of the resources folder (the engine's resources need a running game).
std::shared_ptr<AvatarsCollection> BuiltInAvatars() {
    std::ifstream in(Engine::DataFolders::DefaultResources() / "AvatarsCollection.json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return AvatarsCollection::Parse(text);
}

} // namespace

bool LoadBuiltInBots(Options& options, std::string& error) {
    return LoadOne(options.names, error) && LoadOne(options.templates, error) && LoadOne(options.behaviour, error);
}

void Run(const Options& options, std::ostream& out) {
    const Engine::DateTime start(2024, 1, 1, 0, 0, 0, 0, Engine::DateTimeKind::Utc);
    auto clock = std::make_shared<Engine::FakeClock>(start);
    Engine::ScopedClock scopedClock(clock);
    Engine::ScopedRandomSource random(std::make_shared<Engine::MersenneRandomSource>(options.seed));
    const Folder folder;

    auto profile = std::make_shared<PlayerProfile>("Player");
    profile->SetCurrentLevel(10);
    auto provider = std::make_shared<RaceConfigurationProvider>(profile, std::make_shared<LiveOpsReadyState>(true), [] { return 0; }, folder.path);
    provider->SetRemoteConfiguration(std::make_shared<const RaceConfiguration>(options.race));
    auto behaviour = std::make_shared<Fixed<BotsBehaviorConfiguration>>(options.behaviour);
    auto recorder = std::make_shared<Recorder>();
    auto beta = std::make_shared<CalculateBetaDistributionCommand>(behaviour);
    std::weak_ptr<RaceService> weak;
    auto promotion = std::make_shared<RaceBotsPromotionCommand>(behaviour, profile, [&weak](int key) { weak.lock()->IncrementRacerPosition(key); });
    RaceService::Collaborators with;
    with.profile = profile;
    with.configuration = provider;
    with.names = std::make_shared<Fixed<BotNamesConfiguration>>(options.names);
    with.behaviour = behaviour;
    with.generateBot = std::make_shared<GenerateBotCommand>(
        std::make_shared<GenerateBotNameCommand>(std::make_shared<Fixed<BotNamesGenerationConfiguration>>(options.templates)), behaviour,
        BuiltInAvatars());
    with.beta = beta;
    with.promotion = promotion;
    with.checkup = std::make_shared<RaceBotsCheckupCommand>(profile, provider, beta, promotion);
    using namespace Analytics;
    with.analytics = {std::make_shared<SendObjectiveStartAnalyticsEventCommand>(recorder),
                      std::make_shared<SendObjectiveProgressAnalyticsEventCommand>(recorder),
                      std::make_shared<SendObjectiveCompleteAnalyticsEventCommand>(recorder),
                      std::make_shared<SendObjectiveEndAnalyticsEventCommand>(recorder),
                      std::make_shared<SendEventCompleteAnalyticsEventCommand>(recorder, profile),
                      std::make_shared<SendEventEndAnalyticsEventCommand>(recorder, profile),
                      std::make_shared<SendCurrencyTransactionAnalyticsEventCommand>(recorder, profile),
                      std::make_shared<SendBoosterUpdateAnalyticsEventCommand>(recorder, profile),
                      std::make_shared<SendInfiniteLivesUpdateAnalyticsEventCommand>(recorder, profile)};
    with.folder = folder.path;
    auto service = std::make_shared<RaceService>(std::move(with));
    weak = service;
    RaceData& race = *profile->RaceData;

    const auto report = [&](const char* operation, const std::string& before) {
        const std::string after = RecordJson::WriteRecord(race).dump();
        if (after == before && recorder->sent.empty()) return;
        Json line;
        line["time"] = clock->UtcNow().ToRoundTripString();
        line["operation"] = operation;
        Json positions = Json::object(), places = Json::object();
        if (race.CurrentRaceStage)
            for (const auto& [key, racer] : race.CurrentRaceStage->Racers) {
                positions[std::to_string(key)] = racer->CurrentRacePosition;
                places[std::to_string(key)] = racer->MyPlace;
            }
        line["positions"] = positions;
        line["places"] = places;
        line["analytics"] = Json::array();
        for (const auto& event : recorder->sent) line["analytics"].push_back(event);
        recorder->sent.clear();
        out << line.dump() << '\n';
    };
    const auto run = [&](const char* operation, auto&& action) {
        const std::string before = RecordJson::WriteRecord(race).dump();
        action();
        report(operation, before);
    };

    const Engine::DateTime end = start + Engine::TimeSpan::FromHours(options.hours);
    Engine::DateTime nextWin = options.winEverySeconds > 0 ? start + Engine::TimeSpan::FromSeconds(options.winEverySeconds) : Engine::DateTime::MaxValue();
    const auto eventEnd = [&] { return race.EventStartTime + Engine::TimeSpan::FromSeconds(options.race.Duration); };
    for (; clock->UtcNow() <= end; clock->Advance(Engine::TimeSpan::FromMinutes(1))) {
        const Engine::DateTime now = clock->UtcNow();
        if (race.EventStarted && !race.StageStarted && eventEnd() < now) run("FinishRaceEvent", [&] { service->FinishRaceEvent(); });
        if (!race.StageStarted && now >= race.NextRaceAvailableTime) run("StartRaceStage", [&] { service->StartRaceStage(); });
        // The player wins on the schedule whether or not a stage runs; a stage counts its wins.
        const bool won = now >= nextWin;
        if (won) {
            nextWin = nextWin + Engine::TimeSpan::FromSeconds(options.winEverySeconds);
            profile->SetCurrentLevel(profile->CurrentLevel() + 1);
        }
        if (race.StageStarted && !race.StageFinished) {
            run("UpdateBotRacers", [&] { service->UpdateBotRacers(); });
            if (won) run("UpdatePlayerRacer", [&] { service->UpdatePlayerRacer(); });
            const auto& stage = *race.CurrentRaceStage;
            if (!race.StageFinished && stage.StartTime + Engine::TimeSpan::FromSeconds(stage.StageDuration) < now)
                run("EndRaceByTimer", [&] { service->EndRaceByTimer(); });
        }
        if (race.StageStarted && race.StageFinished) {
            const auto& stage = *race.CurrentRaceStage;
            bool won = false;
            for (int key : stage.WinnersIds) won = won || (*stage.Racers.Find(key))->IsPlayer;
            if (won) run("CollectRewards", [&] { service->CollectRewards(stage.WinReward); });
            run("FinishStage", [&] { service->FinishStage(); });
        }
    }
}

} // namespace RaceSim
