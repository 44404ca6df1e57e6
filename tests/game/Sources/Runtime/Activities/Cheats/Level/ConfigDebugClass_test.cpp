/*
 * Reads and writes the rows of the CONFIG page over a level in play and checks where the values
 * land: in the shared configuration and in the states of the level's turn playback. Play() starts
 * the level and finds that playback, so it comes before any use of a row or of playback. Values a
 * test wants the page to start with are put into Configuration() before Play().
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/GameField/Playback/ShowFieldChangesCommand.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "tests/game/Sources/Runtime/Activities/Cheats/Level/LevelPagesRun.h"

namespace Client::Cheats::Testing {
namespace {

using namespace Client::Runtime;

// The page over a level in play, and the level's own turn playback, which its writes reach.
struct ConfigPageRun : LevelPagesRun {
    Engine::Ref<ShowFieldChangesCommand> playback;

    std::shared_ptr<GameConfiguration> Configuration() { return App<GameConfigurationProvider>()->Editable(); }
    void Play() {
        PlayLevel(JourneyLevel(1));
        // A fatal assertion inside PlayLevel returns only from that function, so without this
        // check the search below would run with no level.
        if (HasFatalFailure()) return;
        playback = Scenes().FindObjectOfType<ShowFieldChangesCommand>(true);
        ASSERT_TRUE(playback) << "the level has no turn playback";
    }
    DM::Value Shown(const std::string& name) { return ValueItem("CONFIG", name)->Value(); }
    void Set(const std::string& name, const DM::Value& value) { ValueItem("CONFIG", name)->SetValue(value); }
};

// The timings shown are the copies taken when the page started, not the configuration now.
TEST_F(ConfigPageRun, TheTimingsShownAreCopiesTakenAtStart) {
    auto configuration = Configuration();
    ASSERT_TRUE(configuration);
    // Set before Play(), since the page takes its copies while it starts.
    configuration->DelayBeforeBlockRemove = 40;
    configuration->DelayBetweenFlipAnimation = 25;
    configuration->FlipAnimationDuration = 300;
    configuration->MaxMergeTime = 1.5f;
    Play();

    // Every value now differs from its copy, so a row that read the configuration live would show
    // 1 instead of 40 for the stack remove delay.
    configuration->DelayBeforeBlockRemove = 1;
    configuration->DelayBetweenFlipAnimation = 2;
    configuration->FlipAnimationDuration = 3;
    configuration->MaxMergeTime = 4.0f;

    EXPECT_EQ(Shown("Stack remove delay"), DM::Value(40));
    EXPECT_EQ(Shown("Flip animation delay"), DM::Value(25));
    EXPECT_EQ(Shown("Chip flip duration"), DM::Value(300));
    EXPECT_EQ(Shown("Max merge time"), DM::Value(1.5f));
}

// Each value written through its row lands where the level's playback reads it.
TEST_F(ConfigPageRun, EveryValueWrittenReachesTheLevelsPlayback) {
    Play();
    auto configuration = Configuration();
    ASSERT_TRUE(configuration);
    struct Case {
        const char* name;
        DM::Value written;
        // Run only after the write, and reads through the playback's own members, so a value that
        // merely reached the page's copy doesn't pass.
        std::function<bool()> read;
    };
    const std::vector<Case> cases = {
        {"Max merge time", DM::Value(0.75f), [&] { return playback->m_gameConfiguration->MaxMergeTime == 0.75f; }},
        {"Stack remove delay", DM::Value(70), [&] { return playback->m_gameConfiguration->DelayBeforeBlockRemove == 70; }},
        {"Flip animation delay", DM::Value(35), [&] { return playback->m_gameConfiguration->DelayBetweenFlipAnimation == 35; }},
        {"Chip flip duration", DM::Value(250), [&] { return playback->m_gameConfiguration->FlipAnimationDuration == 250; }},
        {"\nEnable remove delay speedUp", DM::Value(false), [&] { return !playback->m_states.SpeedUpBlocksRemove->Value(); }},
        {"\nEnable flips delay Speed Up", DM::Value(false), [&] { return !playback->m_states.SpeedUpFlipsDelay->Value(); }},
        {"\nEnable flips speed up", DM::Value(true), [&] { return playback->m_states.SpeedUpFlipsAnimation->Value(); }},
        {"Collectable Fly Delay", DM::Value(400.0f), [&] { return playback->m_states.CollectibleFlyDelay->Value() == 400.0f; }},
    };
    // The first four readers dereference this pointer, so it is checked once before the loop.
    ASSERT_TRUE(playback->m_gameConfiguration);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set(c.name, c.written);
        // The row must show the new value as well: the copy taken at the start follows writes made
        // through the page.
        EXPECT_EQ(Shown(c.name), c.written);
        EXPECT_TRUE(c.read());
    }
}

// A cap shortens a long flip run; 0 removes the cap from the next turn on.
TEST_F(ConfigPageRun, MaxMergeTimeZeroRemovesTheCap) {
    Play();
    // Both checks use these timings and the same count of 6, so the cap alone accounts for a
    // different factor.
    const ShowFieldChangesCommand::Timings timings{0.0f, 100.0f, 300.0f};

    Set("Max merge time", DM::Value(0.2f));
    // A factor below 1 shortens the run. The cap is shown to work first, or the 1.0 below would
    // prove nothing.
    EXPECT_LT(playback->FlipSpeedFactor(timings, 6), 1.0f);

    Set("Max merge time", DM::Value(0.0f));
    // Zero means no cap rather than a run of no length, so the factor is exactly 1 and the timings
    // stay whole.
    EXPECT_EQ(playback->FlipSpeedFactor(timings, 6), 1.0f);
    EXPECT_EQ(Configuration()->MaxMergeTime, 0.0f);
}

} // namespace
} // namespace Client::Cheats::Testing
