/*
 * Checks that the wheel page's two actions raise the wheel progress in the profile, announce the
 * new value and switch on the state that asks the lobby for an update. The fixture makes sure a
 * wheel record exists, records each value its change event carries and registers the page. It
 * takes the lobby state from the application, so the tests see what the page writes there.
 */
#include "game/Sources/Runtime/Activities/Cheats/General/WinnersWheelDebugClass.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Configuration/PlayerProfile/WinnersWheelData.h"
#include "game/Sources/Runtime/System/State/WinnersWheelStates.h"
#include "tests/game/Sources/Runtime/Activities/Cheats/General/ProgressPagesTest.h"

namespace Client::Cheats::Testing {
namespace {

const std::string Page = "Client.Cheats.WinnersWheelDebugClass";

struct WinnersWheelPageTest : ProgressPagesTest {
    std::shared_ptr<Runtime::WinnersWheelData> wheel;
    std::shared_ptr<Runtime::ShowLobbyWinnersWheelUpdateState> showUpdate = App<Runtime::ShowLobbyWinnersWheelUpdateState>();
    // The values are kept, not just a count, so one comparison proves both that a single event
    // came and that it carried the new progress.
    std::vector<int> raised;
    Engine::Connection changed;

    WinnersWheelPageTest() {
        if (!profile->WinnersWheelData()) profile->SetWinnersWheelData(std::make_shared<Runtime::WinnersWheelData>());
        wheel = profile->WinnersWheelData();
        changed = wheel->WinnersWheelProgressChanged.Connect([this](int value) { raised.push_back(value); });
        Register<WinnersWheelDebugClass>();
    }
};

TEST_F(WinnersWheelPageTest, FilesEveryItemAsDeclared) {
    EXPECT_EQ(Filed(Page), (Lines{
                               "WINNERS WHEEL | - | AddProgress | Add 1 progress |  | action",
                               "WINNERS WHEEL | - | Add10Progress | Add 10 progress |  | action",
                           }));
}

// Through the setter: one change event with the new value, and the lobby asked to play the
// button's update.
TEST_F(WinnersWheelPageTest, AddingProgressRaisesOnceAndAsksTheLobbyForTheUpdate) {
    struct Case {
        const char* action;
        int before;
        int after;
    };
    for (const Case& c : {Case{"AddProgress", 3, 4}, Case{"Add10Progress", 4, 14}}) {
        SCOPED_TRACE(c.action);
        // The setup goes through the same setter that raises the event, so the list has to be
        // cleared after this write, not before. The lobby state is then put back to false, so a
        // true at the end can only come from the press.
        wheel->SetWinnersWheelProgress(c.before);
        raised.clear();
        showUpdate->SetValue(false);
        Press(Page + "." + c.action);
        EXPECT_EQ(wheel->WinnersWheelProgress(), c.after);
        EXPECT_EQ(raised, std::vector<int>{c.after});
        EXPECT_TRUE(showUpdate->Value());
    }
}

TEST_F(WinnersWheelPageTest, WithoutAWheelRecordNothingChanges) {
    // The fixture's own pointer still holds the old wheel, but the profile no longer names one,
    // and the page has to go by the profile. The lobby must not be asked for an update when no
    // progress was added.
    profile->SetWinnersWheelData(nullptr);
    showUpdate->SetValue(false);
    log->Clear();
    Press(Page + ".AddProgress");
    EXPECT_TRUE(log->Contains("no wheel record"));
    EXPECT_FALSE(showUpdate->Value());
}

} // namespace
} // namespace Client::Cheats::Testing
