/*
 * Exercises the join-race banner without a level around it. The fixture builds the banner's parts
 * in a small scene, and the tests set race data or configuration, run the banner's behavior tree
 * for a display source, then read the view, the place state and the race's flags. Frames and the
 * race service share one clock: Wait steps frames so that fades and durations play, while Advance
 * jumps over a cooldown without drawing. A test that edits the configuration calls Reconfigure
 * before it runs the tree.
 */
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "engine/Input/ScriptedInputSource.h"
#include "engine/Render/HeadlessRenderer.h"
#include "engine/Render/Screen.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/EventSystem.h"
#include "game/Sources/Runtime/Activities/GameField/JoinRaceNotification/JoinRaceNotice.h"
#include "game/Sources/Runtime/Activities/GameField/JoinRaceNotification/JoinRaceNotificationParts.h"
#include "game/Sources/Runtime/Activities/GameField/JoinRaceNotification/RaceNotices.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/game/Sources/Runtime/Activities/Race/RaceWorld.h"
#include "tests/support/PlayerEye.h"

namespace Client::Runtime::Testing {
namespace {

using namespace std::chrono_literals;
using Source = JoinRaceDisplaySource;
namespace BTE = BehaviorTree::Engine;

// The game field's join-race banner as "Activity_Main" holds it (JoinRaceNotificationParts),
// over RaceWorld's real race service on its fake clock, drawn headless on a 720 x 1280 screen
// and pressed through the scripted input. The race is unlocked and idle, out of any cooldown;
// every stage may show the banner at once (cooldowns 0) and the banner stays 4 s.
struct JoinRaceBannerTest : Engine::Testing::EngineTest, RaceWorld {
    SeededRandom random{3};
    // The runtime draws into this renderer and reads this input source, and the eye works on the
    // same two objects, so a tap lands where the text was really drawn.
    std::shared_ptr<Engine::HeadlessRenderer> renderer = std::make_shared<Engine::HeadlessRenderer>();
    std::shared_ptr<Engine::ScriptedInputSource> input = std::make_shared<Engine::ScriptedInputSource>();
    // Frames over the process clock, RaceWorld's.
    Engine::FrameDriver frames{runtime, *RaceWorld::clock};
    // Declared after the renderer, the input and the frame driver, because members are initialised
    // in order and this one dereferences the first two and steps the third.
    Engine::Testing::PlayerEye eye{*renderer, *input, [this] { frames.Step(1); }};
    std::shared_ptr<FixedConfiguration<GameConfiguration>> game = std::make_shared<FixedConfiguration<GameConfiguration>>();
    std::shared_ptr<GameModeState> mode = std::make_shared<GameModeState>();
    std::shared_ptr<IngameBannerPlaceAvailableState> place = std::make_shared<IngameBannerPlaceAvailableState>();
    // Empty until the scene's build callback has run, which is why the constructor waits for the
    // load.
    JoinRaceNotificationParts parts;

    JoinRaceBannerTest() {
        Engine::Screen::SetSize(720, 1280);
        runtime.SetRenderer(renderer);
        runtime.SetInputSource(input);
        game->value->LteNotificationDuration = 4;
        configuration.FtueStage->LevelPopUpActiveCooldown = 0;
        // Added before the loop below so that its cooldown is set to 0 with the others.
        configuration.RegularStages->push_back(Stage("r3"));
        for (StageConfiguration& stage : *configuration.RegularStages) stage.LevelPopUpActiveCooldown = 0;
        Configure();
        Race().Unlocked = true;
        // Bound before the scene is loaded, so the application context is complete when the
        // banner's parts are built.
        auto& app = runtime.ApplicationContext();
        app.BindInstance<PlayerProfile>(profile);
        app.BindInstance<RaceConfigurationProvider>(provider);
        app.BindInstance<RaceService>(service);
        app.BindInstance<IConfigurationProvider<GameConfiguration>>(game);
        app.BindInstance<GameModeState>(mode);
        app.BindInstance<IngameBannerPlaceAvailableState>(place);
        runtime.Scenes().Registry().Register("Activity_Main", [this](Engine::SceneBuildContext& context) {
            context.CreateGameObject("EventSystem").AddComponent<Engine::EventSystem>();
            parts = JoinRaceNotificationParts::Build(context.CreateGameObject("GameFieldScene").GetTransform());
        });
        auto load = runtime.Scenes().LoadSceneAsync("Activity_Main", Engine::LoadSceneMode::Additive);
        // The load takes frames to finish. The limit of 10 makes a stuck load fail the expectation
        // below instead of hanging the run.
        for (int i = 0; i < 10 && !load->IsDone(); ++i) frames.Step(1);
        EXPECT_TRUE(load->IsDone());
        frames.Step(1);
    }

    // Clears the saved configuration before Configure, so the values in force before the edit do
    // not stay in place.
    void Reconfigure() {
        provider->ClearSavedConfiguration();
        Configure();
    }
    // Runs the banner's tree for `source` on its instruction, as the level start does.
    void Run(Source source) {
        // Execute builds the run for the source and the instruction then plays it. A refused
        // source therefore throws out of Execute before anything has been played.
        parts.Tree->GetGameObject().GetComponent<BTE::BehaviorTreeYieldInstruction>()->Run(parts.Tree->Execute(source));
        frames.Step(1);
    }
    void Wait(std::chrono::milliseconds time) { frames.StepFor(time); }
    // The object stays active while it fades out, so this turns false only when the banner has
    // left completely. Alpha tells whether a fade is under way.
    bool Shown() const { return parts.View->GetGameObject().ActiveSelf(); }
    std::string Label() const { return parts.View->RaceStageText()->GetText(); }
    float Alpha() const { return parts.View->GetGameObject().GetComponent<Engine::CanvasGroup>()->Alpha(); }
    // A stage started and closed now, as the race screen's close button does.
    void CloseAStage() {
        // Finishing the stage clears JoinRaceStageNotificationShown and starts the stage's
        // cooldown, which is what lets a later level start show the banner once more.
        service->StartRaceStage();
        service->FinishStage();
        Reconfigure();
    }
};

TEST_F(JoinRaceBannerTest, NothingShowsInTheDailyChallengeWhileLockedOrStartedOrInTheCooldown) {
    struct Case {
        const char* name;
        std::function<void(JoinRaceBannerTest&)> set;
    };
    // Each entry breaks one condition for showing and leaves the others met, so a banner that
    // appears points at the one check that failed. With both sources this makes eight rounds.
    const std::vector<Case> cases{
        {"daily challenge", [](JoinRaceBannerTest& t) { t.mode->SetValue(GameMode::DailyChallenge); }},
        {"locked", [](JoinRaceBannerTest& t) { t.Race().Unlocked = false; }},
        {"a stage started", [](JoinRaceBannerTest& t) { t.service->StartRaceStage(); }},
        {"cooldown", [](JoinRaceBannerTest& t) { t.Race().NextRaceAvailableTime = Engine::DateTime::UtcNow() + Engine::TimeSpan::FromMinutes(1); }},
    };
    for (const Case& c : cases) {
        for (Source source : {Source::LevelStart, Source::WinScreen}) {
            SCOPED_TRACE(std::string(c.name) + " " + std::string(Engine::Enum::Name(source)));
            // Undoes the round before: a started stage, a cooldown or the daily challenge mode
            // would otherwise block the banner for the wrong reason. The fresh race data is
            // assigned into the existing object, so whoever shares the pointer sees the reset too.
            service->ResetEvent();
            Reconfigure();
            *profile->RaceData = RaceData();
            Race().Unlocked = true;
            mode->SetValue(GameMode::Journey);
            // Applied after the reset, which would otherwise wipe it out.
            c.set(*this);
            Run(source);
            EXPECT_FALSE(Shown());
            EXPECT_TRUE(place->Value());
            // A blocked attempt must leave both flags down, or the banner would count as already
            // shown once the obstacle is gone.
            EXPECT_FALSE(Race().JoinRaceEventNotificationShown);
            EXPECT_FALSE(Race().JoinRaceStageNotificationShown);
        }
    }
}

TEST_F(JoinRaceBannerTest, AStartNeverShownBeforeTheFirstStageSetsItsFlagAtTheFirstLevelStartAfterTheCooldown) {
    configuration.LevelPopUpStart = -1;
    Reconfigure();
    // The cooldown ends in 10 minutes, so the first run falls inside it and the run after the
    // 11-minute jump falls outside.
    Race().NextRaceAvailableTime = Engine::DateTime::UtcNow() + Engine::TimeSpan::FromMinutes(10);
    Run(Source::LevelStart);
    EXPECT_FALSE(Race().JoinRaceEventNotificationShown) << "nothing happens in the cooldown";
    RaceWorld::clock->Advance(Engine::TimeSpan::FromMinutes(11));
    Run(Source::LevelStart);
    EXPECT_TRUE(Race().JoinRaceEventNotificationShown);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(place->Value());

    // The first-time stage never shown has the same effect.
    configuration.LevelPopUpStart = 0;
    // A cooldown of -1 means the stage never shows the banner, whereas 0 means at once.
    // LevelPopUpStart goes back to 0 so that the stage's setting alone is responsible here.
    configuration.FtueStage->LevelPopUpActiveCooldown = -1;
    Reconfigure();
    // Lowered by hand because the first half raised it; left up, the expectation below would pass
    // without the run doing anything.
    Race().JoinRaceEventNotificationShown = false;
    Run(Source::LevelStart);
    EXPECT_TRUE(Race().JoinRaceEventNotificationShown);
    EXPECT_FALSE(Shown());
}

TEST_F(JoinRaceBannerTest, AfterAClosedStageTheLevelStartShowsItOnceTheCooldownHasPassedAndNotAgainUntilTheNextCloses) {
    configuration.FtueStage->LevelPopUpActiveCooldown = 600;
    Reconfigure();
    CloseAStage();
    RaceWorld::clock->Advance(Engine::TimeSpan::FromSeconds(300));
    Run(Source::LevelStart);
    EXPECT_FALSE(Shown()) << "5 of the 10 minutes";
    EXPECT_FALSE(Race().JoinRaceStageNotificationShown);

    // 300 + 301 = 601 seconds since the stage closed, one past the cooldown of 600.
    RaceWorld::clock->Advance(Engine::TimeSpan::FromSeconds(301));
    Run(Source::LevelStart);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Race().JoinRaceStageNotificationShown);
    // Longer than the 4 s stay plus the fade, so the next run starts with no banner up and a
    // second showing would be noticed.
    Wait(5s);
    EXPECT_FALSE(Shown());
    Run(Source::LevelStart);
    EXPECT_FALSE(Shown()) << "once until the next stage closes";

    // Closing another stage lowers the stage flag, but the new cooldown has to pass as well before
    // the banner returns.
    CloseAStage();
    EXPECT_FALSE(Race().JoinRaceStageNotificationShown);
    RaceWorld::clock->Advance(Engine::TimeSpan::FromSeconds(601));
    Run(Source::LevelStart);
    EXPECT_TRUE(Shown());
}

TEST_F(JoinRaceBannerTest, AtTheLevelStartItTakesThePlaceShowsTheStageNumberAndHidesAfterItsDuration) {
    Race().FtuePassed = true;
    // The index counts from 0 and the label from 1, so index 2 reads "Stage 3".
    Race().CurrentStageIndex = 2;
    Run(Source::LevelStart);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(place->Value()) << "the banner takes the place";
    EXPECT_EQ(Label(), "Stage 3");
    EXPECT_TRUE(Race().JoinRaceEventNotificationShown) << "no event runs yet: the event's flag";
    Wait(300ms); // faded in
    EXPECT_TRUE(eye.Shows("Join the race!"));
    EXPECT_TRUE(eye.Shows("Stage 3"));
    // With the 300 ms above this makes about 3.9 s, just short of the 4 s stay. The 400 ms that
    // follow reach about 4.3 s, enough for the fade out too.
    Wait(3600ms);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(place->Value());
    Wait(400ms); // 4 s, then the fade out
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(place->Value());
}

TEST_F(JoinRaceBannerTest, TheWinScreenShowsItWhenIdleAndLeavesIt) {
    Run(Source::WinScreen);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Label(), "Stage 1");
    EXPECT_FALSE(Race().JoinRaceEventNotificationShown) << "the win screen sets no flag";
    // Well past the 4 s that end the banner at a level start; the win screen's banner has no such
    // end. The full alpha shows that no fade out has begun either.
    Wait(10s);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(JoinRaceBannerTest, ASecondShowWritesTheNumberIntoTheTemplateAgainAndStrayBracesStay) {
    // Only {0} is a place for the number. {bonus} has to come through untouched and not be treated
    // as a format error.
    parts.View->RaceStageText()->SetText("Stage {0} {bonus}");
    Race().FtuePassed = true;
    Race().CurrentStageIndex = 2;
    Run(Source::WinScreen);
    EXPECT_EQ(Label(), "Stage 3 {bonus}");
    // The hide is not awaited; the second of frames below plays its fade to the end.
    JoinRaceNotice(parts.Tree).HideAsync().Forget();
    Wait(1s);
    ASSERT_FALSE(Shown());
    // If the first run had replaced the template by its result, no {0} would be left and the label
    // would still read "Stage 3 {bonus}".
    Race().CurrentStageIndex = 0;
    Run(Source::WinScreen);
    EXPECT_EQ(Label(), "Stage 1 {bonus}") << "the template, not the text shown before";
}

TEST_F(JoinRaceBannerTest, ADisplaySourceOutsideTheTwoIsRefusedNamingIt) {
    try {
        // The value 2 is neither LevelStart nor WinScreen. The error comes from Execute itself, so
        // no instruction is needed to provoke it.
        parts.Tree->Execute(static_cast<Source>(2));
        FAIL() << "no error";
    } catch (const Engine::ArgumentOutOfRangeError& error) {
        EXPECT_NE(std::string(error.what()).find("displaySource"), std::string::npos) << error.what();
    }
}

TEST_F(JoinRaceBannerTest, TheExitsHidePlaysToItsEndAndFinishesAtOnceWithoutABanner) {
    Engine::Task<> none = JoinRaceNotice(parts.Tree).HideAsync();
    EXPECT_TRUE(none.IsCompleted()) << "nothing shown";
    Run(Source::WinScreen);
    Engine::Task<> hide = JoinRaceNotice(parts.Tree).HideAsync();
    EXPECT_FALSE(hide.IsCompleted()) << "the fade takes time";
    // The place is free as soon as the hide begins, although the banner is still fading.
    EXPECT_TRUE(place->Value());
    // A second hide does not join the first one's wait: it completes at once while the first task
    // is still pending.
    Engine::Task<> again = JoinRaceNotice(parts.Tree).HideAsync();
    EXPECT_TRUE(again.IsCompleted()) << "already leaving";
    Wait(400ms);
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_FALSE(Shown());
    // A notice made without a tree has nothing to hide and completes too.
    EXPECT_TRUE(JoinRaceNotice().HideAsync().IsCompleted());
}

TEST_F(JoinRaceBannerTest, TheLevelWonPopupsNoticeRunsTheWinScreenBannerAndEndsWithIt) {
    RaceNotices notices(parts.Tree, parts.NoticeInstruction, {});
    Engine::Task<> shown = notices.ShowJoinRaceNoticeAsync(Source::WinScreen);
    // Completed without a frame being stepped: the task ends with the tree's run, not with the
    // banner, which stays up.
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_TRUE(Shown());
    notices.StartRaceLeaderboard(); // no standings here: nothing
    EXPECT_TRUE(RaceNotices().ShowJoinRaceNoticeAsync(Source::WinScreen).IsCompleted());
}

// The join, pressed where the button is drawn.
TEST_F(JoinRaceBannerTest, JoiningStartsTheStageFreesThePlaceHidesTheBannerAfterThePressAndThenShowsTheStartReward) {
    struct Case {
        const char* name;
        std::optional<RewardsMap> reward;
        bool overlay;
    };
    // An empty map and a missing reward are different values with the same result: the stage
    // starts and no overlay opens.
    const std::vector<Case> cases{
        {"with a start reward", RewardsMap{{"coins", 25}}, true},
        {"an empty start reward", RewardsMap{}, false},
        {"no start reward", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service->ResetEvent();
        *profile->RaceData = RaceData();
        Race().Unlocked = true;
        configuration.FtueStage->StartReward = c.reward;
        Reconfigure();
        // Read after the reset and before the join, so the difference checked below is the start
        // reward alone.
        const int coins = profile->SoftCurrency();
        Run(Source::WinScreen);
        // Lets the fade in finish before the press, so that an alpha of 1 after the tap means the
        // fade out has not started.
        Wait(300ms);
        ASSERT_TRUE(eye.TapText("Join"));
        EXPECT_TRUE(Race().StageStarted);
        // The press frees the place at once, ahead of the banner's own departure.
        EXPECT_TRUE(place->Value());
        EXPECT_TRUE(Shown()) << "the button's effect plays first";
        EXPECT_FLOAT_EQ(Alpha(), 1.0f);
        Wait(100ms);
        EXPECT_TRUE(Shown());
        EXPECT_FALSE(parts.StartRewardOverlay->ActiveSelf()) << "the overlay waits for the banner to leave";
        // About 500 ms after the press, the button's effect and the fade are both over, and the
        // overlay may open.
        Wait(400ms);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(parts.StartRewardOverlay->ActiveSelf(), c.overlay);
        if (!c.overlay) continue;
        // The 25 coins are already credited while the overlay is open; they do not wait for its
        // OK.
        EXPECT_EQ(profile->SoftCurrency(), coins + 25);
        EXPECT_TRUE(eye.Shows("x25"));
        ASSERT_TRUE(eye.TapText("OK"));
        Wait(50ms);
        EXPECT_FALSE(parts.StartRewardOverlay->ActiveSelf());
    }
}

TEST_F(JoinRaceBannerTest, ARefusedStartKeepsTheBannerUp) {
    Run(Source::WinScreen);
    // Set after the banner is up, so the refusal happens at the press and not when the tree
    // decides whether to show.
    Wait(300ms);
    // The event ran out meanwhile: the service refuses the start.
    Race().EventStarted = true;
    Race().EventStartTime = Engine::DateTime::UtcNow() - Engine::TimeSpan::FromDays(2);
    ASSERT_TRUE(eye.TapText("Join"));
    Wait(1s);
    EXPECT_FALSE(Race().StageStarted);
    EXPECT_TRUE(Shown());
    // The place stays taken because the banner is still there, unlike after a successful join,
    // which frees it on the press.
    EXPECT_FALSE(place->Value());
}

} // namespace
} // namespace Client::Runtime::Testing
