/*
 * Presses the LEVEL tab's debug actions against a running level and checks what they leave in the
 * profile, the counters, the menu and the popups. The load tests fill in an index or an id, press
 * a load action, then let ExpectReloadedLevel wait for the old level root to go and find the new
 * one before PlayedLevelId reads it. A load by id hands that id to the next level set-up through a
 * one-use holder, so the holder has to be checked before the reload. The win, loss and target
 * tests stay in one level and read its state right after the press. Pages must be registered
 * before an action is pressed, which PlayLevel does except in the lobby test.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/App/Application.h"
#include "game/Sources/Runtime/Activities/GameField/Targets/LevelTargetViews.h"
#include "game/Sources/Runtime/Configuration/DebugLoadLevelId.h"
#include "game/Sources/Runtime/Configuration/LevelsConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsLoadingConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsOrderConfiguration.h"
#include "game/Sources/Runtime/System/Configuration/LevelConfigurationInstaller.h"
#include "game/Sources/Runtime/System/State/LevelCounterStates.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "tests/game/Sources/Runtime/Activities/Cheats/Level/LevelPagesRun.h"

namespace Client::Cheats::Testing {
namespace {

using namespace Client::Runtime;

// ---- Loading a journey level ----

struct LevelLoadRun : LevelPagesRun {
    // Ids run from e2e_1 to e2e_50 at indexes 0 to 49, so positions 12, 30 and 45 used below exist
    // and 50 is the first index past the end.
    static constexpr int Levels = 50;

    // Opens the menu after the level is found, so that a later check that the menu is closed can
    // only pass if the action closed it.
    void PlayJourney() {
        PlayLevel(JourneyLevel(1), Levels);
        // A fatal assertion inside PlayLevel returns only from that function, so the failure has
        // to be asked for here before going on.
        if (HasFatalFailure()) return;
        Menu()->Activate();
    }
    // A level record of the run's kind with the id, outside the journey order.
    static std::shared_ptr<LevelConfiguration> LevelWithId(const std::string& id) {
        // Starting from a full journey record keeps the level playable; only its id differs.
        nlohmann::ordered_json level = JourneyLevel(1);
        level["Id"] = id;
        // The record passes through the configuration's own parser, wrapped as a list of one, so
        // the result has the type the loaded levels have. Null when the text does not yield at
        // least one level.
        auto levels = LevelsConfiguration::Create(nlohmann::ordered_json{{"Levels", {level}}}.dump());
        return levels && levels->Levels && !levels->Levels->empty() ? levels->Levels->front() : nullptr;
    }
};

TEST_F(LevelLoadRun, AnEmptyIdPlaysTheIndexFromAFreshLoseCountAndClosesTheMenu) {
    PlayJourney();
    auto profile = App<PlayerProfile>();
    // A count other than zero makes the reset visible.
    profile->SetCurrentLevelLoseNumber(3);
    // The index counts from zero, so 12 selects e2e_13. Level Id is not set here, which leaves the
    // choice to the index.
    SetLevelValue("Level Index", DM::Value(12));

    ASSERT_TRUE(PressLevel("Load Level"));

    EXPECT_EQ(profile->CurrentLevel(), 12);
    EXPECT_EQ(profile->CurrentLevelLoseNumber(), 0);
    EXPECT_FALSE(Menu()->IsActive());
    // Must come before PlayedLevelId, which reads through root: until the reload is awaited, root
    // still refers to the level Play loaded.
    ExpectReloadedLevel();
    EXPECT_EQ(PlayedLevelId(), "e2e_13");
}

TEST_F(LevelLoadRun, AnIdTwiceInTheOrderTakesItsFirstPosition) {
    PlayJourney();
    auto order = App<LevelsOrderConfiguration>();
    // Index 45 held e2e_46. Renaming it puts e2e_31 at both 30 and 45, so a search from the end
    // would give 45 and fail the checks below.
    order->Levels[45].first = "e2e_31";
    App<PlayerProfile>()->SetCurrentLevelLoseNumber(2);
    // A decoy: the id has to win over this index, and the item has to be overwritten with the
    // position found, 30.
    SetLevelValue("Level Index", DM::Value(7));
    SetLevelValue("Level Id", DM::Value("e2e_31"));

    ASSERT_TRUE(PressLevel("Load Level"));

    EXPECT_EQ(ValueItem("LEVEL", "Level Index")->Value(), DM::Value(30));
    EXPECT_EQ(App<PlayerProfile>()->CurrentLevel(), 30);
    EXPECT_EQ(App<PlayerProfile>()->CurrentLevelLoseNumber(), 0);
    EXPECT_FALSE(Menu()->IsActive());
    ExpectReloadedLevel();
    EXPECT_EQ(PlayedLevelId(), "e2e_31");
}

TEST_F(LevelLoadRun, ALocalLevelOutsideTheOrderIsPlayedNextWithoutTouchingTheProfile) {
    PlayJourney();
    App<LevelsLoadingConfiguration>()->UseLocalLevelsOnly = true;
    auto levels = App<LevelsConfiguration>();
    // Joins the list of levels but not the order, so the level can be found by id and has no
    // journey position.
    levels->Levels->push_back(LevelWithId("local_7"));
    App<PlayerProfile>()->SetCurrentLevelLoseNumber(2);
    SetLevelValue("Level Id", DM::Value("local_7"));

    ASSERT_TRUE(PressLevel("Load Level"));

    // The order's length, 50, stands for a level outside it: one past the last valid index, 49.
    EXPECT_EQ(ValueItem("LEVEL", "Level Index")->Value(), DM::Value(Levels));
    // Read before the reload, because the level set-up empties the holder when it takes the id.
    EXPECT_EQ(App<DebugLoadLevelId>()->Value(), std::optional<std::string>("local_7"));
    // The profile still points at the first level with its two losses, so this load leaves the
    // player's progress as it was. Contrast the loads by journey position, which move the level
    // and clear the losses.
    EXPECT_EQ(App<PlayerProfile>()->CurrentLevel(), 0);
    EXPECT_EQ(App<PlayerProfile>()->CurrentLevelLoseNumber(), 2);
    EXPECT_FALSE(Menu()->IsActive());
    ExpectReloadedLevel();
    EXPECT_EQ(PlayedLevelId(), "local_7");
    EXPECT_EQ(App<DebugLoadLevelId>()->Value(), std::nullopt) << "the set-up takes the id once";
}

// An id the order lacks is looked up in all levels only with UseLocalLevelsOnly.
TEST_F(LevelLoadRun, AnIdNoConfigurationServesIsLoggedAndChangesNothing) {
    PlayJourney();
    // Present for both cases below, so the second one fails because of the flag alone and not
    // because the level is missing.
    App<LevelsConfiguration>()->Levels->push_back(LevelWithId("local_7"));
    struct Case {
        const char* id;
        bool localOnly;
    };
    // The first id is in neither list although all levels are searched; the second is in the
    // levels, but the search is not widened to them.
    for (const Case& c : {Case{"nowhere", true}, Case{"local_7", false}}) {
        SCOPED_TRACE(c.id);
        App<LevelsLoadingConfiguration>()->UseLocalLevelsOnly = c.localOnly;
        App<PlayerProfile>()->SetCurrentLevelLoseNumber(2);
        // The message names this index and not the id, and the item must still hold 4 afterwards,
        // with no position written back.
        SetLevelValue("Level Index", DM::Value(4));
        SetLevelValue("Level Id", DM::Value(c.id));
        // Without this the second case could pass on the message logged by the first.
        log->Clear();

        ASSERT_TRUE(PressLevel("Load Level"));

        EXPECT_TRUE(log->Contains("No level 4 in configurations!"));
        EXPECT_EQ(ValueItem("LEVEL", "Level Index")->Value(), DM::Value(4));
        EXPECT_EQ(App<PlayerProfile>()->CurrentLevel(), 0);
        EXPECT_EQ(App<PlayerProfile>()->CurrentLevelLoseNumber(), 2);
        EXPECT_EQ(App<DebugLoadLevelId>()->Value(), std::nullopt);
        EXPECT_TRUE(Menu()->IsActive());
    }
    // A reload would take some frames to show, so a check right after the press proves little. The
    // reference turns false once the level root is destroyed; after 30 frames it must still hold.
    const Engine::Ref<GameFieldSceneRoot> before = root;
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_TRUE(before) << "the level was reloaded";
}

// ---- Loading a level of the level editor's daily-challenge file ----

struct DailyChallengeLoadRun : LevelLoadRun {
    // Asks the running application for its data folder on each call, so it can be used only while
    // an application exists.
    std::filesystem::path EditorFile() const {
        return Engine::Application::Current().PersistentDataPath() / DailyChallengeLevelsConst::DailyChallengesLevelsConfigurationPath;
    }
    // The file as the level editor saves it, holding levels with these ids.
    void SaveEditorFile(const std::vector<std::string>& ids) const {
        nlohmann::ordered_json levels = nlohmann::ordered_json::array();
        for (const std::string& id : ids) {
            nlohmann::ordered_json level = JourneyLevel(1);
            level["Id"] = id;
            levels.push_back(level);
        }
        // An output stream does not create missing folders, so they are made first.
        std::filesystem::create_directories(EditorFile().parent_path());
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // file is complete before an action reads it. An earlier file is replaced.
        std::ofstream(EditorFile()) << nlohmann::ordered_json{{"Levels", levels}}.dump();
    }
};

TEST_F(DailyChallengeLoadRun, AnEditorSavedLevelIsPlayedNext) {
    PlayJourney();
    App<LevelsLoadingConfiguration>()->UseLocalDailyChallengeLevelsOnly = true;
    // The wanted level is second in the file, so taking the first record regardless of the id
    // would show up as dc_3.
    SaveEditorFile({"dc_3", "dc_7"});
    SetLevelValue("Level Index", DM::Value(5));
    SetLevelValue("Level Id", DM::Value("dc_7"));

    ASSERT_TRUE(PressLevel("Load Daily Challenge Level"));

    // Unlike the journey load, which writes 50 for a level outside the order, this action replaces
    // the 5 with -1.
    EXPECT_EQ(ValueItem("LEVEL", "Level Index")->Value(), DM::Value(-1)) << "dc_7 is not in the journey";
    EXPECT_EQ(App<DebugDailyChallengeLoadLevelId>()->Value(), std::optional<std::string>("dc_7"));
    EXPECT_FALSE(Menu()->IsActive());
    ExpectReloadedLevel();
    EXPECT_EQ(PlayedLevelId(), "dc_7");
    EXPECT_EQ(App<DebugDailyChallengeLoadLevelId>()->Value(), std::nullopt) << "the set-up takes the id once";
}

// No file, then an id the file lacks: each logged, nothing changed; the list read once is kept,
// so a later press works with the file gone.
TEST_F(DailyChallengeLoadRun, AMissingFileOrIdChangesNothingAndTheListReadIsKept) {
    PlayJourney();
    SetLevelValue("Level Index", DM::Value(5));
    SetLevelValue("Level Id", DM::Value("dc_7"));

    ASSERT_TRUE(PressLevel("Load Daily Challenge Level"));
    EXPECT_TRUE(log->Contains("Can't load DailyChallengesLevelsConfiguration. Wrong file location."));

    // The first press found no file and must not have stored an empty list as the result, or this
    // file would not be read on the next press. It lacks dc_7, so that press gets one step further
    // and fails on the id.
    SaveEditorFile({"dc_3"});
    log->Clear();
    ASSERT_TRUE(PressLevel("Load Daily Challenge Level"));
    EXPECT_TRUE(log->Contains("No DC level with id dc_7"));

    // Checked after both failed presses: the index is still 5, so the -1 of a successful load is
    // not written on failure.
    EXPECT_EQ(ValueItem("LEVEL", "Level Index")->Value(), DM::Value(5));
    EXPECT_EQ(App<DebugDailyChallengeLoadLevelId>()->Value(), std::nullopt);
    EXPECT_TRUE(Menu()->IsActive());

    // With the file gone, dc_3 can come only from the list kept by the second press, even though
    // that press itself ended in an error.
    std::filesystem::remove(EditorFile());
    SetLevelValue("Level Id", DM::Value("dc_3"));
    ASSERT_TRUE(PressLevel("Load Daily Challenge Level"));
    EXPECT_EQ(App<DebugDailyChallengeLoadLevelId>()->Value(), std::optional<std::string>("dc_3"));
    EXPECT_FALSE(Menu()->IsActive());
}

// ---- Winning and losing at once ----

TEST_F(LevelPagesRun, PassLevelBeforeAMoveCountsOneMoveThenPlaysTheWin) {
    PlayLevel(JourneyLevel(1));
    Menu()->Activate();
    auto moves = Scene<LevelMovesState>();
    // The starting point for the count of one below; PassLevel has to add the move itself because
    // none was played.
    ASSERT_EQ(moves->Value(), 0);

    ASSERT_TRUE(PressLevel("PassLevel"));

    EXPECT_EQ(moves->Value(), 1);
    EXPECT_FALSE(Menu()->IsActive());
    // The popup comes up over later frames, so it is awaited, while the move count and the closed
    // menu are checked directly after the press.
    EXPECT_TRUE(RunUntil([&] { return root->Parts.WonPopup.View->GetGameObject().ActiveInHierarchy(); })) << "no level-won popup";
}

TEST_F(LevelPagesRun, LoseLevelCountsTheLossAndShowsTheGameOverPopup) {
    PlayLevel(JourneyLevel(1));
    Menu()->Activate();
    // Starting from 1 tells an increment, which gives 2, from a plain assignment of 1.
    App<PlayerProfile>()->SetCurrentLevelLoseNumber(1);

    ASSERT_TRUE(PressLevel("LoseLevel"));

    // The state and the loss count change during the press itself; only the popup needs frames to
    // run.
    EXPECT_TRUE(Scene<LoseLevelState>()->Value());
    EXPECT_EQ(App<PlayerProfile>()->CurrentLevelLoseNumber(), 2);
    EXPECT_FALSE(Menu()->IsActive());
    EXPECT_TRUE(RunUntil([&] { return root->Parts.GameOver.View->m_content->ActiveInHierarchy(); })) << "no game-over popup";
}

// Outside a level neither tree is there: each action logs and changes nothing.
TEST_F(LevelPagesRun, WithoutTheLevelsTreesWinAndLossAreLoggedAndChangeNothing) {
    EnterLobby();
    // RegisterLevelPages takes its container from a level's root, so here the page is registered
    // straight over the application's context, where the level's behavior trees are not found.
    Register<LevelDebugClass>(Game().ApplicationContext());
    Menu()->Activate();
    App<PlayerProfile>()->SetCurrentLevelLoseNumber(1);

    ASSERT_TRUE(PressLevel("PassLevel"));
    ASSERT_TRUE(PressLevel("LoseLevel"));

    EXPECT_TRUE(log->Contains("Can't find LevelWinBehaviorTree!"));
    EXPECT_TRUE(log->Contains("Can't find ShowGameOverPopupBehaviorTree!"));
    EXPECT_EQ(App<PlayerProfile>()->CurrentLevelLoseNumber(), 1);
    EXPECT_TRUE(Menu()->IsActive());
}

// ---- Score and collection targets ----

struct LevelTargetsRun : LevelPagesRun {
    // The collection targets are 3, small enough for an action that adds five to overshoot and
    // show the clamp. The score is a parameter because 0 makes a level without a score target.
    static nlohmann::ordered_json TargetsLevel(int score) {
        nlohmann::ordered_json level = JourneyLevel(1);
        level["TargetScore"] = score;
        level["TargetGems"] = 3;
        level["TargetHeartGems"] = 3;
        level["TargetStarGems"] = 3;
        level["TargetSleepingTile"] = 3;
        return level;
    }
    // The true argument extends the search to inactive objects, which the test without a score
    // target needs: its level has hidden the bar.
    Engine::Ref<ScoreTargetView> ScoreView() { return Scenes().FindObjectOfType<ScoreTargetView>(true); }
};

TEST_F(LevelTargetsRun, AddScoreStopsAtTheTargetAndFillsTheBar) {
    PlayLevel(TargetsLevel(100));
    auto score = Scene<LevelScoreState>();
    // Two short of the target: 98 + 5 would be 103, so the result of 100 shows the clamp.
    score->SetValue(98);

    ASSERT_TRUE(PressLevel("Add 5 score"));

    EXPECT_EQ(score->Value(), 100);
    const Engine::Ref<ScoreTargetView> view = ScoreView();
    ASSERT_TRUE(view && view->ScoreText() && view->SliderFillEffect() && view->SliderFillEffect()->Slider());
    EXPECT_EQ(view->ScoreText()->GetText(), "100/100");
    EXPECT_EQ(view->SliderFillEffect()->Slider()->Value(), 1.0f);

    // A second press at the target must not move the score past it.
    ASSERT_TRUE(PressLevel("Add 5 score"));
    EXPECT_EQ(score->Value(), 100);
}

// Without a score target the bar reads full, not the quotient of 0 by 0.
TEST_F(LevelTargetsRun, AddScoreWithoutAScoreTargetShowsAFullBar) {
    PlayLevel(TargetsLevel(0));
    const Engine::Ref<ScoreTargetView> view = ScoreView();
    ASSERT_TRUE(view && view->SliderFillEffect() && view->SliderFillEffect()->Slider());
    view->GetGameObject().SetActive(true); // the level hides the bar it does not need
    // A partly filled bar, so that the full one below must come from the press.
    view->SliderFillEffect()->Slider()->SetValue(0.25f);

    ASSERT_TRUE(PressLevel("Add 5 score"));

    const float fill = view->SliderFillEffect()->Slider()->Value();
    // Checked apart from the value so that a division of 0 by 0 is reported as such; NaN also
    // compares unequal to 1.0.
    EXPECT_FALSE(std::isnan(fill));
    EXPECT_EQ(fill, 1.0f);
    EXPECT_EQ(view->ScoreText()->GetText(), "0/0");
}

// Each counter through its own actions, in order: the counter after the press and the
// remaining count its view shows. A counter at its target takes no more changes.
TEST_F(LevelTargetsRun, CollectionActionsMoveTheirCounterAndItsView) {
    PlayLevel(TargetsLevel(6));
    // Reads the text the player sees. A missing view gives a text that matches no step, so the
    // test fails with a message instead of crashing.
    auto remaining = [&](const BaseLevelTargetView* view) {
        return view && view->Set() && view->Set()->m_text ? view->Set()->m_text->GetText() : std::string("<no view>");
    };
    // The counter counts up from 0 while the view counts down from 3, so after a gem is added they
    // read 1 and 2.
    struct Step {
        const char* press;
        int counter;
        const char* shown;
    };
    // The view pointer is borrowed from the scene and stays usable because this test never reloads
    // the level.
    struct Counter {
        std::shared_ptr<LevelTargetCounterState> state;
        const BaseLevelTargetView* view;
        std::vector<Step> steps;
    };
    // Steps build on each other within a counter, so their order matters. For gems: 1 + 5 is held
    // at 3 and shows 0, and the following Sub gem leaves 3, since a reached target is final. The
    // action names must match the menu's spelling letter for letter.
    const std::vector<Counter> counters = {
        {Scene<CollectGemsState>(), Scenes().FindObjectOfType<GemsTargetView>().Get(),
         {{"Add gem", 1, "2"}, {"Sub gem", 0, "3"}, {"Add gem", 1, "2"}, {"Add 5 gems", 3, "0"}, {"Sub gem", 3, "0"}}},
        {Scene<CollectHeartGemsState>(), Scenes().FindObjectOfType<HeartGemsTargetView>().Get(),
         {{"Add Heart gem", 1, "2"}, {"Sub Heart gem", 0, "3"}, {"Add 5 Heart gemw", 3, "0"}, {"Sub Heart gem", 3, "0"}}},
        {Scene<CollectStarGemsState>(), Scenes().FindObjectOfType<StarGemsTargetView>().Get(),
         {{"Add Star gem", 1, "2"}, {"Sub Star gem", 0, "3"}, {"Add 5 Star gemw", 3, "0"}, {"Add Star gem", 3, "0"}}},
        {Scene<CollectSleepingTileState>(), Scenes().FindObjectOfType<SleepingTileTargetView>().Get(),
         {{"Add sleeping tile", 1, "2"}, {"Add sleeping tile", 2, "1"}, {"Sub sleeping tile", 1, "2"}}},
    };
    for (const Counter& counter : counters) {
        for (const Step& step : counter.steps) {
            SCOPED_TRACE(step.press);
            ASSERT_TRUE(PressLevel(step.press));
            EXPECT_EQ(counter.state->Value(), step.counter);
            EXPECT_EQ(remaining(counter.view), step.shown);
        }
    }
}

// With the target's view not shown the counter still moves; only the view's update is skipped.
TEST_F(LevelTargetsRun, AnActionWithoutItsViewMovesTheCounterOnly) {
    PlayLevel(TargetsLevel(6));
    const Engine::Ref<GemsTargetView> view = Scenes().FindObjectOfType<GemsTargetView>();
    ASSERT_TRUE(view && view->Set() && view->Set()->m_text);
    // Copied before the press, so the comparison below is against the old text and not the label's
    // current one.
    const std::string shown = view->Set()->m_text->GetText();
    // Hidden only after it was found, and the reference is kept, so its text can still be read
    // while it is inactive.
    view->GetGameObject().SetActive(false);

    ASSERT_TRUE(PressLevel("Add gem"));

    EXPECT_EQ(Scene<CollectGemsState>()->Value(), 1);
    EXPECT_EQ(view->Set()->m_text->GetText(), shown);
    ExpectNoErrorLogged();
}

} // namespace
} // namespace Client::Cheats::Testing
