/*
 * Exercises the race provider through its whole life: the gate before live operations are ready,
 * the choice of an available configuration, and the snapshot file that pins the active one.
 * Availability depends on the player's level and cooldown, whereas a readable snapshot is served
 * without regard to the level. A restart is played by building another provider over the same
 * profile and folder, so what lived only in the old provider is gone and the file remains.
 */
#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "engine/Io/AtomicFile.h"
#include "engine/Storage/Resources.h"
#include "game/Sources/Runtime/Configuration/Features/RaceConfiguration.h"
#include "tests/game/Sources/Runtime/Configuration/Features/FeatureTest.h"

namespace Client::Runtime {
namespace {

using Testing::Logged;

// Duration doubles as a label: the tests tell configurations apart by this number alone.
std::shared_ptr<const RaceConfiguration> Race(int duration) {
    auto c = std::make_shared<RaceConfiguration>();
    c->Duration = duration;
    c->Version = 4;
    return c;
}

struct RaceProviderTest : Testing::ProfileTest {
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("Player 1");
    std::shared_ptr<LiveOpsReadyState> ready = std::make_shared<LiveOpsReadyState>(true);
    int unlockLevel = 5;
    // Must stay below profile, ready and unlockLevel: members are initialised in declaration
    // order, and NewRun reads the first two at once and the third through its lambda.
    std::unique_ptr<RaceConfigurationProvider> provider = NewRun();

    RaceProviderTest() { profile->SetCurrentLevel(10); }
    std::unique_ptr<RaceConfigurationProvider> NewRun() {
        return std::make_unique<RaceConfigurationProvider>(profile, ready, [this] { return unlockLevel; }, folder.path);
    }
    std::filesystem::path Snapshot() const { return folder.path / "RaceConfigurationSaved.json"; }
    // Turns a null configuration into -1, so a missing one can be compared like a number.
    int Duration(const std::shared_ptr<const RaceConfiguration>& c) { return c ? c->Duration : -1; }
};

TEST_F(RaceProviderTest, GateBeforeLiveOperations) {
    // Changed after the provider was built, so the provider has to look at the shared state when
    // it is called.
    ready->SetValue(false);
    try {
        (void)provider->ActiveConfiguration();
        // Reached only if the call did not throw.
        ADD_FAILURE();
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_NE(std::string(error.what()).find("LiveOpsEventsService finish configurations download"), std::string::npos);
    }
}

TEST_F(RaceProviderTest, AvailableConfiguration) {
    struct Case {
        const char* name;
        int level;
        int cooldownHours; // NextRaceAvailableTime from now
        bool stageFinished;
        int duration; // -1: none
    };
    // The unlock level is 5, so level 4 gets nothing and level 5 is enough. An hour of cooldown
    // left blocks level 10 unless the stage is finished, and -1 puts the end of the cooldown an
    // hour in the past.
    const std::vector<Case> cases = {
        {"below the unlock level", 4, 0, false, -1},
        {"at the unlock level", 5, 0, false, 10},
        {"cooling down", 10, 1, false, -1},
        {"cooling down with the stage finished", 10, 1, true, 10},
        {"after the cooldown", 10, -1, false, 10},
    };
    // Set once before the loop: only the profile changes between cases, so availability must be
    // worked out anew at each call.
    provider->SetRemoteConfiguration(Race(10));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        profile->SetCurrentLevel(c.level);
        profile->RaceData->NextRaceAvailableTime = Engine::DateTime::UtcNow() + Engine::TimeSpan::FromHours(c.cooldownHours);
        profile->RaceData->StageFinished = c.stageFinished;
        EXPECT_EQ(Duration(provider->GetAvailableConfiguration()), c.duration);
    }
}

TEST_F(RaceProviderTest, TheBuiltInDefaultIsReadOnceAndNoneIsIgnored) {
    {
        Engine::ScopedResourceCatalogue resources{{{"DefaultRaceConfiguration", R"({"Duration":3})"}}};
        provider->SetRemoteConfiguration(nullptr);
        EXPECT_EQ(Duration(provider->GetAvailableConfiguration()), 3);
    }
    // The resource catalogue is gone with its block, so 3 can only come from what the provider
    // kept. The new run on the next line has nothing kept and gets none.
    EXPECT_EQ(Duration(provider->Configuration()), 3);
    EXPECT_EQ(Duration(NewRun()->GetAvailableConfiguration()), -1);
    EXPECT_TRUE(Logged(Errors(), "Failed to load JSON file: DefaultRaceConfiguration"));
    provider->SaveActiveConfiguration();
    EXPECT_TRUE(std::filesystem::exists(Snapshot()));
    auto none = NewRun();
    // Removes the file the other provider has just written, otherwise the last check could not
    // show that the save wrote nothing.
    none->ClearSavedConfiguration();
    none->SaveActiveConfiguration(); // nothing available: nothing written
    EXPECT_FALSE(std::filesystem::exists(Snapshot()));
}

TEST_F(RaceProviderTest, Snapshot) {
    // No file: the available configuration.
    provider->SetRemoteConfiguration(Race(10));
    EXPECT_EQ(Duration(provider->ActiveConfiguration()), 10);
    provider->SaveActiveConfiguration();

    // A file at start and a new live configuration: current is the new one, active the file.
    auto run = NewRun();
    run->SetRemoteConfiguration(Race(20));
    EXPECT_EQ(Duration(run->Configuration()), 20);
    EXPECT_EQ(Duration(run->ActiveConfiguration()), 10);
    // Below the unlock level an existing snapshot is still returned.
    profile->SetCurrentLevel(0);
    // Level 0 is under the unlock level of 5, but the race already pinned in the file goes on with
    // 10.
    EXPECT_EQ(Duration(NewRun()->ActiveConfiguration()), 10);
    EXPECT_EQ(NewRun()->GetAvailableConfiguration(), nullptr);
    // Needed for the damaged file below: its fallback is the available configuration, which would
    // be none at level 0.
    profile->SetCurrentLevel(10);

    // A write stopped before its rename.
    {
        Engine::AtomicFileWriter writer(Snapshot(), R"({"Duration":30})");
        writer.Abandon();
    }
    // Still 10 and not 30, as the abandoned text never replaced the file.
    EXPECT_EQ(Duration(NewRun()->ActiveConfiguration()), 10);

    // A damaged file: logged, as none, left in place; the setter goes on.
    Testing::WriteAll(Snapshot(), "{\"Duration\":1");
    run = NewRun();
    // The setter meets the damaged snapshot too, and must still take the new configuration, which
    // the next line then gets as the active one.
    EXPECT_NO_THROW(run->SetRemoteConfiguration(Race(40)));
    EXPECT_EQ(Duration(run->ActiveConfiguration()), 40);
    EXPECT_TRUE(Logged(Errors(), "RaceConfigurationSaved.json"));
    EXPECT_TRUE(std::filesystem::exists(Snapshot()));

    run->ClearSavedConfiguration();
    EXPECT_FALSE(std::filesystem::exists(Snapshot()));
}

TEST_F(RaceProviderTest, RaceProperties) {
    auto race = profile->RaceData;
    // No stage has been assigned yet, so the level reads as 0 and the racers as an empty sequence.
    EXPECT_EQ(RaceExtensions::PlayerLevelInRace(race)->Value(), 0);
    EXPECT_EQ(RaceExtensions::Racers(race)->Value().Count(), 0u);
    auto racer = std::make_shared<RacerData>();
    OrderedMap<int, std::shared_ptr<RacerData>> racers;
    racers.Set(7, racer);
    race->CurrentRaceStage = std::make_shared<RaceStage>(Engine::DateTime(), 60, 1, RewardsMap{}, racers, 3);
    EXPECT_EQ(RaceExtensions::PlayerLevelInRace(race)->Value(), 3);
    EXPECT_EQ(RaceExtensions::Racers(race)->Value().begin()->first, 7);
    // Setting through the property must write into the racer itself, which is checked on the
    // object below.
    RaceExtensions::CurrentRacePosition(racer)->SetValue(4);
    RaceExtensions::StageStarted(race)->SetValue(true);
    EXPECT_EQ(racer->CurrentRacePosition, 4);
    EXPECT_TRUE(RaceExtensions::StageStarted(race)->Value());
    // Starting the stage must leave the finished flag alone.
    EXPECT_FALSE(RaceExtensions::StageFinished(race)->Value());
}

} // namespace
} // namespace Client::Runtime
