/*
 * Steps the close tree by hand through start, execute and end on an open calendar window, waits
 * for the scene and the loader's hold on it to go, then opens the window again and compares the
 * load log.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/CloseDailyChallengeWindowBehaviorTree.h"
#include "tests/game/Sources/Runtime/Activities/DailyChallenge/Behavior/CalendarWindowWorld.h"

namespace Client::Runtime::Testing {
namespace {

using CloseWindowTest = CalendarWindowWorld;

TEST_F(CloseWindowTest, TheCloseTreeUnloadsTheWindowThroughTheLoaderAndItOpensAgain) {
    Open();
    auto& close = Engine::GameObject::Create("Close").AddComponent<CloseDailyChallengeWindowBehaviorTree>();
    runtime.ApplicationContext().Inject(close);
    const BehaviorTree::NodePtr tree = close.Execute();
    tree->OnStart();
    EXPECT_EQ(tree->Execute(), BehaviorTree::NodeStatus::Success) << "queued, not waited for";
    tree->OnEnd();
    const auto held = loader->IsSceneLoaded(CalendarReload::SceneName);
    // Success comes before the unload has happened, so frames must pass first; the limit of ten
    // lets a stuck unload fail the checks below instead of looping forever.
    for (int frame = 0; frame < 10 && (IsOpen() || held->Check()); ++frame) Frames(1);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(held->Check()) << "the loader let it go";
    Open();
    EXPECT_EQ(loads, (std::vector<std::string>{"+DailyChallenge", "-DailyChallenge", "+DailyChallenge"}));
}

} // namespace
} // namespace Client::Runtime::Testing
