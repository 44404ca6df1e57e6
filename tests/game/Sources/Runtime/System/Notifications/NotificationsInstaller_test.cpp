/*
 * Follows the notifications installer from start-up to shutdown inside an application context. The
 * fixture installs the shared state, binds the profile and providers, then installs the
 * notifications and steps once; the test sets an activity, raises focus lost and reads the
 * recording device. The fixture shares ownership of that device, so its history can still be read
 * after the shutdown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/System/Lifecycle/AppLifecycleHelper.h"
#include "game/Sources/Runtime/System/Notifications/NotificationsInstaller.h"
#include "game/Sources/Runtime/System/Notifications/RecordingLocalNotifications.h"
#include "game/Sources/Runtime/System/State/CurrentActivityState.h"
#include "game/Sources/Runtime/System/State/OpenRaceFromNotificationState.h"
#include "game/Sources/Runtime/System/State/SharedStateInstaller.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/game/Sources/Runtime/System/Notifications/NotificationsTest.h"

namespace Client::Runtime::Testing {
namespace {

// The installer in an application context with the profile and the providers bound: the
// container initialises the scheduler, the commands run in binding order, and the context's
// end disposes it.
struct NotificationsInstallation : NotificationsWorld, Engine::Testing::EngineTest {
    std::shared_ptr<RecordingLocalNotifications> device = std::make_shared<RecordingLocalNotifications>();

    NotificationsInstallation() {
        // The engine test's clock is the one installed; it shows the world's time.
        EngineTest::clock->SetLocalOffset(NotificationsWorld::clock->LocalOffset());
        // Both bases have a clock, hence the qualified names. The race stage was started by the
        // world's clock, so a different time here would change how much of it is left and whether
        // its reminder is due.
        EngineTest::clock->SetUtcNow(NotificationsWorld::clock->UtcNow());
        SharedStateInstaller shared;
        runtime.InstallApplication(shared);
        Engine::DiContainer& app = runtime.ApplicationContext();
        app.BindInstance(profile);
        app.BindInstance(Provider());
        app.BindInstance(std::make_shared<DailyChallengeConfigurationProvider>(registry));
        // Set before the install and the step, so that the launch data is already there when the
        // scheduler starts. The test expects it to have set OpenRaceFromNotificationState.
        device->SetLaunchNotification(LocalNotification{"t", "x", std::string("open_race")});
        NotificationsInstaller notifications(device, folder);
        runtime.InstallApplication(notifications);
        driver.Step();
    }
};

TEST_F(NotificationsInstallation, TheContainerStartsTheSchedulerAndItsCommandsRunInBindingOrder) {
    Engine::DiContainer& app = runtime.ApplicationContext();
    EXPECT_EQ(device->Initializations(), 1);
    EXPECT_TRUE(app.Resolve<OpenRaceFromNotificationState>()->Value());
    // Focus changes have no effect until an activity is set, so this has to come before the first
    // one.
    app.Resolve<CurrentActivityState>()->SetValue("Lobby");
    AppLifecycleHelper::RaiseFocusChanged(false);
    std::vector<std::string> texts;
    for (const auto& s : device->Pending()) texts.push_back(s.Notification.Text);
    // Every reminder of the world is due, so the list shows the binding order with no gaps. Level
    // 12 is the profile's level index 11 plus one.
    EXPECT_EQ(texts, (std::vector<std::string>{"daily", "level 12", "race", "rewards", "challenge"}));

    runtime.Shutdown();
    AppLifecycleHelper::RaiseFocusChanged(false);
    // The count stays at the five from the first focus loss; a scheduler still listening after the
    // shutdown would add to it.
    EXPECT_EQ(device->History().size(), 5u);
}

} // namespace
} // namespace Client::Runtime::Testing
