#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Math/Vector3.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/ToggleEnablingDailyChallengeNotificationsTree.h"
#include "tests/game/Sources/Runtime/Activities/DailyChallenge/Behavior/WindowOverlaysWorld.h"

namespace Client::Runtime::Testing {
namespace {

namespace Overlays = DailyChallengeSceneOverlays;
using ReminderToggleTest = WindowOverlaysWorld;

const std::string Checkbox = "Screen_Interaction | screen_element=NotificationsCheckbox | Daily_Challenge | Calendar | null";

// With the permission granted a tap flips the flag and the checkmark, plays the haptic and
// reports once; the warning popup stays hidden.
TEST_F(ReminderToggleTest, WithPermissionATapFlipsTheFlagAndTheCheckmark) {
    for (const Status status : {Status::Authorized, Status::Provisional, Status::Ephemeral}) {
        SCOPED_TRACE(static_cast<int>(status));
        permission->status = status;
        Data().IsNotificationsEnabled = true;
        if (!view) Open();
        for (const bool expected : {false, true}) {
            Click(checkbox.Get());
            EXPECT_EQ(Data().IsNotificationsEnabled, expected);
            EXPECT_EQ(Shown(checkmark), expected);
            EXPECT_EQ(Events(), Strings{Checkbox});
        }
        EXPECT_FALSE(Shown(Named(Overlays::NotificationsWarningObject)));
        EXPECT_EQ(Plays(), (Strings{"PlayPreset 6", "PlayPreset 6"}));
        haptics->ClearCalls();
    }
}

// Without permission a tap shows the warning popup and restarts its appear effect from its
// start; the flag and the checkmark stay; the haptic and the event still go. "OK" closes it.
TEST_F(ReminderToggleTest, WithoutPermissionATapShowsTheWarningAndKeepsTheFlag) {
    for (const Status status : {Status::NotDetermined, Status::Denied}) {
        SCOPED_TRACE(static_cast<int>(status));
        permission->status = status;
        Data().IsNotificationsEnabled = true;
        if (!view) Open();
        Engine::Ref<ToggleEnablingDailyChallengeNotificationsTree> tree = Find<ToggleEnablingDailyChallengeNotificationsTree>();
        Effects::Effect<>& appear = *tree->m_appearEffect;
        Engine::Transform& panel = appear.GetGameObject().GetTransform();
        checkmark->SetActive(true);

        Click(checkbox.Get());
        EXPECT_TRUE(Shown(Named(Overlays::NotificationsWarningObject)));
        EXPECT_TRUE(appear.IsPlaying());
        Frames(1);
        const float partway = panel.LocalScale().x;
        EXPECT_GT(partway, 0.6f);
        EXPECT_LT(partway, 1.0f);
        Click(checkbox.Get()); // one frame into the new play
        EXPECT_TRUE(appear.IsPlaying()) << "not played again";
        EXPECT_LT(panel.LocalScale().x, partway) << "not restarted from its start";
        EXPECT_TRUE(Data().IsNotificationsEnabled);
        EXPECT_TRUE(Shown(checkmark));
        EXPECT_EQ(Events(), (Strings{Checkbox, Checkbox}));
        EXPECT_EQ(Plays(), (Strings{"PlayPreset 6", "PlayPreset 6"}));
        haptics->ClearCalls();

        Frames(5);
        EXPECT_FALSE(appear.IsPlaying());
        EXPECT_FLOAT_EQ(panel.LocalScale().x, 1.0f);
        Click(Named(Overlays::NotificationsWarningCloseObject));
        EXPECT_FALSE(Shown(Named(Overlays::NotificationsWarningObject)));
    }
    EXPECT_TRUE(Errors().empty());
}

} // namespace
} // namespace Client::Runtime::Testing
