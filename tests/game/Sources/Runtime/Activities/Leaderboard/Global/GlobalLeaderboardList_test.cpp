/*
 * Plays the global leaderboard's climb animation in the loaded scene and checks which rows are
 * shown, hidden or renumbered. Most of the tests build the rows by hand with Climb, hand them to
 * the move command as a list and advance time with Run, since the move spreads over a wait and a
 * slide. The last test goes through the real path instead: the update command makes the table, the
 * behavior tree lists it and the content jumps to the player. Scene objects are found by name, so
 * the scene has to be loaded and the list active before anything is looked up.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Ui/CanvasGroup.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Global/CreateGlobalLeaderboardBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Global/ILeaderboardGlobalItemFactory.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Global/InitGlobalLeaderboardItemCommand.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Global/MovePlayerToGlobalLeaderboardPositionCommand.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Global/UpdateGlobalLeaderboardCommand.h"
#include "game/Sources/Runtime/Configuration/Features/BotsConfiguration.h"
#include "game/Sources/Runtime/System/Async/AsyncExtensions.h"
#include "packages/behaviortree-engine/Core/Runners/ComponentBehaviorTreeRunner.h"
#include "tests/game/Sources/Runtime/Activities/Leaderboard/LeaderboardSceneWorld.h"

namespace Client::Runtime::Testing {
namespace {

using View = Engine::Ref<LeaderboardGlobalItemView>;

// The leaderboard scene's hidden global list, shown for the test: rows made by its factory.
struct GlobalListTest : LeaderboardSceneWorld {
    std::shared_ptr<GlobalLeaderboardConfiguration> configuration = std::make_shared<GlobalLeaderboardConfiguration>();
    Engine::Ref<MovePlayerToGlobalLeaderboardPositionCommand> move;
    // Rows in the order Row made them. The tests address them by index, so the order of the calls
    // in Climb must not change.
    std::vector<View> views;

    GlobalListTest() {
        Table(30, 12);
        Load();
        Object("GlobalList")->SetActive(true);
        move = Find<MovePlayerToGlobalLeaderboardPositionCommand>();
        // The command gets the fixture's configuration object, so a test can alter the displayed
        // count later and the next move sees it.
        move->m_globalLeaderboardConfiguration = configuration;
        frames.Step(1);
    }
    // A row at `rank` (level `level`) under the list's content.
    View Row(int rank, int level, bool me) {
        const View view = runtime.Scenes()
                              .GetSceneByName(LeaderboardScene::Name)
                              .Container()
                              ->Resolve<ILeaderboardGlobalItemFactory>()
                              ->Create();
        view->GetTransform().SetParent(&Object("GlobalListContent")->GetTransform(), true);
        view->Fill(std::make_shared<GlobalLeaderboardPlayerModel>(me ? "Me" : "Bot" + std::to_string(rank), "av0", rank,
                                                                  level, me));
        views.push_back(view);
        return view;
    }
    // The list of a climb from 1000 to 995 (level 9 to 10) with the bots 996-999 between and
    // `below` bots from 1001 on (the old row's Position is 1000: the rows below it read one lower).
    void Climb(int below) {
        // Indices that result: 0 and 1 are the bots at 993 and 994, 2 is the player's new row, 3
        // to 6 the bots at 996 to 999, 7 the player's old row, and 8 onward the bots below it.
        Row(993, 20, false);
        Row(994, 20, false);
        Row(995, 10, true);
        for (int rank = 996; rank <= 999; ++rank)
            Row(rank, 10, false);
        Row(1000, 9, true);
        for (int i = 0; i < below; ++i)
            Row(1001 + i, 8, false);
        frames.Step(1);
    }
    std::string Read(const View& view, const std::string& child) { return Text(view->GetGameObject(), child); }
    Engine::GameObject& Dummy() { return Object("GlobalDummyRow").Value(); }
};

TEST_F(GlobalListTest, AClimbSlidesForItsRowsBetweenCountsTheRankAndTakesBackTheShift) {
    Climb(3);
    move->Execute(views, AsyncExtensions::CreateSceneLifetimeCancellationTokenSource(move->GetScene())).Forget();
    EXPECT_TRUE(Dummy().ActiveSelf());
    // The spare row stands in for the player during the slide. It starts from the old rank 1000
    // and has counted to 995 by the end.
    EXPECT_EQ(Read(View(&Dummy().GetComponent<LeaderboardGlobalItemView>().Value()), "Position"), "1000");
    EXPECT_EQ(views[2]->GetGameObject().GetComponent<Engine::CanvasGroup>()->Alpha(), 0.0f)
        << "the new row waits unseen";
    // The move waits 1 s, then slides for 0.5 + 0.2 × 4 = 1.3 s, the 4 being the rows between, so
    // it ends at 2.3 s. At 2.2 s the spare row is still shown; the further 0.3 s below passes the
    // end.
    Run(1.0 + 1.2);
    EXPECT_TRUE(Dummy().ActiveSelf()) << "0.5 + 0.2 × 4 s";
    EXPECT_EQ(Read(View(&Dummy().GetComponent<LeaderboardGlobalItemView>().Value()), "Level"), "10")
        << "the level counter stays";
    Run(0.3);
    EXPECT_FALSE(Dummy().ActiveSelf());
    EXPECT_EQ(Read(View(&Dummy().GetComponent<LeaderboardGlobalItemView>().Value()), "Position"), "995");
    // The level on a row reads one above the model's: the new row has level 10 and shows 11, as
    // the old one with level 9 showed 10.
    EXPECT_EQ(Read(views[2], "Level"), "11");
    EXPECT_EQ(views[2]->GetGameObject().GetComponent<Engine::CanvasGroup>()->Alpha(), 1.0f);
    EXPECT_FALSE(views[7]->GetGameObject().ActiveSelf()) << "the old row is hidden";
    std::vector<std::string> below;
    for (std::size_t i = 8; i < views.size(); ++i)
        below.push_back(Read(views[i], "Position"));
    // These rows were filled with 1001 to 1003. The list had them one rank lower to make room for
    // the old row; once that is hidden, each moves up by one.
    EXPECT_EQ(below, (std::vector<std::string>{"1000", "1001", "1002"}));
    EXPECT_EQ(Read(views[3], "Position"), "996") << "the rows between keep their ranks";
}

// D rows stay shown below the new rank; more are hidden from the lowest up.
TEST_F(GlobalListTest, RowsBeyondTheShownCountBelowTheNewRankAreHidden) {
    struct Case {
        int around;
        int hidden;
    };
    // With 12 rows below the new rank, a count of 10 leaves 12 - 10 = 2 to hide, while 20 covers
    // them all.
    for (const Case c : {Case{10, 2}, Case{20, 0}}) {
        SCOPED_TRACE(c.around);
        // Both cases use one scene, so the first case's rows must leave the content before Climb
        // adds new ones. In the first pass the list is empty and nothing is destroyed.
        for (const View& view : views)
            Engine::Object::DestroyImmediate(&view->GetGameObject());
        views.clear();
        configuration->DisplayedBotCountAroundPlayer = c.around;
        Climb(8); // 4 between, 8 below the old row: 12 below the new rank
        // No lifetime source is passed, so nothing cancels this move; 3 s is enough for its 2.3 s.
        move->Execute(views, nullptr).Forget();
        Run(3);
        int hidden = 0;
        for (std::size_t i = 8; i < views.size(); ++i)
            hidden += views[i]->GetGameObject().ActiveSelf() ? 0 : 1;
        EXPECT_EQ(hidden, c.hidden);
        if (c.hidden) {
            EXPECT_FALSE(views.back()->GetGameObject().ActiveSelf()) << "the lowest first";
        }
    }
}

// Mended: the move ran on no scene's lifetime; the scene's unload now ends it quietly.
TEST_F(GlobalListTest, TheSceneClosedDuringTheWaitOrTheSlideEndsTheMoveQuietly) {
    // The wait lasts 1 s and the slide ends at 2.3 s, so 0.5 closes the scene in the wait and 1.5
    // in the slide. The 2 s run after the unload goes past the move's normal end, where a late
    // step would log an error.
    for (const double closeAt : {0.5, 1.5}) {
        SCOPED_TRACE(closeAt);
        Climb(2);
        move->Execute(views, AsyncExtensions::CreateSceneLifetimeCancellationTokenSource(move->GetScene())).Forget();
        Run(closeAt);
        Unload();
        Run(2);
        EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
        // The rows and the move command belonged to the unloaded scene, so the views are dropped
        // and the command is looked up again after loading.
        views.clear();
        Load();
        Object("GlobalList")->SetActive(true);
        move = Find<MovePlayerToGlobalLeaderboardPositionCommand>();
        frames.Step(1);
    }
}

// The list over the real update: a first table (no move) is listed by rank, the top three
// apart, and the list jumps to the player's row without the spare row.
TEST_F(GlobalListTest, AnUnchangedRankJumpsToThePlayersRow) {
    configuration->DisplayedBotCountAroundPlayer = 3;
    configuration->StartPlayerPosition = 500;
    configuration->MinBotsCountBelowPlayer = 2;
    configuration->MaxLevel = 300;
    configuration->BotLevelSpread = 5;
    profile->SetCurrentLevel(9);
    auto list = Find<CreateGlobalLeaderboardBehaviorTree>();
    // The replacement must be in place before the runner executes. It takes the list's own move
    // state, so the tree sees whether this update moved the player.
    list->m_updateGlobalLeaderboardCommand = std::make_shared<UpdateGlobalLeaderboardCommand>(
        profile, save, names, configuration, avatars, list->m_movePlayerToGlobalLeaderboardPositionState);
    Object("GlobalLeaderboardRunner")->GetComponent<BehaviorTree::Engine::ComponentBehaviorTreeRunner>()->Execute();
    Run(1);
    EXPECT_FALSE(Dummy().ActiveSelf());
    EXPECT_EQ(Object("GlobalTop3")->GetTransform().ChildCount(), 3);
    const auto& content = Object("GlobalListContent")->GetTransform();
    ASSERT_GT(content.ChildCount(), 0);
    // Ranks 1 to 3 sit in the separate top group, so the first row of this list must rank above 3
    // in number. From there the ranks must rise strictly, which also rules out duplicates.
    int previous = 3;
    bool player = false;
    for (int i = 0; i < content.ChildCount(); ++i) {
        auto row = content.GetChild(i).GetGameObject().GetComponent<LeaderboardGlobalItemView>();
        if (!row)
            continue;
        EXPECT_GT(row->GlobalLeaderboardPlayerModel->Position, previous);
        previous = row->GlobalLeaderboardPlayerModel->Position;
        if (row->GlobalLeaderboardPlayerModel->IsMe) {
            player = true;
            EXPECT_EQ(Read(row, "Level"), "10");
            EXPECT_EQ(row->InitGlobalLeaderboardItemCommand()->m_background->GetColor(),
                      row->InitGlobalLeaderboardItemCommand()->m_isMeColor);
        }
    }
    EXPECT_TRUE(player);
    // An offset of zero would mean the content was still at its starting place.
    EXPECT_NE(dynamic_cast<Engine::RectTransform&>(Object("GlobalListContent")->GetTransform()).AnchoredPosition().y,
              0.0f)
        << "the list jumped to the player's row";
}

} // namespace
} // namespace Client::Runtime::Testing
