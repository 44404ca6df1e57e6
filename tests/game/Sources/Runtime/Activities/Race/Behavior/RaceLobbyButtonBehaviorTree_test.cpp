#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/System/UI/TimeSpanExtensions.h"
#include "tests/game/Sources/Runtime/Activities/Race/Behavior/RaceLobbyButtonFixture.h"

namespace Client::Runtime::Testing {
namespace {

using Engine::TimeSpan;

struct RaceLobbyButtonTest : RaceLobbyButtonFixture {
    // Long enough for a round of the running button to have run since (a round a second, its
    // wait ending on the frame after the second).
    void Round() { Seconds(3); }
    // The timer's text: `left` now, or up to `slack` seconds more as the last round saw it.
    ::testing::AssertionResult TimerAbout(int left, int slack = 2) {
        const std::string text = TimerText();
        for (int s = left; s <= left + slack; ++s)
            if (text == TimeSpanExtensions::ToFriendlyFormat(TimeSpan::FromSeconds(s))) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the timer reads " << text << ", not about " << left << " s";
    }
};

// Idle, running with the medal of the player's place, over time, ended by the clock, closed.
TEST_F(RaceLobbyButtonTest, TheButtonFollowsAStageFromJoiningToItsClose) {
    Start();
    EXPECT_EQ(Shows(), "join badge racer");

    service->StartRaceStage();
    Seconds(1);
    EXPECT_EQ(Shows(), "timer racer") << "no medal before the player's first step";
    EXPECT_TRUE(TimerAbout(3600 - 1));
    service->UpdatePlaces(); // everybody on 0 steps: the player ranks first without a step
    Round();
    EXPECT_EQ(Racer(2).MyPlace, 1);
    EXPECT_EQ(Shows(), "timer racer") << "no medal before the player's first step";

    Step(2);
    Round();
    EXPECT_EQ(Shows(), "timer medal1 racer");
    Step(0, 2);
    Round();
    EXPECT_EQ(Shows(), "timer medal2 racer") << "a bot two steps ahead";
    RaceWorld::clock->Advance(TimeSpan::FromSeconds(600));
    Round();
    EXPECT_TRUE(TimerAbout(3600 - 1 - 3 - 3 - 3 - 600 - 3, 3)) << "the time left, counted again at each round";

    // Past the stage's end, before the race loop ends it: zero, never a negative span.
    RaceWorld::clock->Advance(TimeSpan::FromSeconds(3600));
    Round();
    EXPECT_EQ(TimerText(), "00:00:00");
    EXPECT_EQ(Shows(), "timer medal2 racer");

    service->EndRaceByTimer();
    Seconds(1);
    EXPECT_EQ(Shows(), "ended badge racer") << "finished, not among the winners";
    Seconds(5);
    EXPECT_EQ(Shows(), "ended badge racer") << "until the stage is closed";

    service->FinishStage();
    Round();
    EXPECT_EQ(Shows(), "join badge racer");
}

// The winners' places 1 to 3 claim their chest; the racer icon makes way for it.
TEST_F(RaceLobbyButtonTest, AWinnerSeesTheClaimTextAndTheChestOfThePlace) {
    struct Case {
        const char* what;
        std::vector<int> finishers; // in finishing order
        std::string shows;
    };
    const std::vector<Case> cases{
        {"first", {2, 0}, "claim chest1 badge"},
        {"third of the winners", {0, 1, 2}, "claim chest3 badge"},
        {"fourth: no chest", {0, 1, 3, 2}, "ended badge racer"},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        service->StartRaceStage();
        Seconds(2);
        for (int key : c.finishers) Step(key, 3);
        Seconds(2);
        EXPECT_EQ(Shows(), c.shows);
        service->FinishStage();
        Seconds(2);
        EXPECT_EQ(Shows(), "join badge racer");
    }
}

// No race on offer when the lobby is built: hidden for as long as that lobby stays, even once
// a race comes.
struct OneLobby final : RaceLobbyButtonFixture {
    void TestBody() override {}
};

TEST(RaceLobbyButton, ALobbyBuiltWithoutARaceHidesTheButtonForGood) {
    struct Case {
        const char* what;
        bool cooldown;
    };
    for (const Case& c : {Case{"in the cooldown", true}, Case{"the empty configuration", false}}) {
        SCOPED_TRACE(c.what);
        OneLobby world;
        if (c.cooldown) {
            world.service->StartRaceStage();
            world.service->EndRaceByTimer();
            world.service->FinishStage();
            world.service->FinishRaceEvent();
            ASSERT_EQ(world.provider->ActiveConfiguration(), nullptr);
        } else {
            world.provider->SetRemoteConfiguration(std::make_shared<const RaceConfiguration>());
        }
        world.EventNames();
        world.Start();
        EXPECT_EQ(world.Shows(), "hidden");
        if (c.cooldown)
            world.RaceWorld::clock->Advance(TimeSpan::FromSeconds(world.configuration.CooldownInterval + 1));
        else
            world.Configure();
        ASSERT_NE(world.provider->ActiveConfiguration(), nullptr);
        world.Seconds(3);
        EXPECT_EQ(world.Shows(), "hidden");
        EXPECT_EQ(world.EventNames(), std::vector<std::string>{}) << "no Event_Start from a hidden button";
    }
}

// A lobby entered before live operations are ready decides once they are.
TEST_F(RaceLobbyButtonTest, BeforeLiveOperationsAreReadyTheButtonWaitsHidden) {
    auto liveOps = std::make_shared<LiveOpsReadyState>(false);
    parts.tree->m_liveOpsReadyState = liveOps;
    ready->SetValue(false); // the provider's own view
    Start();
    Seconds(2);
    EXPECT_EQ(Shows(), "hidden");
    EXPECT_EQ(EventNames(), std::vector<std::string>{});
    liveOps->SetValue(true);
    ready->SetValue(true);
    Seconds(2);
    EXPECT_EQ(Shows(), "join badge racer");
    EXPECT_EQ(EventNames(), std::vector<std::string>{"Event_Start"});
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The button's wait for a race: hidden while the cooldown runs, back once a race is offered.
TEST_F(RaceLobbyButtonTest, TheButtonHidesWhileNoRaceIsOfferedAndComesBack) {
    Start();
    service->StartRaceStage();
    Seconds(2);
    service->EndRaceByTimer();
    Seconds(1);
    RaceWorld::clock->Advance(TimeSpan::FromSeconds(configuration.Duration));
    service->FinishStage();
    service->FinishRaceEvent(); // the cooldown: no configuration
    Seconds(2);
    EXPECT_EQ(Shows(), "hidden");
    RaceWorld::clock->Advance(TimeSpan::FromSeconds(configuration.CooldownInterval + 1));
    Seconds(2);
    EXPECT_EQ(Shows(), "join badge racer");
}

TEST_F(RaceLobbyButtonTest, EventStartIsSentOncePerEventBeforeJoining) {
    const std::string eventStart =
        "Event_Start | event_id=77 | Journey | Lobby | config_ref=\"r1\" theming=\"unthemed\" event_name=\"Race\"";
    Start();
    EXPECT_EQ(Events(), std::vector<std::string>{eventStart});
    EXPECT_TRUE(Race().EventStartAnalyticsSent);
    EXPECT_FALSE(Race().EventStarted) << "sent before the player joined";

    // A later visit of the same event.
    RaceLobbyButton::Parts second = RaceLobbyButton::Build("RaceButton2", canvas->GetTransform(), {0.5f, 0.5f}, {190, 110});
    second.tree->m_playerProfile = profile;
    second.tree->m_raceConfigurationProvider = provider;
    second.tree->m_sendEventStartAnalyticsEventCommand = parts.tree->m_sendEventStartAnalyticsEventCommand;
    Seconds(2);
    EXPECT_EQ(EventNames(), std::vector<std::string>{});

    // The next event's first visit.
    service->StartRaceStage();
    RaceWorld::clock->Advance(TimeSpan::FromSeconds(configuration.Duration + configuration.CooldownInterval + 1));
    service->EndRaceByTimer();
    service->FinishStage();
    service->FinishRaceEvent();
    RaceWorld::clock->Advance(TimeSpan::FromSeconds(configuration.CooldownInterval + 1));
    EventNames();
    RaceLobbyButton::Parts third = RaceLobbyButton::Build("RaceButton3", canvas->GetTransform(), {0.5f, 0.5f}, {190, 110});
    third.tree->m_playerProfile = profile;
    third.tree->m_raceConfigurationProvider = provider;
    third.tree->m_sendEventStartAnalyticsEventCommand = parts.tree->m_sendEventStartAnalyticsEventCommand;
    Seconds(2);
    EXPECT_EQ(Events(), std::vector<std::string>{eventStart});
}

// An event without regular stages (only its first-time stage) reports no stage of its own.
TEST_F(RaceLobbyButtonTest, EventStartWithoutRegularStagesLeavesTheConfigRefOutAndLogsIt) {
    configuration.RegularStages = std::vector<StageConfiguration>{};
    Configure();
    Start();
    EXPECT_EQ(Events(), std::vector<std::string>{"Event_Start | event_id=77 | Journey | Lobby | theming=\"unthemed\" event_name=\"Race\""});
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_NE(Warnings()[0].find("without config_ref"), std::string::npos) << Warnings()[0];
    EXPECT_EQ(Shows(), "join badge racer");
}

struct RaceLobbyLevelUpTest : RaceLobbyButtonFixture {};

// After a race step: the state cleared, the button's pulse to its end, then the flag flies.
TEST_F(RaceLobbyLevelUpTest, AStepClearsTheStatePlaysThePreparationAndThenTheFlag) {
    Start();
    update->SetValue(true);
    Engine::GameObject& content = parts.press->GetGameObject();
    bool pulsed = false;
    bool flagBeforePulseEnded = false;
    EXPECT_EQ(RunLevelUp([&] {
                  if (content.GetTransform().LocalScale().x > 1.01f) pulsed = true;
                  if (parts.levelUp->m_preparationEffect->IsPlaying() && FlagShown()) flagBeforePulseEnded = true;
              }),
              BehaviorTree::NodeStatus::Success);
    EXPECT_FALSE(update->Value());
    EXPECT_TRUE(pulsed);
    EXPECT_FALSE(flagBeforePulseEnded);
    EXPECT_TRUE(parts.levelUp->m_flagFlyEffect->IsPlaying()) << "the flag flies on after the tree";
    bool flagShown = false;
    for (int i = 0; i < 120; ++i) {
        frames.Step(1);
        flagShown = flagShown || FlagShown();
    }
    EXPECT_TRUE(flagShown);
    EXPECT_FALSE(FlagShown()) << "the flag goes after its flight";
}

TEST_F(RaceLobbyLevelUpTest, WithoutAStepTheLevelUpFailsAndNothingPlays) {
    Start();
    Engine::GameObject& content = parts.press->GetGameObject();
    bool played = false;
    EXPECT_EQ(RunLevelUp(), BehaviorTree::NodeStatus::Failure);
    for (int i = 0; i < 120; ++i) {
        frames.Step(1);
        played = played || FlagShown() || content.GetTransform().LocalScale().x > 1.01f ||
                 parts.levelUp->m_preparationEffect->IsPlaying() || parts.levelUp->m_flagFlyEffect->IsPlaying();
    }
    EXPECT_FALSE(played);
    EXPECT_FALSE(update->Value());
}

} // namespace
} // namespace Client::Runtime::Testing
