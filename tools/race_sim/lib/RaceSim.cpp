/*
 * Plays one race event minute by minute on a fake clock and prints a line for an operation that
 * had an effect. Run builds the world, then on each pass closes the event, opens a stage, advances
 * the racers and settles a finished stage, in that order. These calls go through one wrapper that
 * compares the race record before and after. The built-in bot configurations must be in the
 * options beforehand, which LoadBuiltInBots does.
 */
#include "tools/race_sim/lib/RaceSim.h"

#include <memory>
#include <optional>


#include "engine/Core/Log.h"
#include "engine/Json/Json.h"
#include "engine/Math/Random.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/Configuration/RecordJson.h"
#include "tools/race_sim/lib/RaceWorld.h"

namespace RaceSim {

namespace {

using namespace Client::Runtime;
using Json = nlohmann::ordered_json;

// T supplies its own ResourceName and Parse. A missing file and a text that does not parse give
// the same error, and the record is left untouched in both cases.
template <typename T>
bool LoadOne(T& record, std::string& error) {
    const std::optional<std::string> text = ReadResourceFile(T::ResourceName);
    auto parsed = text ? T::Parse(*text) : std::nullopt;
    if (!parsed) {
        error = "cannot read the built-in " + std::string(T::ResourceName);
        return false;
    }
    record = std::move(*parsed);
    return true;
}

} // namespace

bool LoadBuiltInBots(Options& options, std::string& error) {
    // Loading stops at the first failure, so the error names that resource; records loaded before
    // it stay in the options.
    return LoadOne(options.names, error) && LoadOne(options.templates, error) && LoadOne(options.behaviour, error);
}

void Run(const Options& options, std::ostream& out) {
    const Engine::DateTime start(2024, 1, 1, 0, 0, 0, 0, Engine::DateTimeKind::Utc);
    auto clock = std::make_shared<Engine::FakeClock>(start);
    // The clock and the seeded random source are installed before the world is built, so its
    // construction already runs on them.
    Engine::ScopedClock scopedClock(clock);
    Engine::ScopedRandomSource random(std::make_shared<Engine::MersenneRandomSource>(options.seed));
    const TemporaryFolder folder;

    RaceWorld world(options, folder.path);
    const auto& profile = world.profile;
    const auto& recorder = world.recorder;
    const auto& service = world.service;
    RaceData& race = *profile->RaceData;

    const auto report = [&](const char* operation, const std::string& before) {
        const std::string after = RecordJson::WriteRecord(race).dump();
        // An operation may leave the record as it was and still send events, so both must be empty
        // of news before the line is skipped.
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
        // Cleared so that the next line carries only the events of its own operation.
        recorder->sent.clear();
        out << line.dump() << '\n';
    };
    const auto run = [&](const char* operation, auto&& action) {
        const std::string before = RecordJson::WriteRecord(race).dump();
        action();
        report(operation, before);
    };

    const Engine::DateTime end = start + Engine::TimeSpan::FromHours(options.hours);
    // With no wins scheduled the next win lies at the largest date, which the loop never reaches.
    Engine::DateTime nextWin = options.winEverySeconds > 0 ? start + Engine::TimeSpan::FromSeconds(options.winEverySeconds) : Engine::DateTime::MaxValue();
    const auto eventEnd = [&] { return race.EventStartTime + Engine::TimeSpan::FromSeconds(options.race.Duration); };
    for (; clock->UtcNow() <= end; clock->Advance(Engine::TimeSpan::FromMinutes(1))) {
        const Engine::DateTime now = clock->UtcNow();
        // The event is closed only between stages, so a stage that outlasts the event is played
        // out first. At the exact end time the event still counts as running.
        if (race.EventStarted && !race.StageStarted && eventEnd() < now) run("FinishRaceEvent", [&] { service->FinishRaceEvent(); });
        if (!race.StageStarted && now >= race.NextRaceAvailableTime) run("StartRaceStage", [&] { service->StartRaceStage(); });
        // The player wins on the schedule whether or not a stage runs; a stage counts its wins.
        const bool won = now >= nextWin;
        if (won) {
            // The next win is counted from the scheduled time and not from now, so rounding to
            // whole minutes does not add up. With 90 seconds, wins due at 1:30, 3:00 and 4:30
            // happen at minutes 2, 3 and 5.
            nextWin = nextWin + Engine::TimeSpan::FromSeconds(options.winEverySeconds);
            profile->SetCurrentLevel(profile->CurrentLevel() + 1);
        }
        if (race.StageStarted && !race.StageFinished) {
            run("UpdateBotRacers", [&] { service->UpdateBotRacers(); });
            if (won) run("UpdatePlayerRacer", [&] { service->UpdatePlayerRacer(); });
            const auto& stage = *race.CurrentRaceStage;
            // The flag is read again because the updates above may have finished the stage.
            if (!race.StageFinished && stage.StartTime + Engine::TimeSpan::FromSeconds(stage.StageDuration) < now)
                run("EndRaceByTimer", [&] { service->EndRaceByTimer(); });
        }
        // Being a separate check after the updates, this settles a stage in the same minute it
        // finishes.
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
