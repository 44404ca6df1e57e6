/*
 * Moves the race record and level of a parsed profile into a new RaceWorld and drives its service
 * through a fixed sequence of updates, timeout, rewards, finish, new stage and reset. The
 * configuration and temporary folder are made once per process, while the clock, random source and
 * world are new for each input. The fixed start date and seed keep a run from depending on the
 * time of day or on earlier inputs' random draws. A profile that does not parse or has no race
 * record ends the run early.
 */
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/Math/Random.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"
#include "fuzz/FuzzSupport.h"
#include "game/Sources/Runtime/Activities/Race/RaceService.h"
#include "game/Sources/Runtime/Configuration/Features/FeatureRecord.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfileJson.h"
#include "tools/race_sim/lib/RaceWorld.h"

namespace {

// The built-in bots and race configuration, read once.
const RaceSim::Options& Configuration() {
    static const RaceSim::Options options = [] {
        RaceSim::Options read;
        std::string error;
        if (!RaceSim::LoadBuiltInBots(read, error)) Fuzz::Fail("the built-in bots do not read", error);
        const auto race = Client::Runtime::FeatureRecord::Parse<Client::Runtime::RaceConfiguration>(
            RaceSim::ReadResourceFile("DefaultRaceConfiguration").value_or(""));
        if (!race) Fuzz::Fail("the built-in race configuration does not read");
        read.race = *race;
        return read;
    }();
    return options;
}

} // namespace

// The race state of a saved profile, played on: whatever race record the profile file holds,
// every race operation runs on it without an exception or undefined behaviour, as the race
// loop, the screens and the reset would call them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Client::Runtime;
    const auto parsed = PlayerProfileJson::Parse(Fuzz::Text(data, size));
    if (!parsed.Profile || !parsed.Profile->RaceData) return 0;
    static const RaceSim::TemporaryFolder folder;
    auto clock = std::make_shared<Engine::FakeClock>(Engine::DateTime(2024, 6, 1, 12, 0, 0, 0, Engine::DateTimeKind::Utc));
    // The clock and random source are put in place before the world is built, and since locals are
    // destroyed in reverse order, they also outlast it.
    Engine::ScopedClock scopedClock(clock);
    Engine::ScopedRandomSource random(std::make_shared<Engine::MersenneRandomSource>(1));
    RaceSim::RaceWorld world(Configuration(), folder.path);
    // Only the race record and the level come from the input; the rest of the profile is the
    // world's own. Both are set before Initialize so that the service starts from them.
    world.profile->RaceData = parsed.Profile->RaceData;
    world.profile->SetCurrentLevel(parsed.Profile->CurrentLevel());
    RaceService& race = *world.service;
    try {
        race.Initialize();
        race.UpdatePlaces();
        race.UpdateBotRacers();
        race.UpdatePlayerRacer();
        // The clock goes from 1 June to 4 June, and the later 30-day step takes it to 4 July, both
        // at 12:00 UTC.
        clock->Advance(Engine::TimeSpan::FromDays(3));
        race.UpdateBotRacers();
        race.EndRaceByTimer();
        // The stage is looked up only now because it may be absent after the calls above. The
        // temporary RewardsMap gives CollectRewards an argument separate from the stage's own
        // member, whatever happens to the stage during the call.
        if (const auto& stage = world.profile->RaceData->CurrentRaceStage) race.CollectRewards(RewardsMap(stage->WinReward));
        race.FinishStage();
        race.FinishRaceEvent();
        clock->Advance(Engine::TimeSpan::FromDays(30));
        race.StartRaceStage();
        race.UpdateBotRacers();
        race.UpdatePlayerRacer();
        race.ResetEvent();
    } catch (const std::exception& error) {
        Fuzz::Fail("a race operation threw", error.what());
    }
    return 0;
}
