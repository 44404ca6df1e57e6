/*
 * Drives the streak page through its menu items and checks the streak record in the profile that
 * the items write. The fixture makes sure a record exists, keeps its own pointer to it, counts its
 * change events and only then registers the page. Tests press an action by the page's name, a dot
 * and the member's name, then compare the record with the value the menu reads back.
 */
#include "game/Sources/Runtime/Activities/Cheats/General/StreakDebugClass.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Configuration/PlayerProfile/Streak.h"
#include "tests/game/Sources/Runtime/Activities/Cheats/General/ProgressPagesTest.h"

namespace Client::Cheats::Testing {
namespace {

const std::string StreakPage = "Client.Cheats.StreakDebugClass";

struct StreakPageTest : ProgressPagesTest {
    std::shared_ptr<Runtime::Streak> streak;
    int changes = 0;
    Engine::Connection changed;

    StreakPageTest() {
        if (!profile->Streak()) profile->SetStreak(std::make_shared<Runtime::Streak>());
        streak = profile->Streak();
        changed = streak->StreakProgressChanged.Connect([this] { ++changes; });
        Register<StreakDebugClass>();
    }
};

TEST_F(StreakPageTest, FilesEveryItemAsDeclared) {
    EXPECT_EQ(Filed(StreakPage), (Lines{
                               "STREAK | StreakProgress | m_streakProgress | Streak Progress: | Current Streak Progress | read-only value",
                               "STREAK | StreakProgress | AddStreakScore | Add Streak Progress |  | action",
                               "STREAK | StreakProgress | AddStreakScore100 | Set Streak Progress = 100 |  | action",
                               "STREAK | StreakProgress | SubtractStreakScore | Subtract Streak Progress |  | action",
                           }));
}

// Each action from a starting progress: written directly (no change event), the menu's value
// following it.
TEST_F(StreakPageTest, ActionsWriteTheProgressDirectly) {
    struct Case {
        const char* action;
        int before;
        int after;
    };
    // Subtracting is not a plain minus one: 250 drops straight to 100, 50 loses one and gives 49,
    // and both 0 and -4 end at 0. AddStreakScore100 sets instead of adding, so 7 and 400 both end
    // at 100.
    const Case cases[] = {
        {"SubtractStreakScore", 0, 0},   {"SubtractStreakScore", 250, 100}, {"SubtractStreakScore", 50, 49},
        {"SubtractStreakScore", -4, 0},  {"AddStreakScore", 100, 101},      {"AddStreakScore", 0, 1},
        {"AddStreakScore100", 7, 100},   {"AddStreakScore100", 400, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " at " + std::to_string(c.before));
        // The event count is checked once after the whole table, so this setup write has to stay
        // silent as well as the actions.
        streak->SetProgress(c.before);
        Press(StreakPage + "." + c.action);
        EXPECT_EQ(streak->Progress(), c.after);
        EXPECT_EQ(Read(StreakPage + ".m_streakProgress"), c.after);
    }
    EXPECT_EQ(changes, 0) << "the streak's change event was raised";
}

TEST_F(StreakPageTest, WithoutAStreakRecordTheActionsLogAndTheValueReadsZero) {
    // The page was registered while a record existed, so this passes only if the page looks the
    // record up at the time of the press and of the read.
    profile->SetStreak(nullptr);
    log->Clear();
    Press(StreakPage + ".AddStreakScore");
    EXPECT_TRUE(log->Contains("no streak record"));
    EXPECT_EQ(Read(StreakPage + ".m_streakProgress"), 0);
}

} // namespace
} // namespace Client::Cheats::Testing
