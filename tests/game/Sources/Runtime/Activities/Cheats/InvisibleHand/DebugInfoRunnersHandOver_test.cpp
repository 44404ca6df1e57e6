/*
 * Follows the debug overlay through its life beside a running level: while its scene is loaded,
 * three of the play's runners carry the overlay's tree, and after the unload they carry none. The
 * test plays one turn in each state. The first shows that a turn makes the overlay write its
 * labels again, the second that the level plays on without it.
 */
#include "game/Sources/Runtime/Activities/Cheats/InvisibleHand/DebugInfoRunnersHandOver.h"

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/Cheats/InvisibleHand/LevelDebugInfoTexts.h"

#include "tests/game/Sources/Runtime/Activities/Cheats/InvisibleHand/DebugInfoRun.h"

namespace Client::Cheats::Testing {
namespace {

struct DebugInfoRunnersHandOverTest : DebugInfoRunTest {
    // Read from the play afresh on every call. The runners belong to the level and not to the
    // overlay's scene, so the same three can be examined before and after the unload.
    std::vector<Engine::Ref<BehaviorTree::Engine::PlainTreeRunner>> HandRunners() const {
        const Runtime::GameFieldPlay& play = *root->Play;
        return {play.FieldModelRunner, play.LastHandRunner, play.NextHandRunner};
    }
};

TEST_F(DebugInfoRunnersHandOverTest, TheOverlayRunsOnTheHandAndBoardRunnersWhileItsSceneIsLoaded) {
    PlayWithDebugInfo(LevelWithAStack());
    for (const auto& runner : HandRunners()) {
        ASSERT_TRUE(runner);
        EXPECT_EQ(runner->m_tree.Get(), static_cast<BehaviorTree::Engine::ComponentBehaviorTree<>*>(tree.Get()));
        EXPECT_TRUE(runner->m_stopOnRepeat) << "a change during the first second restarts the overlay";
    }
    // The merge check's runner is the counterexample: the hand-over must not replace a tree that
    // is already there.
    EXPECT_NE(root->Play->MergeCheckRunner->m_tree.Get(), static_cast<BehaviorTree::Engine::ComponentBehaviorTree<>*>(tree.Get()))
        << "a runner with a tree of its own keeps it";
    EXPECT_TRUE(ItemNamed<Velostra::DebugMenu::IDebugItem>(DebugInfoTab, "Toggle all"));
    EXPECT_TRUE(ItemNamed<Velostra::DebugMenu::IDebugItem>(HandTab, "Refresh banks"));

    // A turn's board model runs the overlay: every stack label is written again, an open cell's
    // showing its stack as the turn left it.
    Set(DebugInfoTab, "Show stacks info", true);
    // A marker no stack would produce. Without it, a label whose cell did not change in the turn
    // would hold the right text even if nothing had written it again.
    for (const auto& label : view->StacksTexts()) label->SetText("stale");
    ASSERT_TRUE(Runtime::Testing::DrawnDrops::DropOnFreeCell(eye, *root->Play, root->Board));
    ASSERT_TRUE(RunUntil([&] { return root->Play->Idle(); }));
    const auto after = root->Play->FieldModel->Value();
    // Labels and cells are matched by index below, so a difference in size has to end the test
    // before the loop.
    ASSERT_EQ(after->FieldCells().size(), view->StacksTexts().size());
    for (std::size_t i = 0; i < after->FieldCells().size(); ++i) {
        const Runtime::CellModel& cell = after->FieldCells()[i].second;
        // A locked cell is expected to show an empty text, which also proves that its label was
        // written, since it held the marker before.
        EXPECT_EQ(view->StacksTexts()[i]->GetText(), cell.CellLocked() ? std::string() : LevelDebugInfoTexts::StackRuns(cell.Chips))
            << "cell " << i;
    }

    ASSERT_TRUE(Scenes().UnloadSceneAsync("DebugInfo"));
    // The unload is asynchronous, so the runners and the menu are looked at only once the scene is
    // really gone.
    ASSERT_TRUE(RunUntil([&] { return !Loaded("DebugInfo"); }));
    for (const auto& runner : HandRunners()) {
        EXPECT_FALSE(runner->m_tree) << "left treeless again";
        EXPECT_FALSE(runner->m_stopOnRepeat);
    }
    EXPECT_FALSE(ItemNamed<Velostra::DebugMenu::IDebugItem>(DebugInfoTab, "Toggle all")) << "the pages left with their scene";
    EXPECT_FALSE(ItemNamed<Velostra::DebugMenu::IDebugItem>(HandTab, "Refresh banks"));

    // The level goes on without the overlay (a frame drawn without it first: the last one drew
    // the overlay's objects, gone since).
    eye.Wait();
    // The same kind of turn as before, now with the three runners treeless: the play must still
    // come back to idle.
    ASSERT_TRUE(Runtime::Testing::DrawnDrops::DropOnFreeCell(eye, *root->Play, root->Board));
    EXPECT_TRUE(RunUntil([&] { return root->Play->Idle(); }));
    // Checked last, so that it covers the hand-over, the unload and the turn played without the
    // overlay.
    ExpectNoErrorLogged();
}

} // namespace
} // namespace Client::Cheats::Testing
