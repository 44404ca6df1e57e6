/*
 * Drives the economy cheat page through the debug menu and checks the lives, coins, boosters and
 * level it leaves in the player profile. The first fixture registers the page in the game's
 * context; a test writes a known state to the profile, sets the page's amount where one applies,
 * presses an action by its id and reads the profile back. Times are compared exactly, against the
 * fixture's clock. The last fixture builds the page over an empty container instead and calls its
 * actions without the menu.
 */
#include "game/Sources/Runtime/Activities/Cheats/General/EconomyDebugClass.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Di/DiContainer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Time/Clock.h"
#include "engine/Time/TimeSpan.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyCounterViewState.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyCounterViewStateContainer.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerConfigurationOf.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/game/Sources/Runtime/Activities/Cheats/General/ProgressPagesTest.h"

namespace Client::Cheats::Testing {
namespace {

const std::string EconomyPage = "Client.Cheats.EconomyDebugClass";

struct EconomyPageTest : ProgressPagesTest {
    // Read from the configuration instead of written as a number, so that cases such as max - 1
    // and max + 2 follow the configured maximum.
    int max = Runtime::MaxLivesOf(App<Runtime::GameConfigurationProvider>(), "test");
    std::shared_ptr<EconomyDebugClass> page = Register<EconomyDebugClass>();

    Engine::DateTime Now() const { return Engine::Clock::Get().UtcNow(); }

    // The assertion leaves only this helper, not the test that called it: after a failed lookup
    // the test goes on with the page's old amount.
    void SetValue(const std::string& member, int value) {
        auto item = std::dynamic_pointer_cast<Velostra::DebugMenu::IDebugValue>(Item(EconomyPage + "." + member));
        ASSERT_TRUE(item);
        item->SetValue(value);
    }
};

TEST_F(EconomyPageTest, FilesEveryItemAsDeclared) {
    EXPECT_EQ(Filed(EconomyPage), (Lines{
                               "ECONOMY | Lives | m_lives | Lives amount |  | value",
                               "ECONOMY | Lives | m_infiniteLivesDuration | Infinite lives duration, min |  | value",
                               "ECONOMY | Lives | AddLives | Add lives |  | action",
                               "ECONOMY | Lives | SubLives | Subtract lives |  | action",
                               "ECONOMY | Lives | SetInfiniteLives | Set infinite lives |  | action",
                               "ECONOMY | Lives | RemoveInfiniteLives | Remove infinite lives | Remove infinite lives | action",
                               "ECONOMY | Player Level | m_level | Player Level |  | value",
                               "ECONOMY | Player Level | AddLevel | Add Player Level | Add Level amount | action",
                               "ECONOMY | Coins | AddSoft | Add 100 coins |  | action",
                               "ECONOMY | Coins | SubSoft | Subtract 10 coins |  | action",
                               "ECONOMY | Coins | SubSoft100 | Subtract 100 coins |  | action",
                               "ECONOMY | Powerups | AddHammer | Add hammer |  | action",
                               "ECONOMY | Powerups | RemoveHammer | Remove hammer |  | action",
                               "ECONOMY | Powerups | AddShuffle | Add shuffle |  | action",
                               "ECONOMY | Powerups | RemoveShuffle | Remove shuffle |  | action",
                               "ECONOMY | Powerups | AddHand | Add Hand |  | action",
                               "ECONOMY | Powerups | RemoveHand | Remove hand |  | action",
                           }));
    // Later tests build on these initial amounts: the first grant of infinite lives expects 30
    // minutes without setting a duration.
    EXPECT_EQ(Read(EconomyPage + ".m_lives"), 1);
    EXPECT_EQ(Read(EconomyPage + ".m_level"), 1);
    EXPECT_EQ(Read(EconomyPage + ".m_infiniteLivesDuration"), 30);
}

// The coins never go below 0, and every change reaches a coins counter on screen at once
// (the counter here is written only by the page: the profile's event does not reach it).
TEST_F(EconomyPageTest, CoinsStopAtZeroAndTheCounterShowsTheNewBalance) {
    // Empty until the scene is built: the builder below captures it by reference and fills it in,
    // so it has to be declared before the registration and checked after the load.
    Engine::Ref<Runtime::SoftCurrencyCounterViewState> counter;
    Scenes().Registry().Register("Counter", [&counter](Engine::SceneBuildContext& context) {
        counter = Engine::Ref<Runtime::SoftCurrencyCounterViewState>(
            &context.CreateGameObject("Coins").AddComponent<Runtime::SoftCurrencyCounterViewState>());
    });
    Scenes().LoadSceneAsync("Counter", Engine::LoadSceneMode::Additive);
    // The load is asynchronous, so the scene's builder may not have run when LoadSceneAsync
    // returns.
    ASSERT_TRUE(RunUntil([&] { return Loaded("Counter"); }, 10));
    ASSERT_TRUE(counter);
    // The page is not handed the counter directly; this container is the one place where the test
    // makes it known.
    App<Runtime::SoftCurrencyCounterViewStateContainer>()->AddView("Counter", counter);

    struct Case {
        const char* action;
        int before;
        int after;
    };
    // Each subtraction is tried below, at or above its step: 5 - 10 stops at 0, 10 - 10 lands on
    // 0, and 25 - 10 leaves 15.
    const Case cases[] = {
        {"SubSoft", 5, 0},       {"SubSoft", 10, 0},     {"SubSoft", 25, 15},   {"SubSoft100", 40, 0},
        {"SubSoft100", 150, 50}, {"AddSoft", 0, 100},    {"AddSoft", 5, 105},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " with " + std::to_string(c.before));
        profile->SetSoftCurrency(c.before);
        // No case expects -1, so a balance left by the case before cannot pass for a new write;
        // the first two cases both end at 0.
        counter->SetValue(-1);
        Press(EconomyPage + "." + c.action);
        EXPECT_EQ(profile->SoftCurrency(), c.after);
        EXPECT_EQ(counter->Value(), c.after);
    }
}

// Lives: "Add lives" only below the maximum and without an upper clamp; "Subtract lives" stops
// at 0 and starts the regeneration timer only when the stock falls to one below the maximum.
TEST_F(EconomyPageTest, LivesFollowTheAmountAndTheTimerStartsOneBelowTheMaximum) {
    // With a maximum of 2, max - 2 would be 0, and the cases that subtract from a nearly full
    // stock could no longer be told from the stop at 0.
    ASSERT_GE(max, 3) << "the built-in configuration's maximum of lives";
    struct Case {
        const char* name;
        const char* action;
        int amount;
        int before;
        int after;
        bool timerStarts;
    };
    // The limit is tested before adding, not after: from max - 1, adding 3 gives max + 2, while a
    // stock already at max gains nothing. For the timer only the resulting stock counts: max - 1
    // starts it, but taking 2 from a full stock passes over that value to max - 2 and leaves the
    // time alone.
    const Case cases[] = {
        {"one below the maximum plus 3", "AddLives", 3, max - 1, max + 2, false},
        {"at the maximum", "AddLives", 3, max, max, false},
        {"above the maximum", "AddLives", 1, max + 2, max + 2, false},
        {"a full stock minus 1", "SubLives", 1, max, max - 1, true},
        {"a full stock minus 2", "SubLives", 2, max, max - 2, false},
        {"one below minus 1", "SubLives", 1, max - 1, max - 2, false},
        {"1 minus 3 stops at 0", "SubLives", 3, 1, 0, false},
        {"no lives", "SubLives", 1, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Five hours back, so that a time written by the page differs clearly from the one stored
        // here.
        const Engine::DateTime earlier = Now() - Engine::TimeSpan::FromHours(5);
        profile->SetPlayerLives(c.before);
        profile->SetPlayerLivesLastUpdateTime(earlier);
        SetValue("m_lives", c.amount);
        int raised = 0;
        // Connected after the setup has written the lives, so that the count covers the press
        // alone.
        Engine::Connection heard = profile->PlayerLivesChanged.Connect([&](int) { ++raised; });
        Press(EconomyPage + "." + c.action);
        EXPECT_EQ(profile->PlayerLives(), c.after);
        EXPECT_EQ(raised, c.before == c.after ? 0 : 1) << "the setter raises the change event once";
        EXPECT_EQ(profile->PlayerLivesLastUpdateTime(), c.timerStarts ? Now() : earlier);
    }
}

// "Set infinite lives" grants the duration from now once, writing the end before the flag;
// "Remove infinite lives" refills the stock and restarts the timer, also once.
TEST_F(EconomyPageTest, InfiniteLivesAreGrantedAndRemovedOnce) {
    profile->SetHasInfiniteLives(false);
    // One life is a low stock, so the refill made by the removal further down shows.
    profile->SetPlayerLives(1);
    // Records the end time as a listener reads it while the event is being raised. Were the flag
    // written before the end, the listener would find the old end here, although the profile would
    // look right after the press.
    std::vector<Engine::DateTime> endSeenByTheEvent;
    Engine::Connection heard =
        profile->InfiniteLivesChanged.Connect([&](bool) { endSeenByTheEvent.push_back(profile->InfiniteLivesDueTime()); });

    const Engine::DateTime granted = Now();
    Press(EconomyPage + ".SetInfiniteLives");
    EXPECT_TRUE(profile->HasInfiniteLives());
    EXPECT_EQ(profile->InfiniteLivesDueTime(), granted + Engine::TimeSpan::FromMinutes(30));
    EXPECT_EQ(endSeenByTheEvent, std::vector<Engine::DateTime>{granted + Engine::TimeSpan::FromMinutes(30)});

    // Both the clock and the duration change before the second press: a renewed grant would end 10
    // + 90 = 100 minutes after the first one, not 30. The 10 minutes also keep the press inside
    // the first grant.
    clock->Advance(Engine::TimeSpan::FromMinutes(10));
    SetValue("m_infiniteLivesDuration", 90);
    Press(EconomyPage + ".SetInfiniteLives");
    EXPECT_EQ(profile->InfiniteLivesDueTime(), granted + Engine::TimeSpan::FromMinutes(30)) << "a second press changed the end";
    EXPECT_EQ(endSeenByTheEvent.size(), 1u);

    Press(EconomyPage + ".RemoveInfiniteLives");
    EXPECT_FALSE(profile->HasInfiniteLives());
    EXPECT_EQ(profile->PlayerLives(), max);
    EXPECT_EQ(profile->PlayerLivesLastUpdateTime(), Now());

    // A stock of 2 and a clock one minute on make a repeated removal visible in two ways: it would
    // refill the lives and store a later time.
    profile->SetPlayerLives(2);
    const Engine::DateTime removed = Now();
    clock->Advance(Engine::TimeSpan::FromMinutes(1));
    Press(EconomyPage + ".RemoveInfiniteLives");
    EXPECT_EQ(profile->PlayerLives(), 2) << "removing with infinite lives off refilled the stock";
    EXPECT_EQ(profile->PlayerLivesLastUpdateTime(), removed);
}

// Each booster is added and removed by one, never below 0; the level grows by the page's amount.
TEST_F(EconomyPageTest, BoostersStopAtZeroAndTheLevelGrowsByTheAmount) {
    // The name completes the action's id, as in AddHammer and RemoveHammer, and the member
    // pointers let one loop check all three boosters. A getter must be noexcept to fit, since that
    // is part of the pointer's type.
    struct Booster {
        const char* name;
        int (Runtime::PlayerProfile::*read)() const noexcept;
        void (Runtime::PlayerProfile::*write)(int);
    };
    const Booster boosters[] = {
        {"Hammer", &Runtime::PlayerProfile::HammerPowerupsNumber, &Runtime::PlayerProfile::SetHammerPowerupsNumber},
        {"Shuffle", &Runtime::PlayerProfile::ShufflePowerupsNumber, &Runtime::PlayerProfile::SetShufflePowerupsNumber},
        {"Hand", &Runtime::PlayerProfile::HandPowerupsNumber, &Runtime::PlayerProfile::SetHandPowerupsNumber},
    };
    for (const Booster& b : boosters) {
        SCOPED_TRACE(b.name);
        (*profile.*b.write)(1);
        // Starting from 1, the stock goes to 2, then by two removals to 0; the third removal must
        // leave it there.
        Press(EconomyPage + ".Add" + b.name);
        EXPECT_EQ((*profile.*b.read)(), 2);
        Press(EconomyPage + ".Remove" + b.name);
        Press(EconomyPage + ".Remove" + b.name);
        EXPECT_EQ((*profile.*b.read)(), 0);
        Press(EconomyPage + ".Remove" + b.name);
        EXPECT_EQ((*profile.*b.read)(), 0);
    }

    profile->SetCurrentLevel(7);
    // An amount other than the initial 1 shows that the action reads it: 7 + 5 = 12, where a fixed
    // step of one would give 8.
    SetValue("m_level", 5);
    Press(EconomyPage + ".AddLevel");
    EXPECT_EQ(profile->CurrentLevel(), 12);
}

} // namespace
} // namespace Client::Cheats::Testing

namespace Client::Cheats::Testing {
namespace {

// A page made where nothing it uses is bound (a context without the profile, say): every action
// logs the missing profile and throws nothing.
struct EconomyPageAloneTest : Engine::Testing::EngineTest {};

TEST_F(EconomyPageAloneTest, WithoutAProfileEveryActionLogsAndThrowsNothing) {
    Engine::DiContainer empty;
    auto page = std::make_shared<EconomyDebugClass>(empty);
    // Takes the actions from the page's own description, so an action added there is tested
    // without a change here. The page is not in a menu, so each method is invoked on the object
    // itself.
    for (const auto& method : EconomyDebugClass::Describe().Methods) {
        SCOPED_TRACE(method->Name);
        // Without this, the message logged by one action would satisfy the check for the next.
        log->Clear();
        EXPECT_NO_THROW(method->Invoke(page.get(), {}));
        EXPECT_TRUE(log->Contains("EconomyDebugClass: no player profile is bound"));
    }
}

} // namespace
} // namespace Client::Cheats::Testing
