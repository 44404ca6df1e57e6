/*
 * Runs the popup that follows a won level and checks what the player sees and hears and what is
 * paid out. A table test sets up the shared fixture for a row, calls Build to make the popup over
 * that state, then ShowPopup, and presses buttons only after that. The rows of one test share a
 * single fixture, so each row clears the recorder lists it compares whole; otherwise entries of
 * the row before would be counted. A press starts work that lasts many frames, so the tests step
 * frames until an activity request or a finished status appears, and read the results only then.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "tests/game/Sources/Runtime/Activities/GameField/LevelWon/LevelWonFixture.h"
#include "tools/fakes/harness/ClosedPort.h"

namespace Client::Runtime::Testing {
namespace {

using BehaviorTree::NodeStatus;

// gtest makes a new fixture object for each TEST_F, so state set here leaks between the rows of
// one table but not from one test to the next.
struct LevelWonPopupTest : LevelWonTest {
    // One league of an hour.
    void WithLeague() {
        // The provider takes a callable that makes the configuration, not a finished object. The
        // id "bronze" in the league and the same id set on the profile below tie the player to the
        // league of 3600 seconds, so the two strings must be changed together.
        leagues = std::make_shared<LeaguesConfigurationProvider>(profile, folder.path, [] {
            auto configuration = std::make_shared<LeaguesConfiguration>();
            configuration->Version = LeaguesConfiguration::AcceptedVersion;
            LeaguesSetConfiguration set;
            LeagueLeaderboardConfiguration league;
            league.LeagueId = "bronze";
            league.LeagueTimeDuration = 3600;
            set.Leagues.push_back(league);
            configuration->LeaguesSet.Set("main", set);
            return std::shared_ptr<const LeaguesConfiguration>(configuration);
        });
        profile->SetLeagueId(std::string("bronze"));
    }
    bool Playing(const Engine::Ref<Effects::Effect<>>& effect) const { return effect->IsPlaying(); }
};

TEST_F(LevelWonPopupTest, ThePopupShowsTheWinAsTheModeAndTheLevelAsk) {
    struct Case {
        const char* name;
        GameMode mode;
        bool noAds;
        bool tutorialDay;
        bool hard;
        int currentLevel;
        // Placements expected from Interstitials(), in order. An empty list means that no
        // interstitial was requested.
        std::vector<std::string> interstitials;
        std::string levelText;
        bool labelsShown;
        Sound winSound;
        bool multiplyButton;
        std::vector<std::string> race;
    };
    // A journey shows the current level plus one: 4 gives "5" and 3 gives "4". The daily challenge
    // rows expect "14" in a label that stays hidden, so the text is written even when it is not
    // shown. Levels 3 and 4 stand on either side of the edge where the multiply button appears,
    // and being ad-free does not take the button away. Only the journey rows expect the race
    // leaderboard after the join notice.
    const std::vector<Case> cases{
        {"journey", GameMode::Journey, false, false, false, 4, {"level_completion"}, "5", true, Sound::GameWin, true,
         {"JoinRaceNotice:WinScreen", "RaceLeaderboard"}},
        {"journey, hard, below the multiplier", GameMode::Journey, false, false, true, 3, {"level_completion"}, "4", true,
         Sound::GameHardWin, false, {"JoinRaceNotice:WinScreen", "RaceLeaderboard"}},
        {"journey, ad-free", GameMode::Journey, true, false, false, 4, {}, "5", true, Sound::GameWin, true,
         {"JoinRaceNotice:WinScreen", "RaceLeaderboard"}},
        {"daily challenge", GameMode::DailyChallenge, false, false, false, 4, {"dc_level_completion"}, "14", false, Sound::GameWin,
         true, {"JoinRaceNotice:WinScreen"}},
        {"daily challenge, tutorial day", GameMode::DailyChallenge, false, true, true, 4, {"dc_tutorial_level_completion"}, "14",
         false, Sound::GameHardWin, true, {"JoinRaceNotice:WinScreen"}},
        {"daily challenge, ad-free", GameMode::DailyChallenge, true, true, false, 4, {}, "14", false, Sound::GameWin, true,
         {"JoinRaceNotice:WinScreen"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mode->SetValue(c.mode);
        profile->SetCurrentLevel(c.currentLevel);
        // Both branches write a value because the profile is carried from row to row: the negative
        // one undoes the ad-free state that an earlier row left behind.
        profile->UpdateNoAds(c.noAds ? 3 : -3);
        // Emptied on every row and filled for the current day only where the row asks for it.
        // Without the reset, the tutorial day would still be set in the row that follows it.
        profile->DailyChallengeData()->TutorialLevels = {};
        if (c.tutorialDay) profile->DailyChallengeData()->TutorialLevels.Set(day->Value(), "tutorial_1");
        SetLevel(c.hard);
        ads.Calls.clear();
        sender->sent.clear();
        *race = RecordingRaceNotices();
        // Comes after all of the row's settings, so that the popup is built over them.
        Build();

        EXPECT_EQ(ShowPopup(), NodeStatus::Success);
        const PlayNextLevelPopupView& view = *popup.View;
        EXPECT_TRUE(view.GetGameObject().ActiveSelf());
        EXPECT_EQ(Interstitials(), c.interstitials);
        // An ASSERT ends the whole test, not just this row. It is needed here because the next
        // lines read sent[0], which does not exist in an empty list.
        ASSERT_FALSE(sender->sent.empty());
        EXPECT_EQ(sender->sent[0].EventName(), "Screen_Shown");
        EXPECT_EQ(sender->sent[0].ToJson()["Payload"]["source"], "Game_Screen");
        // The win sound has to be the last one played when ShowPopup is done, so a sound added
        // after it in the show sequence would fail this check.
        EXPECT_EQ(sound->Sounds().back(), c.winSound);
        EXPECT_EQ(view.LevelText->GetText(), c.levelText);
        EXPECT_EQ(view.LevelText->GetGameObject().ActiveSelf(), c.labelsShown);
        EXPECT_EQ(view.LevelHardText->GetGameObject().ActiveSelf(), c.labelsShown);
        EXPECT_EQ(view.HardObject->ActiveSelf(), c.hard);
        EXPECT_EQ(view.HardLevelSkin->ActiveSelf(), c.hard);
        EXPECT_EQ(view.RegularLevelSkin->ActiveSelf(), !c.hard);
        const bool dc = c.mode == GameMode::DailyChallenge;
        // The mode picks the skin family and the hard flag picks the effect within it. For
        // example, a hard tutorial day expects NoNumbersSkinHardLevelEffect, and a hard journey
        // level expects NumbersSkinHardLevelEffect. The next check makes sure that the regular
        // effect of the other family stays off.
        EXPECT_TRUE(Playing(dc ? (c.hard ? view.NoNumbersSkinHardLevelEffect : view.NoNumbersSkinEffect)
                               : (c.hard ? view.NumbersSkinHardLevelEffect : view.NumbersSkinEffect)));
        EXPECT_FALSE(Playing(dc ? view.NumbersSkinEffect : view.NoNumbersSkinEffect));
        EXPECT_TRUE(Playing(c.hard ? view.HexidentsHardLevelAnimationEffect : view.HexidentsAnimationEffect));
        // These are the amounts before multiplying, and later tests build on them: 20 coins are
        // paid by Continue, and the X2 turns them into 40 coins and +6 trophies.
        EXPECT_EQ(view.WinCoinsText->GetText(), "20");
        EXPECT_EQ(view.TrophyCountText->GetText(), "+3");
        EXPECT_EQ(view.MultiplierText->GetText(), "X2");
        EXPECT_EQ(view.MultiplyButton->ActiveSelf(), c.multiplyButton);
        EXPECT_EQ(race->Calls(), c.race);
    }
}

TEST_F(LevelWonPopupTest, PiggyIconsAndTheTrophyLabelFollowThePiggyBankAndTheRunningLeague) {
    WithLeague();
    struct Case {
        const char* name;
        int currentLevel;
        bool available, full;
        bool leagueUnlocked;
        int leagueStartedMinutesAgo;
        bool piggyIcon, piggyFull, trophyLabel;
    };
    // The piggy icon needs both an available bank and level 3 or above; the full icon needs the
    // first icon's conditions as well as a full bank, so at level 2 a full bank shows neither. The
    // trophy label goes its own way: it stays on at level 2, and goes off when leagues are locked
    // or the league has run out.
    const std::vector<Case> cases{
        {"available", 4, true, false, true, 10, true, false, true},
        {"full", 3, true, true, true, 59, true, true, true},
        {"below the unlock level", 2, true, true, true, 10, false, false, true},
        {"not available", 4, false, false, false, 10, false, false, false},
        {"league over", 4, true, false, true, 61, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        profile->SetCurrentLevel(c.currentLevel);
        profile->PiggyBankData()->IsAvailable = c.available;
        profile->PiggyBankData()->IsFull = c.full;
        profile->LeagueUnlocked = c.leagueUnlocked;
        // Counted back from the present, since the league lasts 3600 seconds: 59 minutes ago is
        // 3540 seconds and still running, 61 minutes ago is 3660 and over. The minute to spare on
        // each side keeps the time the test itself takes from changing the outcome.
        profile->SetLeagueStartDate(Engine::DateTime::UtcNow().AddSeconds(-60.0 * c.leagueStartedMinutesAgo));
        Build();
        ASSERT_EQ(ShowPopup(), NodeStatus::Success);
        const PlayNextLevelPopupView& view = *popup.View;
        EXPECT_EQ(view.PiggyIcon->ActiveSelf(), c.piggyIcon);
        EXPECT_EQ(view.PiggyIconFull->ActiveSelf(), c.piggyFull);
        // The count is checked only where the icon is shown; nothing is promised about its text
        // when the icon is hidden.
        if (c.piggyIcon) {
            EXPECT_EQ(view.PiggyCountText->GetText(), "10");
        }
        EXPECT_EQ(view.TrophyLabel->ActiveSelf(), c.trophyLabel);
    }
}

TEST_F(LevelWonPopupTest, ContinuePaysThenReloadsTheFieldOrGoesToTheLobby) {
    struct Case {
        const char* name;
        GameMode mode;
        int currentLevel;
        std::vector<std::string> requests;
        LevelExitSource exitSource;
        bool gameStartSet;
    };
    // A journey win moves the level on before the destination is chosen. Level 4 becomes 5 and the
    // field reloads, while level 7 becomes 8 and the player goes to the lobby. A daily challenge
    // goes to the lobby at any rate here and leaves the journey level at 2.
    const std::vector<Case> cases{
        {"journey below the redirect", GameMode::Journey, 4, {"Reload"}, LevelExitSource::PressHome, true},
        {"journey reaching the redirect", GameMode::Journey, 7, {"Load:Lobby"}, LevelExitSource::LevelWin, false},
        {"daily challenge", GameMode::DailyChallenge, 2, {"Load:Lobby"}, LevelExitSource::LevelWin, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mode->SetValue(c.mode);
        profile->SetCurrentLevel(c.currentLevel);
        profile->SetSoftCurrency(100);
        // Starts at a value other than LevelWin, so the lobby rows prove that it was written and
        // the reload row proves that it was left alone.
        exitSource->SetValue(LevelExitSource::PressHome);
        gameStart->SetValue(std::nullopt);
        activities->calls.clear();
        sender->sent.clear();
        payout->runs.clear();
        Build();
        ASSERT_EQ(ShowPopup(), NodeStatus::Success);
        Press(popup.ContinueButton);
        EXPECT_TRUE(popup.InputBlocker->ActiveSelf());
        EXPECT_TRUE(RunUntil([&] { return !activities->calls.empty(); }));
        // A few more frames give a second request time to show up; the exact comparison of the
        // calls below would then catch it.
        Frames(5);

        // Each payout adds one entry, false for a plain one and true for a multiplied one. A
        // single false therefore says both that the win was paid once and that it was not doubled.
        EXPECT_EQ(payout->runs, std::vector<bool>{false});
        EXPECT_EQ(profile->SoftCurrency(), 120);
        // The counter on screen has to arrive at the same total as the profile, 100 + 20 = 120,
        // and not stop part of the way through the coin animation.
        EXPECT_EQ(counter->Value(), 120);
        EXPECT_EQ(profile->CurrentLevel(), c.currentLevel + (c.mode == GameMode::Journey ? 1 : 0));
        EXPECT_EQ(activities->calls, c.requests);
        EXPECT_EQ(exitSource->Value(), c.exitSource);
        EXPECT_FALSE(popup.View->HardObject->ActiveSelf());
        EXPECT_EQ(Interactions(), std::vector<std::string>{"Continue"});
        EXPECT_EQ(joinRace->Calls().back(), "HideJoinRaceNotice");
        const auto sounds = sound->Sounds();
        // Counted instead of looked up, so that a sound played twice fails as well as a missing
        // one.
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), Sound::WinScreenClose), 1);
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), Sound::HexidentsWinFlying), 1);
        // Only the reload prepares the start of the next game. The value was cleared before Build,
        // so a value found here was written by this run.
        EXPECT_EQ(gameStart->Value().has_value(), c.gameStartSet);
        if (c.gameStartSet) {
            EXPECT_EQ(gameStart->Value()->LevelPlayStatus, Analytics::LevelPlayStatus::New);
            EXPECT_EQ(gameStart->Value()->Source, "Win_Screen");
            EXPECT_TRUE(overlay->Ready()) << "the reload waits until the overlay covers the screen";
        }
    }
}

TEST_F(LevelWonPopupTest, TheMultiplierNeedsAConnectionAndACompletedVideo) {
    // A check that throws, as a broken check would.
    struct ThrowingCheck final : ICheckInternetConnectionCommand {
        // There is no co_await or co_return in the body, so this is not a coroutine: the exception
        // leaves the call itself and is not stored in the returned task. The caller has to have
        // the call inside its try block, not just the await.
        Engine::Task<bool> Execute(Engine::CancellationToken) override { throw std::runtime_error("resolver broken."); }
    };
    struct Case {
        const char* name;
        int connection; // 0 site up, 1 closed port, 2 a throwing check
        bool watched;
        int lostWrites;
        bool multiplyButton;
        bool continueInteractable;
        std::vector<std::string> interactions;
        std::vector<bool> payouts;
    };
    // The first two rows stop before any video: nothing is recorded or paid, and both buttons can
    // be used again. In the third the video starts but is not completed, so the press is recorded
    // but nothing is paid. In the last the multiplied payout runs straight on into the continue
    // step, which is why "Continue" is recorded without a press on that button.
    const std::vector<Case> cases{
        {"no connection", 1, true, 1, true, true, {}, {}},
        {"a check that throws", 2, true, 1, true, true, {}, {}},
        {"video not completed", 0, false, 0, true, true, {"MultiplyReward"}, {}},
        {"video completed", 0, true, 0, false, false, {"MultiplyReward", "Continue"}, {true}},
    };
    const Fakes::ClosedPort closed;
    const std::string closedUrl = closed.Url("/");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A static member, so every row sets it again; the value of the row before would otherwise
        // still apply.
        CheckInternetConnectionCommand::CheckedUrl = c.connection == 1 ? closedUrl : site.Url("/");
        // The cast gives the conditional a common type, as shared pointers to two different checks
        // do not convert to each other.
        check = c.connection == 2 ? std::shared_ptr<ICheckInternetConnectionCommand>(std::make_shared<ThrowingCheck>())
                                  : std::make_shared<CheckInternetConnectionCommand>();
        // The second value says whether the video is watched to its end, and the third how long it
        // takes.
        ads.DefaultScript = {false, c.watched, 200ms};
        ads.Calls.clear();
        connectionLostWrites = 0;
        multiplied->SetValue(false);
        profile->SetCurrentLevel(4);
        profile->SetSoftCurrency(100);
        sender->sent.clear();
        payout->runs.clear();
        log->Clear();
        Build();
        ASSERT_EQ(ShowPopup(), NodeStatus::Success);
        // Taken after the popup has played its own sounds, so that the check at the end of the row
        // sees only sounds caused by the press.
        const int shownSounds = static_cast<int>(sound->played.size());
        Press(popup.MultiplyButton);
        // The press runs the multiplier through this component, whose status tells when the run
        // has ended. Waiting for an activity request would not do, since three of the four rows
        // never make one.
        auto& instruction = *popup.Multiply->GetGameObject().GetComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
        EXPECT_TRUE(RunUntil([&] { return instruction.Status() != NodeStatus::Running; }));
        Frames(5);

        // A lost connection, a throwing check and an unfinished video all end in Success. What
        // went wrong can be seen only in the other results, such as connectionLostWrites and the
        // log.
        EXPECT_EQ(instruction.Status(), NodeStatus::Success) << "the multiplier never fails";
        EXPECT_EQ(connectionLostWrites, c.lostWrites);
        EXPECT_EQ(popup.View->MultiplyButton->ActiveSelf(), c.multiplyButton);
        // Interactable alone is not enough, because a hidden button can keep that flag.
        EXPECT_EQ(popup.ContinueButton->Interactable() && popup.ContinueButton->GetGameObject().ActiveSelf(),
                  c.continueInteractable);
        EXPECT_EQ(Interactions(), c.interactions);
        EXPECT_EQ(payout->runs, c.payouts);
        EXPECT_FALSE(popup.Process->ActiveSelf());
        if (c.connection == 2) {
            const auto errors = Messages(Engine::LogLevel::Error);
            EXPECT_NE(std::find(errors.begin(), errors.end(), "resolver broken. Check internet connection before showing rewarded video"),
                      errors.end());
        }
        // The connection is checked before the video, so a lost connection must leave no rewarded
        // request at all.
        if (c.lostWrites) {
            EXPECT_EQ(Rewarded(), 0);
        }
        if (!c.interactions.empty()) {
            bool available = false;
            for (const auto& data : sender->sent)
                if (data.ArgumentValue == "MultiplyReward") available = data.ToJson()["Payload"]["details"] == "ad_available";
            EXPECT_TRUE(available);
            ASSERT_EQ(Rewarded(), 1);
            EXPECT_EQ(ads.Calls.back().custom->at("type"), "multiply_reward");
        }
        // Doubling gives 20 * 2 = 40 coins and 3 * 2 = 6 trophies, and 100 + 40 makes 140. The
        // continue step then moves level 4 to 5 and asks for the reload.
        if (!c.payouts.empty()) {
            EXPECT_EQ(popup.View->WinCoinsText->GetText(), "40");
            EXPECT_EQ(popup.View->TrophyCountText->GetText(), "+6");
            EXPECT_EQ(profile->SoftCurrency(), 140);
            EXPECT_EQ(profile->CurrentLevel(), 5);
            EXPECT_EQ(counter->Value(), 140);
            EXPECT_EQ(activities->calls.back(), "Reload");
        } else {
            EXPECT_EQ(popup.View->WinCoinsText->GetText(), "20");
            EXPECT_EQ(profile->SoftCurrency(), 100);
            EXPECT_EQ(static_cast<int>(sound->played.size()), shownSounds);
        }
    }
}

TEST_F(LevelWonPopupTest, ALevelIsPaidOnceWhateverPressesOverlap) {
    // Continue pressed while the multiplier waits for its video, then twice more.
    ads.DefaultScript = {false, true, 500ms};
    // No level or coins are set in this test, so the 140 and the 5 expected below rest on the
    // values the fixture starts with.
    Build();
    ASSERT_EQ(ShowPopup(), NodeStatus::Success);
    Press(popup.MultiplyButton);
    // Waits until the video has been requested, so that the press on Continue falls inside its 500
    // ms.
    EXPECT_TRUE(RunUntil([&] { return Rewarded() == 1; }));
    EXPECT_FALSE(popup.ContinueButton->Interactable()) << "no continue while the video is on";
    Press(popup.ContinueButton);
    EXPECT_TRUE(RunUntil([&] { return !activities->calls.empty(); }));
    Press(popup.ContinueButton);
    Frames(50);
    // One true entry: the overlapping presses added no plain payout beside the multiplied one.
    EXPECT_EQ(payout->runs, std::vector<bool>{true});
    EXPECT_EQ(profile->SoftCurrency(), 140);
    EXPECT_EQ(profile->CurrentLevel(), 5);
    EXPECT_EQ(activities->calls, std::vector<std::string>{"Reload"});

    // A second start of the continue tree, by its button or by any runner, does nothing.
    const BehaviorTree::NodePtr again = popup.PlayNextLevel->Execute();
    // The node is driven by hand here, so OnStart has to be called before Execute, as a runner
    // would do. Failure, together with an unchanged number of payouts, shows that the tree itself
    // refuses a second run and does not lean on the button being disabled.
    again->OnStart();
    EXPECT_EQ(again->Execute(), NodeStatus::Failure);
    EXPECT_EQ(payout->runs.size(), 1u);
}

TEST_F(LevelWonPopupTest, ContinuePressedTwicePaysOnce) {
    Build();
    ASSERT_EQ(ShowPopup(), NodeStatus::Success);
    Press(popup.ContinueButton);
    Frames(2);
    Press(popup.ContinueButton); // while the first run plays its coins
    EXPECT_TRUE(RunUntil([&] { return !activities->calls.empty(); }));
    Press(popup.ContinueButton); // after it ended
    Frames(50);
    EXPECT_EQ(payout->runs, std::vector<bool>{false});
    EXPECT_EQ(profile->CurrentLevel(), 5);
    EXPECT_EQ(profile->SoftCurrency(), 120);
    EXPECT_EQ(activities->calls, std::vector<std::string>{"Reload"});
    // The ignored presses leave no trace in the analytics either: three presses, one recorded
    // interaction.
    EXPECT_EQ(Interactions(), std::vector<std::string>{"Continue"});
}

TEST_F(LevelWonPopupTest, TheCoinSoundsKeepTheirBeat) {
    Build();
    const double start = VirtualMs();
    // Runs the sound tree on its own without showing the popup, so the list of played sounds holds
    // nothing but the coin sounds.
    popup.CoinSounds->GetGameObject().GetComponent<BehaviorTree::Engine::BaseRunner>()->Execute();
    // Steps of 1 ms keep frame rounding well below the tolerances, and 1600 of them reach past the
    // last sound at about 1465 ms.
    for (int frame = 0; frame < 1600; ++frame) driver.Step(1, 1ms);
    // One splash, nine collecting sounds and one accent. An ASSERT, because the checks below index
    // into the list.
    ASSERT_EQ(sound->played.size(), 11u);
    EXPECT_EQ(sound->played.front().first, Sound::CoinsSplash);
    EXPECT_NEAR(sound->played.front().second - start, 0, 1);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sound->played[1 + i].first, Sound::CoinsCollecting);
        // The beat is 85 ms from 700 ms on: i = 0 is due at 700 and i = 8 at 1380. The accent
        // follows one beat later, at 700 + 85 * 9 = 1465.
        EXPECT_NEAR(sound->played[1 + i].second - start, 700 + 85 * i, 12);
    }
    EXPECT_EQ(sound->played.back().first, Sound::CoinsAccentHUD);
    EXPECT_NEAR(sound->played.back().second - start, 1465, 20);
    EXPECT_EQ(haptic->played, 1);
}

} // namespace
} // namespace Client::Runtime::Testing
