#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Core/Log.h"
#include "engine/Time/DateTime.h"
#include "engine/Time/TimeSpan.h"
#include "engine/Storage/ISettingsStore.h"
#include "game/Sources/Runtime/Activities/Bootstrap/BootstrapScenes.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/DailyChallengeSceneChest.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/LobbyButton/DailyChallengeLobbyButton.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/CheckChapterCompleteBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/LobbyScene.h"
#include "game/Sources/Runtime/Activities/Lobby/Tutorials/LobbyFeatureTutorials.h"
#include "game/Sources/Runtime/Configuration/ChapterConfigurationExtensions.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfiguration.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeGeneralConfiguration.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/PlayerProfile/PlayerProfileChangesDispatcher.h"
#include "game/Sources/Runtime/System/State/ActivityStates.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "packages/platform/SDK/SDK.h"
#include "tests/game/Sources/Runtime/Activities/DailyChallenge/EndToEnd/CalendarRunTest.h"
#include "tests/game/Sources/Runtime/Activities/DailyChallenge/EndToEnd/CalendarWindowEye.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/GameFieldRun.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/LobbyFeaturesSeen.h"
#include "tests/support/ScriptedAdManager.h"

namespace Client::Runtime::Testing {
namespace {

namespace Eye = CalendarWindowEye;
using Engine::DateTime;
using Status = DailyChallengeDayStatus;

// A day of the daily challenge from the lobby to its chest, as a player goes through it, at
// 01:30 on 18 March 2026 three hours east of UTC: the player at the unlock level (the journey
// long enough to hold it), every lobby feature seen, on a track of 1, 3 and 7 days with nothing
// completed, so that the one day won reaches the first chest (100 coins). The interstitial
// after the level is shown and watched; the profile is saved at the quit.
struct DayWonToChestRunTest : CalendarRunTest {
    static constexpr int ChestCoins = 100;

    void EnterLobbyAtTheUnlockLevel() {
        const int unlock = App<GameConfigurationProvider>()->Configuration()->DailyChallengeUnlockLevel;
        WriteJourneyStartingWith(JourneyLevel(1), unlock + 2);
        if (HasFatalFailure()) return;
        auto profile = App<PlayerProfile>();
        profile->SetOnBoardingTutorialPassCount(1);
        SeeLobbyFeatures(*profile);
        SeeNewAvatars(*profile);
        profile->SetCurrentLevel(unlock);
        // The level's chapter already reached (the lobby would play its completion) and the
        // game's audio loaded, as the start-up leaves them.
        const auto chapter = ChapterConfigurationExtensions::GetChapterIndex(unlock, *App<ChaptersConfiguration>());
        Game().Settings().SetInt(CheckChapterCompleteBehaviorTree::CurrentChapterKey, chapter->Value());
        Scenes().AssetCatalogue().LoadSceneAsync(BootstrapScenes::SystemAudio);
        ASSERT_TRUE(RunUntil([&] { return Loaded(BootstrapScenes::SystemAudio); }, 20));
        DailyChallengeGeneralConfiguration general;
        for (int target : {1, 3, 7}) {
            DailyChallengeMilestone milestone{target, {}};
            milestone.Rewards.Set("coins", ChestCoins * target);
            general.RegularFTUEMilestones.push_back(milestone);
        }
        Data().AssignNewRewards(general);
        EnterLobby();
        KeepSavingTheProfile();
        ASSERT_TRUE(RunUntil([&] { return LobbyReleased(); }, 300));
        Frame();
    }
    // The profile saved at the quit, as the bootstrap's dispatcher saves it.
    void KeepSavingTheProfile() {
        Scenes().Registry().Register("ProfileSaving", [](Engine::SceneBuildContext& context) {
            context.CreateGameObject("PlayerProfileChangesDispatcher").AddComponent<PlayerProfileChangesDispatcher>();
        });
        Scenes().LoadSceneAsync("ProfileSaving", Engine::LoadSceneMode::Additive);
        ASSERT_TRUE(RunUntil([&] { return Loaded("ProfileSaving"); }, 10));
    }

    // The lobby's daily-challenge button and what it draws.
    Engine::GameObject* Button() { return InLobby(LobbyFeatureTutorials::ButtonName(Eye::Scene::Name)); }
    std::vector<std::string> ButtonTexts() { return Button() ? Eye::TextsBelow(eye, *Button()) : std::vector<std::string>{}; }
    bool ButtonDraws(const std::string& text) {
        const std::vector<std::string> texts = ButtonTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // The button tapped where drawn; run until the window takes presses (its information
    // overlay closed where drawn, should it show).
    ::testing::AssertionResult OpenCalendar() {
        if (!Button()) return ::testing::AssertionFailure() << "the lobby has no daily-challenge button";
        ::testing::AssertionResult tapped = eye.TapObject(*Button());
        if (!tapped) return tapped;
        const auto up = [&] {
            Engine::Ref<DailyChallengeWindowView> view = Eye::View(*this);
            return Eye::Usable(*this) || (view && Eye::Drawn(eye, view->InfoOverlay()));
        };
        if (!RunUntil(up, 300)) return ::testing::AssertionFailure() << "the calendar never came up; the frame drew:" << eye.TextsDrawn();
        ::testing::AssertionResult info = Eye::CloseInfo(*this);
        if (!info) return info;
        if (!RunUntil([&] { return Eye::Usable(*this); }, 300)) return ::testing::AssertionFailure() << "the calendar never took presses";
        return ::testing::AssertionSuccess();
    }


    // Where the first line from `from` on holds every one of `parts` lies in `lines`; its size
    // when none does.
    static std::size_t Find(const std::vector<std::string>& lines, std::size_t from, const std::vector<std::string>& parts) {
        for (std::size_t i = from; i < lines.size(); ++i)
            if (std::all_of(parts.begin(), parts.end(), [&](const std::string& part) { return lines[i].find(part) != std::string::npos; }))
                return i;
        return lines.size();
    }
    std::vector<std::string> Errors() {
        std::vector<std::string> lines;
        for (const auto& entry : log->Entries())
            if (entry.level == Engine::LogLevel::Error) lines.push_back(entry.message);
        return lines;
    }
};

// The button invites with "Play" and is tapped where drawn; the calendar selects today and its
// "Play" starts the date's level, won by drops where drawn. Back in the lobby the button shows
// today started, 0 of 1; opened again, the window plays the day's completion, fills the first
// slider from empty and brings the chest up; "Claim" tapped where drawn pays its coins; closed,
// the button shows the new progress, 1 of 3. The analytics hold the run's steps in order, no
// error is logged, and the profile saved at the quit holds the coins.
TEST_F(DayWonToChestRunTest, ADayFromTheLobbyButtonWonByDropsFillsTheTrackAndItsChestIsClaimedAndSaved) {
    EnterLobbyAtTheUnlockLevel();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(ButtonDraws("Play")) << ::testing::PrintToString(ButtonTexts());
    EXPECT_TRUE(ButtonDraws(DailyChallengeLobbyButton::AvailableDaysText)) << "no badge for today's level";
    ExpectScreenIsUsable();

    // The calendar: today selected, its free "Play".
    ASSERT_TRUE(OpenCalendar());
    Engine::Ref<DailyChallengeWindowView> view = Eye::View(*this);
    ASSERT_TRUE(RunUntil([&] { return Eye::Drawn(eye, view->PlayButtonFree()); }, 60)) << "no free play drawn";
    EXPECT_EQ(DrawnSelection(), Today);
    const std::vector<std::string> play = Eye::TextsBelow(eye, *view->PlayButtonFree());
    EXPECT_NE(std::find(play.begin(), play.end(), Eye::Scene::PlayText), play.end()) << ::testing::PrintToString(play);
    ExpectScreenIsUsable();
    const std::optional<std::string> level = LevelOfTheDay(March(Today));
    ASSERT_TRUE(level) << "the built-in month has no level for the day";

    // The day's level, won by drops where drawn.
    ASSERT_TRUE(eye.TapObject(*view->PlayButtonFree()));
    view = {};
    FindLevel();
    if (HasFatalFailure()) return;
    EXPECT_EQ(App<GameModeState>()->Value(), GameMode::DailyChallenge);
    EXPECT_EQ(root->Play->Level->Id(), level) << "not the date's level";
    DropToTheEnd();
    ASSERT_TRUE(root->Play->Won->Value()) << "the day's level was not won; score " << root->Play->States.Score->Value();
    ContinueOnLevelWonPopup();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(RunUntil([&] { return Loaded("Lobby") && !Loaded("Activity_Main") && App<NextActivityIsReadyState>()->Value(); }))
        << "the won day did not return to the lobby";
    ASSERT_TRUE(RunUntil([&] { return LobbyReleased(); }, 600)) << "the lobby's entry never released navigation";
    // The interface's show effect: the lobby's Play drawn again.
    ASSERT_TRUE(RunUntil([&] { return Eye::Drawn(eye, InLobby(LobbyScene::PlayButtonName)); }, 200)) << "the lobby is not drawn again";
    const DailyChallengeDayStatus* status = Data().ProgressionStatus().Find(March(Today));
    EXPECT_TRUE(status && *status == Status::Completed) << "the won day is not recorded completed";
    EXPECT_EQ(Data().RewardProgress(), 1);
    EXPECT_EQ(Data().PreviousRewardProgress, 0) << "the day was shown before the window opened";
    EXPECT_TRUE(RunUntil([&] { return ButtonDraws("0/1"); }, 60)) << ::testing::PrintToString(ButtonTexts());
    EXPECT_FALSE(ButtonDraws("Play")) << "the button still invites to the won day";
    EXPECT_FALSE(ButtonDraws(DailyChallengeLobbyButton::AvailableDaysText)) << "a badge for the won day";
    ExpectScreenIsUsable();
    const int coins = App<PlayerProfile>()->SoftCurrency();

    // The window again: the completion, the slider filled from empty, the chest.
    ASSERT_TRUE(eye.TapObject(*Button()));
    float lowest = 2, highest = -1;
    ASSERT_TRUE(RunUntil([&] {
        view = Eye::View(*this);
        if (!view || view->ProgressSliders().empty() || !view->ProgressSliders()[0]) return false;
        lowest = std::min(lowest, view->ProgressSliders()[0]->Value());
        highest = std::max(highest, view->ProgressSliders()[0]->Value());
        return Eye::Drawn(eye, view->RewardClaimOverlay()) && static_cast<bool>(eye.Shows(DailyChallengeSceneChest::ClaimText));
    }, 600)) << "no chest came up; the frame drew:" << eye.TextsDrawn();
    EXPECT_FLOAT_EQ(lowest, 0.0f) << "the slider did not start empty";
    EXPECT_FLOAT_EQ(highest, 1.0f);
    EXPECT_FLOAT_EQ(view->ProgressSliders()[0]->Value(), 1.0f);
    EXPECT_TRUE(view->MilestoneViews()[0]->RewardCheckbox()->ActiveSelf()) << "the first milestone is not marked reached";
    Engine::Ref<DailyChallengeCalenderDayView> today = Eye::Cell(*this, Today);
    ASSERT_TRUE(today);
    EXPECT_TRUE(Eye::Drawn(eye, FindIn(today->GetGameObject().GetTransform(), Eye::Scene::CompletedImageObject)))
        << "the won day does not draw its completion";
    EXPECT_EQ(Data().PreviousRewardProgress, 1);
    EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows("x" + std::to_string(ChestCoins))); }, 300)) << "the chest's coins are not drawn";
    ExpectScreenIsUsable();

    ASSERT_TRUE(eye.TapText(DailyChallengeSceneChest::ClaimText));
    ASSERT_TRUE(RunUntil([&] { return !Eye::Drawn(eye, view->RewardClaimOverlay()); }, 60)) << "the chest stayed after the claim";
    EXPECT_EQ(App<PlayerProfile>()->SoftCurrency(), coins + ChestCoins);
    EXPECT_EQ(Data().ReceivedRewardsNum, 1);
    ExpectScreenIsUsable();
    ASSERT_TRUE(Eye::Close(*this));
    Frame(); // the lobby drawn without the window
    EXPECT_TRUE(RunUntil([&] { return ButtonDraws("1/3"); }, 60)) << "the button does not show the new progress: "
                                                                  << ::testing::PrintToString(ButtonTexts());
    ExpectScreenIsUsable();

    // The run's steps, in order.
    const std::vector<std::string> lines = analytics.Lines();
    const std::vector<std::vector<std::string>> steps{
        {"Screen_Interaction", "=Open_Calendar", "screen=Lobby"},
        {"Screen_Interaction", "=play", "screen=Calendar"},
        {"Game_Start", "source=Calendar"},
        {"Game_End"},
        {"Event_Progress", "chalenge_id=", "screen=Calendar"},
        {"Currency_Transaction", "screen=Calendar"},
    };
    std::size_t at = 0;
    for (const std::vector<std::string>& step : steps) {
        const std::size_t found = Find(lines, at, step);
        ASSERT_LT(found, lines.size()) << "no " << ::testing::PrintToString(step) << " after line " << at << " of the trace:\n"
                                       << ::testing::PrintToString(lines);
        at = found + 1;
    }

    QuitAndStartAgain();
    EXPECT_EQ(App<PlayerProfile>()->SoftCurrency(), coins + ChestCoins);
    EXPECT_EQ(Data().ReceivedRewardsNum, 1);
    EXPECT_EQ(Data().PreviousRewardProgress, 1);
    status = Data().ProgressionStatus().Find(March(Today));
    EXPECT_TRUE(status && *status == Status::Completed);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

} // namespace
} // namespace Client::Runtime::Testing
