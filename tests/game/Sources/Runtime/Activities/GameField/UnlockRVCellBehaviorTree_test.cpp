/*
 * Taps rewarded-video cells on a small board and checks when the lock opens, what is sent and
 * counted, and what leaves the lock in place. The fixture wires the tree of each cell to the same
 * scripted connection check, scripted video and recording services, so counts add up across cells.
 * Tap calls a cell's tap runner directly and runs a few frames; the last test goes through pointer
 * input instead. Scripted answers have to be set before the tap that uses them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Input/ScriptedInputSource.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "game/Sources/Runtime/Activities/GameField/UnlockRVCellBehaviorTree.h"
#include "game/Sources/Runtime/System/Input/ColliderTapRunner.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "tests/game/Sources/Runtime/Activities/GameField/GameFieldBoardFixture.h"
#include "tests/game/Sources/Runtime/System/Analytics/TypedAnalyticsCommandsFixture.h"
#include "tests/game/Sources/Runtime/System/Interfaces/RecordingWeeklyQuestsObserver.h"

namespace Client::Runtime {
namespace {

using Analytics::Testing::DescribeEvent;
using Testing::GameFieldBoardTest;

// A connectivity check with a scripted answer, or a failure.
struct ScriptedCheck final : ICheckInternetConnectionCommand {
    bool connected = true;
    // Takes precedence over connected: when set, the task carries an exception and no answer.
    bool fails = false;
    // The answer is set before the task is returned, so the caller gets an already completed task.
    // The cancellation token is ignored.
    Engine::Task<bool> Execute(Engine::CancellationToken) override {
        Engine::TaskCompletionSource<bool> answer;
        if (fails)
            answer.SetException(std::make_exception_ptr(Engine::InvalidOperationError("no route to host")));
        else
            answer.SetResult(connected);
        return answer.Task();
    }
};

// The rewarded video: notes its source and what `during` sees, then reports `watched`.
struct ScriptedVideo final : BehaviorTree::Engine::ComponentBehaviorTree<ShowRewardedVideoInput> {
    // Read when the node runs, not when the tree is built, so a test can change it between taps.
    bool watched = true;
    std::vector<std::string> sources;
    std::function<void()> during;
    // The built node holds its input by value. One kept from an earlier run would report to that
    // run's ADCompleted, so caching is switched off.
    ScriptedVideo() { m_disableCache = true; }
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ScriptedVideo>(*this); }

protected:
    BehaviorTree::NodePtr Build(ShowRewardedVideoInput input) override {
        sources.push_back(input.Source);
        // Captures a reference to the component and a copy of the input, because the node runs
        // after Build has returned and its parameter is gone.
        return std::make_shared<BehaviorTree::ActionNode>([self = Engine::Ref<ScriptedVideo>(this), input] {
            // Called before the result is reported, so the hook sees the state while the video is
            // still pending.
            if (self->during) self->during();
            input.ADCompleted->SetValue(self->watched);
        });
    }
};

// A board with two rewarded-video cells at (0,0) and (1,0), a score lock at (2,0) and an open
// cell at (3,0); every cell's tree is wired to recording services.
struct UnlockRVTest : GameFieldBoardTest, Analytics::Testing::TypedAnalyticsCommandsFixture {
    std::shared_ptr<ScriptedCheck> check = std::make_shared<ScriptedCheck>();
    std::shared_ptr<ConnectionLostState> lost = std::make_shared<ConnectionLostState>();
    std::shared_ptr<RecordingWeeklyQuestsObserver> quests = std::make_shared<RecordingWeeklyQuestsObserver>();
    // One instance serves all cells, so opening two of them brings the value to 2.
    std::shared_ptr<UsedRvUnlockState> used = std::make_shared<UsedRvUnlockState>();
    std::shared_ptr<LevelMovesState> moves = std::make_shared<LevelMovesState>();
    Engine::GameObject& services = Engine::GameObject::Create("Services");
    ScriptedVideo& video = services.AddComponent<ScriptedVideo>();
    // The quit handler sits on an object of its own; the tests read whether it is on from that
    // object's active state.
    Engine::GameObject& quitObject = Engine::GameObject::Create("QuitHandler");
    GameSceneApplicationQuitHandler& quit = quitObject.AddComponent<GameSceneApplicationQuitHandler>();
    bool adCached = true;

    UnlockRVTest() {
        // The board has to be built first, since the loop below wires the cells it creates. The
        // score lock and the open cell are wired too, so their silence in the tests comes from the
        // tree's own decision and not from absent services.
        Build(Level({"pos:0.0;rv:True", "pos:1.0;stack:ab;rv:True", "pos:2.0;s:50", "pos:3.0"}));
        // Shows up as subtype=7 in the first item transaction.
        moves->SetValue(7);
        for (const auto& [coordinates, cell] : board.fieldView->FieldCells()) {
            UnlockRVCellBehaviorTree& tree = Tree(cell);
            tree.m_weeklyQuestsObserver = quests;
            tree.m_checkInternetConnectionCommand = check;
            tree.m_connectionLostState = lost;
            tree.m_playerProfile = profile;
            tree.m_sendScreenInteractionAnalyticsEventCommand =
                std::make_shared<Analytics::SendScreenInteractionAnalyticsEventCommand>(sender, gameMode);
            tree.m_usedRvUnlockState = used;
            tree.m_showRewardedVideoTree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<ShowRewardedVideoInput>>(&video);
            tree.m_sendGenericAnalyticsEventCommand = sender;
            tree.m_gameModeState = gameMode;
            tree.m_levelMovesState = moves;
            tree.m_gameSceneApplicationQuitHandler = quit;
            tree.m_gameFieldView = board.fieldView;
            // Captures the fixture, so adCached is read at each call and a test can flip it
            // between two taps.
            tree.m_hasCachedRewardedVideo = [this] { return adCached; };
        }
    }
    static UnlockRVCellBehaviorTree& Tree(const Engine::Ref<CellView>& cell) {
        return *cell->GetGameObject().GetComponentInChildren<UnlockRVCellBehaviorTree>(true);
    }
    Engine::Ref<CellView> At(int x) { return board.fieldView->GetCell({x, 0}); }
    // Taps the cell: its tap runner starts the tree, which runs to its end.
    void Tap(int x) {
        // Bypasses pointer input and starts what a touch would start; the frames that follow let
        // the tree finish.
        At(x)->GetGameObject().GetComponentInChildren<ColliderTapRunner>(true)->Execute();
        for (int i = 0; i < 5; ++i) runtime.RunFrame();
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        for (const auto& event : outlets.platform) events.push_back(DescribeEvent(event));
        return events;
    }
};

// Two rewarded-video cells opened one after the other: each sends the screen interaction, plays
// the video with the quit handler off, opens, counts and reports the cells left.
TEST_F(UnlockRVTest, AWatchedVideoOpensTheCellAndReportsTheCellsLeft) {
    // Starts false, so the expectation below fails if the video did not play at all as well as if
    // the handler stayed on.
    bool quitOffDuringVideo = false;
    video.during = [&] { quitOffDuringVideo = !quitObject.ActiveSelf(); };
    // Zero-based: the events report it as level=12.
    profile->SetCurrentLevel(11);
    Tap(0);
    EXPECT_EQ(At(0)->LockType(), CellLockType::None);
    EXPECT_EQ(At(1)->LockType(), CellLockType::RV);
    EXPECT_TRUE(quitOffDuringVideo);
    EXPECT_TRUE(quitObject.ActiveSelf()) << "back on after the video";
    EXPECT_EQ(video.sources, std::vector<std::string>{"adtile_rv"});
    // Changes just the reported detail to no_ad_available; the video still plays and the second
    // cell still opens.
    adCached = false;
    moves->SetValue(9);
    Tap(1);
    EXPECT_EQ(At(1)->LockType(), CellLockType::None);
    EXPECT_EQ(used->Value(), 2);
    // Two notifications per opened cell, in this order, with an amount of 1 each time and not a
    // running total.
    EXPECT_EQ(quests->Notifications(), (std::vector<std::pair<std::string, int>>{
                                           {"unlock_tiles", 1}, {"use_unlock_tile", 1}, {"unlock_tiles", 1}, {"use_unlock_tile", 1}}));
    // The balance is the number of rewarded-video cells left: two at the start, so 1 after the
    // first opens and 0 after the second. The subtype follows the moves value at the time of the
    // tap, 7 and then 9.
    EXPECT_EQ(Events(), (std::vector<std::string>{
                            "Screen_Interaction | screen_element=rv_tile | Journey | Game_Screen | details=\"ad_available\"",
                            "Item_Transaction | amount=1 | Journey | Game_Screen | balance=1 itemtype=\"adtile_rv\" level=12 "
                            "subtype=7 type=\"ad\"",
                            "Screen_Interaction | screen_element=rv_tile | Journey | Game_Screen | details=\"no_ad_available\"",
                            "Item_Transaction | amount=1 | Journey | Game_Screen | balance=0 itemtype=\"adtile_rv\" level=12 "
                            "subtype=9 type=\"ad\"",
                        }));
}

// What keeps the lock: no connection, a failing check, a video not watched, a cell without an
// RV lock (nothing sent at all).
TEST_F(UnlockRVTest, TheLockStaysWithoutAConnectionOrAWatchedVideo) {
    struct Case {
        const char* name;
        int x;
        bool connected, fails, watched;
        bool lostSet;
        std::vector<std::string> events; // event names
        std::vector<std::string> videos;
        bool logged;
    };
    // No row opens a cell, so the first three can tap cell 0 in turn. The failing check has
    // connected set to true to show that the exception alone counts as a lost connection.
    const Case cases[] = {
        {"offline", 0, false, false, true, true, {"Screen_Interaction"}, {}, false},
        {"the check fails", 0, true, true, true, true, {"Screen_Interaction"}, {}, true},
        {"video skipped", 0, true, false, false, false, {"Screen_Interaction"}, {"adtile_rv"}, false},
        {"a score lock", 2, true, false, true, false, {}, {}, false},
        {"an open cell", 3, true, false, true, false, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorders outlive a row, so they are emptied here to keep one row's entries out of
        // the next.
        outlets.platform.clear();
        video.sources.clear();
        log->Clear();
        int lostWrites = 0;
        // Counts change notifications instead of reading the state. Both connection rows expect
        // exactly one, although the state was already written by the first.
        Engine::Connection counting = lost->Changed.Connect([&] { ++lostWrites; });
        check->connected = c.connected;
        check->fails = c.fails;
        video.watched = c.watched;
        // Comparing with the lock type before the tap lets one check cover rewarded-video, score
        // and open cells.
        const CellLockType before = At(c.x)->LockType();
        Tap(c.x);
        EXPECT_EQ(At(c.x)->LockType(), before);
        EXPECT_EQ(lostWrites, c.lostSet ? 1 : 0);
        std::vector<std::string> names;
        for (const auto& event : outlets.platform) names.push_back(event.name);
        EXPECT_EQ(names, c.events);
        EXPECT_EQ(video.sources, c.videos);
        // The used count and the quest notifications are not reset between rows, so these checks
        // also cover the rows before.
        EXPECT_EQ(used->Value(), 0);
        EXPECT_TRUE(quests->Notifications().empty());
        EXPECT_TRUE(quitObject.ActiveSelf());
        // Compares in both directions: the text has to appear for the failing check and be absent
        // from the other rows, including the plain offline one.
        EXPECT_EQ(log->Contains("no route to host Check internet connection before showing rewarded video"), c.logged);
    }
}

// The tap runner on the cell's collider fires only for a touch that begins over that cell.
TEST_F(UnlockRVTest, ATouchOverTheCellStartsItsTree) {
    auto input = std::make_shared<Engine::ScriptedInputSource>();
    runtime.SetInputSource(input);
    runtime.RunFrame();
    // Projects the cell's world position through the board's camera, so the touch lands on the
    // cell wherever the board places it.
    const auto screen = [&](int x) {
        const Engine::Vector3 p = board.boardCamera->WorldToScreenPoint(At(x)->GetTransform().Position());
        return Engine::Vector2{p.x, p.y};
    };
    input->PressPointer(screen(3)); // an open cell: its tree runs and does nothing
    // A frame between press and release lets the runner see the touch begin before it ends.
    runtime.RunFrame();
    input->ReleasePointer(screen(3));
    for (int i = 0; i < 3; ++i) runtime.RunFrame();
    EXPECT_TRUE(outlets.platform.empty());
    EXPECT_EQ(At(1)->LockType(), CellLockType::RV);
    input->PressPointer(screen(1));
    runtime.RunFrame();
    input->ReleasePointer(screen(1));
    for (int i = 0; i < 5; ++i) runtime.RunFrame();
    // The scripted check and video keep their defaults, connected and watched, so a single touch
    // is enough to open the cell.
    EXPECT_EQ(At(1)->LockType(), CellLockType::None);
    EXPECT_EQ(At(0)->LockType(), CellLockType::RV) << "only the cell under the touch";
}

} // namespace
} // namespace Client::Runtime
