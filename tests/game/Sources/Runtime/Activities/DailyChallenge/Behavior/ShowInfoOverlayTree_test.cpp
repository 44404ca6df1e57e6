#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/HideInfoOverlayTree.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/ShowInfoOverlayTree.h"
#include "tests/game/Sources/Runtime/Activities/DailyChallenge/Behavior/WindowOverlaysWorld.h"

namespace Client::Runtime::Testing {
namespace {

namespace Overlays = DailyChallengeSceneOverlays;
using InfoOverlayTest = WindowOverlaysWorld;

std::string Interaction(const std::string& element) {
    return "Screen_Interaction | screen_element=" + element + " | Daily_Challenge | Calendar | null";
}

// The information button shows the overlay and reports it; its close hides it and reports
// that; the show on first use (not Unlocked yet) reports nothing.
TEST_F(InfoOverlayTest, TheButtonShowsTheOverlayAndTheCloseHidesItEachReportedOnceUnlocked) {
    Open();
    const struct {
        bool unlocked;
        Strings shown;
    } cases[] = {{false, {}}, {true, {Interaction("Show_Info")}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unlocked);
        Data().Unlocked = c.unlocked;
        Click(Named(Overlays::InfoButtonObject));
        EXPECT_TRUE(Shown(view->InfoOverlay()));
        EXPECT_EQ(Events(), c.shown);
        Click(&infoClose->GetGameObject());
        EXPECT_FALSE(Shown(view->InfoOverlay()));
        EXPECT_EQ(Events(), Strings{Interaction("Hide_Info")});
    }
    EXPECT_TRUE(Errors().empty());
}

// The start-up's first-use run of the show tree: Unlocked is read when the step runs, not when
// the tree is built.
TEST_F(InfoOverlayTest, UnlockedIsReadWhenTheStepRuns) {
    Open();
    Data().Unlocked = false;
    const BehaviorTree::NodePtr node = Find<ShowInfoOverlayTree>()->Execute();
    Data().Unlocked = true;
    node->OnStart();
    EXPECT_EQ(node->Execute(), BehaviorTree::NodeStatus::Success);
    node->OnEnd();
    EXPECT_EQ(Events(), Strings{Interaction("Show_Info")});
}

} // namespace
} // namespace Client::Runtime::Testing
