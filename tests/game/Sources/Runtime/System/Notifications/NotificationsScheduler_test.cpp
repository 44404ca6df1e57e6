/*
 * Drives the scheduler with focus changes raised through the static lifecycle hub and reads the
 * outcome from a recording device. Start builds the scheduler over the world's commands and
 * initialises it; after that a test sets an activity, since focus changes are ignored without one,
 * and raises focus lost to schedule or focus gained to withdraw. The hub is shared by all tests in
 * the process, so schedulers and listeners have to be detached before a test ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/Sources/Runtime/System/Lifecycle/AppLifecycleHelper.h"
#include "game/Sources/Runtime/System/Notifications/NotificationsScheduler.h"
#include "game/Sources/Runtime/System/Notifications/RecordingLocalNotifications.h"
#include "game/Sources/Runtime/System/State/CurrentActivityState.h"
#include "game/Sources/Runtime/System/State/OpenRaceFromNotificationState.h"
#include "tests/game/Sources/Runtime/System/Notifications/NotificationsTest.h"

namespace Client::Runtime::Testing {
namespace {

using Hub = AppLifecycleHelper;

struct Scheduler : ::testing::Test, NotificationsWorld {
    std::shared_ptr<RecordingLocalNotifications> device = std::make_shared<RecordingLocalNotifications>();
    std::shared_ptr<OpenRaceFromNotificationState> openRace = std::make_shared<OpenRaceFromNotificationState>();
    std::shared_ptr<CurrentActivityState> activity = std::make_shared<CurrentActivityState>();
    std::shared_ptr<NotificationsScheduler> scheduler;

    // Runs before the members and the world's clock are destroyed. The pointer is null if a test
    // never called Start, and a test may already have disposed the scheduler, so a second Dispose
    // must do no harm.
    ~Scheduler() override {
        if (scheduler) scheduler->Dispose();
    }
    // The fixture keeps just the latest scheduler. A test that starts another must dispose the
    // earlier one first, or there is no handle left to do it with.
    NotificationsScheduler& Start(std::vector<std::shared_ptr<IPrepareNotificationsCommand>> commands) {
        scheduler = std::make_shared<NotificationsScheduler>(std::move(commands), openRace, activity, device);
        scheduler->Initialize();
        return *scheduler;
    }
    // Commands() copies the configuration as it is at this moment, so a test must change it before
    // calling Start.
    NotificationsScheduler& Start() { return Start(Commands()); }
    std::vector<std::string> PendingTexts() const {
        std::vector<std::string> texts;
        for (const auto& s : device->Pending()) texts.push_back(s.Notification.Text);
        return texts;
    }
};

TEST_F(Scheduler, InitializeSetsUpTheBadgeOnlyChannel) {
    Start();
    EXPECT_EQ(device->Initializations(), 1);
    EXPECT_EQ(device->Presentation(), NotificationPresentation::Badge);
    ASSERT_TRUE(device->Channel());
    EXPECT_EQ(device->Channel()->Id, "Local Notifications");
    EXPECT_EQ(device->Channel()->Name, "Local Notifications");
    EXPECT_EQ(device->Channel()->Description, "Category 'Local Notifications' description");
}

TEST_F(Scheduler, BeforeTheFirstActivityFocusChangesDoNothing) {
    Start();
    Hub::RaiseFocusChanged(false);
    Hub::RaiseFocusChanged(true);
    // No activity has been set. The zero cancel counts below show that the device was not called
    // at all, which an empty pending list alone could not tell.
    EXPECT_TRUE(device->History().empty());
    EXPECT_EQ(device->DeliveredCancels(), 0);
    EXPECT_EQ(device->ScheduledCancels(), 0);
}

TEST_F(Scheduler, FocusLostSchedulesTheDueRemindersInOrderAndFocusGainedWithdrawsAll) {
    // Without this file no level is in progress, so the level reminder drops out and the race
    // moves up to index 1.
    std::filesystem::remove(folder / "saved_level.json");
    Start();
    activity->SetValue("Lobby");
    Hub::RaiseFocusChanged(false);
    EXPECT_EQ(PendingTexts(), (std::vector<std::string>{"daily", "race", "rewards", "challenge"}));
    for (const auto& s : device->Pending()) EXPECT_EQ(s.ChannelId, "Local Notifications");
    // Three hours left in the stage minus one hour of warning gives two hours.
    EXPECT_EQ(device->Pending()[1].FireTime, clock->UtcNow().AddSeconds(2 * Hour));
    EXPECT_EQ(device->Pending()[1].Notification.Data, "open_race");

    // Delays are 1 hour for the challenge, 2 for the race, 5 for the rewards and 24 for the daily
    // one, so after six hours one reminder is still pending and focus gained has both kinds to
    // clear.
    clock->Advance(Engine::TimeSpan::FromHours(6));
    device->Deliver(); // the race, rewards and challenge reminders are shown by now
    EXPECT_EQ(device->Delivered().size(), 3u);
    Hub::RaiseFocusChanged(true);
    EXPECT_TRUE(device->Pending().empty());
    EXPECT_TRUE(device->Delivered().empty());
    EXPECT_EQ(device->DeliveredCancels(), 1);
    EXPECT_EQ(device->ScheduledCancels(), 1);
}

// The scheduler catches nothing: the failing command ends that scheduling and reaches the hub.
TEST_F(Scheduler, AFailingCommandStopsTheSchedulingAndReachesTheFocusHub) {
    // An empty list makes the race command throw when its reminder is due.
    configuration.RaceMessages.clear();
    Start();
    activity->SetValue("GameField");
    EXPECT_THROW(Hub::RaiseFocusChanged(false), Engine::InvalidOperationError);
    // What was scheduled before the failure stays; nothing is rolled back, and the rewards and
    // challenge reminders after it are not scheduled.
    EXPECT_EQ(PendingTexts(), (std::vector<std::string>{"daily", "level 12"}));
}

TEST_F(Scheduler, OpenRaceDataAtLaunchOrReceivedSetsTheRaceStateOtherDataNothing) {
    struct Case {
        std::optional<std::string> launch, received;
        bool openRace;
    };
    // The third row shows that the data must match as a whole: open_race_later begins with the
    // right text and still sets nothing.
    const Case table[] = {
        {"open_race", std::nullopt, true},
        {std::nullopt, "open_race", true},
        {"open_shop", "open_race_later", false},
        {std::nullopt, std::nullopt, false},
    };
    for (const Case& c : table) {
        // The state object is shared by all rows, so a true left by the second row would spoil the
        // third.
        openRace->SetValue(false);
        device = std::make_shared<RecordingLocalNotifications>();
        if (c.launch) device->SetLaunchNotification(LocalNotification{"t", "x", c.launch});
        // Must come before Start, which overwrites the pointer. This scheduler was given the
        // device of the row before, not the new one.
        if (scheduler) scheduler->Dispose();
        Start();
        if (c.received) device->Receive(LocalNotification{"t", "x", c.received});
        EXPECT_EQ(openRace->Value(), c.openRace) << c.launch.value_or("-") << " " << c.received.value_or("-");
    }
}

TEST_F(Scheduler, AfterDisposeFocusAndReceivedNotificationsAreNotHeard) {
    Start();
    activity->SetValue("Lobby");
    // The activity is already set, so the silence that follows comes from Dispose and not from a
    // missing activity.
    scheduler->Dispose();
    Hub::RaiseFocusChanged(false);
    device->Receive(LocalNotification{"t", "x", std::string("open_race")});
    EXPECT_TRUE(device->History().empty());
    EXPECT_FALSE(openRace->Value());
}

// Priority 1 puts the scheduler after a listener of priority 0 and before one of priority 2.
TEST_F(Scheduler, TheFocusHandlerRunsWithPriorityOne) {
    std::vector<std::string> calls;
    // Each listener notes the history size when it is called: 0 means that the scheduler has not
    // run yet, 5 that it has scheduled everything.
    auto before = Hub::MakeListener([&](bool) { calls.push_back("0:" + std::to_string(device->History().size())); });
    auto after = Hub::MakeListener([&](bool) { calls.push_back("2:" + std::to_string(device->History().size())); });
    // Subscribed with the later priority first, and both ahead of the scheduler, so the expected
    // order cannot come from the order of subscription.
    Hub::SubscribeOnFocusChanged(after, 2);
    Hub::SubscribeOnFocusChanged(before, 0);
    Start();
    activity->SetValue("Lobby");
    Hub::RaiseFocusChanged(false);
    // The listeners hold references to calls, a local, so they must leave the hub before this test
    // returns.
    Hub::UnsubscribeOnFocusChanged(before);
    Hub::UnsubscribeOnFocusChanged(after);
    EXPECT_EQ(calls, (std::vector<std::string>{"0:0", "2:5"}));
}

} // namespace
} // namespace Client::Runtime::Testing
