/*
 * Runs the reminder commands one at a time, with no scheduler or device, and checks the data they
 * return: whether to schedule, the title, text, payload and delay. Kind picks a command from the
 * list that NotificationsWorld builds. Time, profile and configuration have to be arranged before
 * a command is executed, and cases that change the profile or files work on a world of their own
 * so that nothing carries over to the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Core/Errors.h"
#include "game/Sources/Runtime/System/Notifications/NotificationTexts.h"
#include "tests/game/Sources/Runtime/System/Notifications/NotificationsTest.h"

namespace Client::Runtime::Testing {
namespace {

// The order must match the list returned by Commands(), since the values are used as indices into
// it and into the names array further down.
enum Kind { Daily, Level, Race, Rewards, Challenge };

struct PrepareNotifications : ::testing::Test, NotificationsWorld {
    // Builds the provider and the commands anew on each call, so a change to configuration between
    // two runs takes effect.
    NotificationData Run(Kind kind) { return Commands()[kind]->Execute(); }
};

TEST_F(PrepareNotifications, EachDueReminderHasItsTitleTextDataAndDelay) {
    struct Expected {
        Kind kind;
        const char* title;
        const char* text;
        std::optional<std::string> data;
        int delaySeconds;
    };
    const Expected table[] = {
        {Daily, "Title", "daily", std::nullopt, 24 * Hour},
        {Level, "Title", "level 12", std::nullopt, 2 * Hour},
        // Three hours left, one hour of warning: fires two hours from now.
        {Race, "Race title", "race", "open_race", 2 * Hour},
        {Rewards, "Title", "rewards", std::nullopt, 5 * Hour},
        {Challenge, "Title", "challenge", std::nullopt, Hour},
    };
    for (const Expected& e : table) {
        const NotificationData data = Run(e.kind);
        SCOPED_TRACE(e.text);
        EXPECT_TRUE(data.Schedule);
        EXPECT_EQ(data.Notification.Title, e.title);
        EXPECT_EQ(data.Notification.Text, e.text);
        // Both sides are optionals, so nullopt asks for no data at all; an empty string would
        // fail.
        EXPECT_EQ(data.Notification.Data, e.data);
        EXPECT_EQ(data.Delay, Engine::TimeSpan::FromSeconds(e.delaySeconds));
    }
}

TEST_F(PrepareNotifications, AReminderThatIsNotDueSchedulesNothing) {
    struct Case {
        const char* name;
        Kind kind;
        std::function<void(NotificationsWorld&)> arrange;
    };
    // Each row breaks one condition of a world where everything is due, so the result can be put
    // down to that condition. Hour - 1 leaves 3599 seconds against a warning of 3600. With -10 the
    // stage lasts 3590 seconds and began 3600 seconds ago.
    const Case table[] = {
        {"no level in progress", Level, [](NotificationsWorld& w) { std::filesystem::remove(w.folder / "saved_level.json"); }},
        {"race stage not started", Race, [](NotificationsWorld& w) { w.profile->RaceData->StageStarted = false; }},
        {"race stage with a second less than the warning", Race, [](NotificationsWorld& w) { w.StartRaceStage(Hour - 1); }},
        {"race stage already over", Race, [](NotificationsWorld& w) { w.StartRaceStage(-10); }},
        {"daily rewards notifications off", Rewards,
         [](NotificationsWorld& w) { w.profile->DailyRewards()->IsNotificationsEnabled = false; }},
        {"daily challenge notifications off", Challenge,
         [](NotificationsWorld& w) { w.profile->DailyChallengeData()->IsNotificationsEnabled = false; }},
        {"daily challenge locked", Challenge, [](NotificationsWorld& w) { w.profile->DailyChallengeData()->Unlocked = false; }},
    };
    for (const Case& c : table) {
        // Made afresh for each row, because arrange deletes the level file or changes the profile.
        NotificationsWorld world;
        c.arrange(world);
        EXPECT_FALSE(world.Commands()[c.kind]->Execute().Schedule) << c.name;
    }
}

TEST_F(PrepareNotifications, ARaceStageWithExactlyTheWarningLeftFiresAtOnce) {
    // 3600 seconds left minus 3600 of warning gives a delay of 0, which still counts as due. With
    // the 3599-second case above, this fixes the limit to the second.
    StartRaceStage(Hour);
    const NotificationData data = Run(Race);
    EXPECT_TRUE(data.Schedule);
    EXPECT_EQ(data.Delay, Engine::TimeSpan::Zero());
}

// Today's status and the hour decide; a reminder that fires on a later date is always due.
TEST_F(PrepareNotifications, TheDailyChallengeReminderFollowsTodaysStatusUnlessItFiresTomorrow) {
    struct Case {
        int hour, minute;
        std::optional<DailyChallengeDayStatus> today;
        bool due;
    };
    // The delay is one hour, so at 22:59 the reminder would fire at 23:59 on the same date and a
    // completed day holds it back. A day with no status is treated like Default.
    const Case table[] = {
        {10, 0, DailyChallengeDayStatus::Completed, false},
        {10, 0, DailyChallengeDayStatus::Unlocked, false},
        {10, 0, DailyChallengeDayStatus::Default, true},
        {10, 0, std::nullopt, true},
        {23, 30, DailyChallengeDayStatus::Completed, true},
        {23, 0, DailyChallengeDayStatus::Completed, true}, // fires at midnight, the next date
        {22, 59, DailyChallengeDayStatus::Completed, false},
    };
    for (const Case& c : table) {
        NotificationsWorld world;
        world.SetLocalTime(c.hour, c.minute);
        // Now() follows the fake clock, so the status is stored under the row's own local day, 12
        // May 2026, and not under the machine's date.
        if (c.today) world.profile->DailyChallengeData()->UpdateDayStatus(Engine::DateTime::Now(), *c.today);
        EXPECT_EQ(world.Commands()[Challenge]->Execute().Schedule, c.due) << c.hour << ":" << c.minute;
    }
}

// A text is drawn with equal chance: the draw in [0, count) picks the text at that index.
TEST_F(PrepareNotifications, TheTextIsDrawnFromTheWholeList) {
    configuration.DailyNotificationsMessages = {"a", "b", "c"};
    // The draws are used in the order they were added. In a list of three, 2 is the highest index
    // and 0 the lowest, so both ends are reached.
    random.Source().Add(2);
    random.Source().Add(0);
    EXPECT_EQ(Run(Daily).Notification.Text, "c");
    EXPECT_EQ(Run(Daily).Notification.Text, "a");
}

// Remote texts are never read as a format: a stray brace or another placeholder stays.
TEST_F(PrepareNotifications, OnlyTheLiteralPlaceholderOfTheLevelTextIsReplaced) {
    // The level index 11 is shown as 12, and every {0} is replaced, even inside a second pair of
    // braces: {{0}} becomes {12}, where a format function would read the doubled braces as an
    // escape and print {0}. {0:D3} does not contain the literal {0}, so it stays.
    const std::pair<const char*, const char*> table[] = {
        {"{1} left {0}", "{1} left 12"},
        {"{0} and {0}", "12 and 12"},
        {"no placeholder", "no placeholder"},
        {"stray { brace {0", "stray { brace {0"},
        {"{{0}}", "{12}"},
        {"{0:D3}", "{0:D3}"},
    };
    for (const auto& [text, shown] : table) {
        configuration.CompleteLevelMessages = {text};
        EXPECT_EQ(Run(Level).Notification.Text, shown) << text;
    }
}

TEST_F(PrepareNotifications, ADueReminderOverAnEmptyListRaisesAClearError) {
    // Pointers to members let one loop clear a different list for each kind.
    const std::pair<Kind, std::vector<std::string> NotificationsConfiguration::*> table[] = {
        {Daily, &NotificationsConfiguration::DailyNotificationsMessages},
        {Level, &NotificationsConfiguration::CompleteLevelMessages},
        {Race, &NotificationsConfiguration::RaceMessages},
        {Rewards, &NotificationsConfiguration::DailyRewardsMessages},
        {Challenge, &NotificationsConfiguration::DailyChallengeMessages},
    };
    // Indexed by Kind, so the order has to follow the enum, whatever the order of the rows above.
    const char* names[] = {"DailyNotificationsMessages", "CompleteLevelMessages", "RaceMessages", "DailyRewardsMessages",
                           "DailyChallengeMessages"};
    for (const auto& [kind, list] : table) {
        NotificationsWorld world;
        (world.configuration.*list).clear();
        // Caught by hand because the message is compared as well as the type. If nothing is
        // thrown, ADD_FAILURE reports it; an exception of another type leaves the test and fails
        // it.
        try {
            world.Commands()[kind]->Execute();
            ADD_FAILURE() << names[kind] << ": no error";
        } catch (const Engine::InvalidOperationError& error) {
            std::string expected = "The notifications configuration has no text in ";
            expected.append(names[kind]).append(".");
            EXPECT_EQ(std::string(error.what()), expected);
        }
    }
}

TEST_F(PrepareNotifications, AMissingProfileOrConfigurationIsNamed) {
    auto provider = Provider();
    // A null profile is accepted by the constructor, and the error comes from Execute. The
    // provider is a good one, so the profile is the only thing absent.
    PrepareRaceNotificationsCommand noProfile(provider, nullptr);
    EXPECT_THROW(noProfile.Execute(), Engine::InvalidOperationError);
    // The same for a null provider: building the command succeeds and running it throws.
    PrepareDailyNotificationsCommand noConfiguration(nullptr);
    EXPECT_THROW(noConfiguration.Execute(), Engine::InvalidOperationError);
}

} // namespace
} // namespace Client::Runtime::Testing
