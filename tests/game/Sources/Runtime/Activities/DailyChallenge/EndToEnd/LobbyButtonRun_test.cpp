#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/LobbyButton/DailyChallengeLobbyButton.h"
#include "game/Sources/Runtime/Activities/Lobby/Tutorials/LobbyFeatureTutorials.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeGeneralConfiguration.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "tests/game/Sources/Runtime/Activities/DailyChallenge/EndToEnd/CalendarWindowEye.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/EndToEndFixture.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/LobbyFeaturesSeen.h"

namespace Client::Runtime::Testing {
namespace {

namespace Eye = CalendarWindowEye;
using Status = DailyChallengeDayStatus;

// The lobby's daily-challenge button over the real lobby, as a player finds it: by what it
// draws, tapped where drawn, the calendar window opened over the lobby and closed again. The
// player is at the unlock level with every lobby feature seen, on a track of 3, 7 and 15 with
// two days completed and shown (no chest reached: the window opens on the calendar).
struct LobbyButtonRunTest : EndToEndTest {
    DailyChallengeData& Data() { return *App<PlayerProfile>()->DailyChallengeData(); }

    void EnterLobbyOnTrack(bool todayStarted) {
        auto profile = App<PlayerProfile>();
        profile->SetOnBoardingTutorialPassCount(1);
        SeeLobbyFeatures(*profile);
        SeeNewAvatars(*profile);
        profile->SetCurrentLevel(App<GameConfigurationProvider>()->Configuration()->DailyChallengeUnlockLevel);
        DailyChallengeGeneralConfiguration general;
        for (int target : {3, 7, 15}) general.RegularFTUEMilestones.push_back({target, {}});
        Data().AssignNewRewards(general);
        const Engine::DateTime today = Engine::DateTime::Today();
        for (int day = 1; day <= 2; ++day) Data().UpdateDayStatus(today.AddMonths(-1).AddDays(-day), Status::Completed);
        Data().PreviousRewardProgress = 2;
        if (todayStarted) Data().UpdateDayStatus(today, Status::Unlocked);
        EnterLobby();
        ASSERT_TRUE(RunUntil([&] { return LobbyReleased(); }, 300));
        Frame();
    }
    Engine::GameObject* Button() { return InLobby(LobbyFeatureTutorials::ButtonName(DailyChallengeScene::Name)); }
    std::vector<std::string> Drawn() { return Button() ? Eye::TextsBelow(eye, *Button()) : std::vector<std::string>{}; }
    bool Draws(const std::string& text) {
        const std::vector<std::string> texts = Drawn();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    std::vector<std::string> Opened() {
        std::vector<std::string> found;
        for (const std::string& line : analytics.Named("Screen_Interaction"))
            if (line.find(DailyChallengeLobbyButtonHandler::ScreenElement) != std::string::npos) found.push_back(line);
        return found;
    }
};

// Today's level waits: the button invites with "Play" and the badge, is tapped where it draws
// and opens the calendar; its close brings the lobby and the button back.
TEST_F(LobbyButtonRunTest, TheInvitationOpensTheCalendarAndTheCloseBringsTheLobbyBack) {
    EnterLobbyOnTrack(false);
    EXPECT_TRUE(Draws(DailyChallengeLobbyButton::Text)) << ::testing::PrintToString(Drawn());
    EXPECT_TRUE(Draws("Play")) << ::testing::PrintToString(Drawn());
    EXPECT_TRUE(Draws(DailyChallengeLobbyButton::AvailableDaysText)) << "the badge";
    ExpectScreenIsUsable();
    ASSERT_TRUE(eye.TapObject(*Button()));
    ASSERT_TRUE(RunUntil([&] { return Eye::Usable(*this); }, 300)) << "the calendar never came up:" << eye.TextsDrawn();
    ExpectScreenIsUsable();
    EXPECT_EQ(Opened().size(), 1u);
    ASSERT_TRUE(Eye::Close(*this));
    Frame(); // a frame drawn without the window
    ASSERT_TRUE(RunUntil([&] { return Draws("Play"); }, 60)) << "the button is not drawn again";
    ExpectScreenIsUsable();
    // Nothing of the daily challenge went wrong (the test journey has no record of level 15,
    // which the lobby's entry reports).
    for (const auto& entry : log->Entries())
        if (entry.level <= Engine::LogLevel::Warning) {
            EXPECT_EQ(entry.message.find("aily"), std::string::npos) << entry.message;
        }
}

// Today's level started: the button shows the progress towards the next chest, "2/3", and the
// player taps that text.
TEST_F(LobbyButtonRunTest, TheProgressIsDrawnAndTappedWhereDrawn) {
    EnterLobbyOnTrack(true);
    EXPECT_TRUE(Draws("2/3")) << ::testing::PrintToString(Drawn());
    EXPECT_FALSE(Draws("Play"));
    EXPECT_FALSE(Draws(DailyChallengeLobbyButton::AvailableDaysText)) << "no badge once today is started";
    ASSERT_TRUE(eye.TapText("2/3"));
    ASSERT_TRUE(RunUntil([&] { return Eye::Usable(*this); }, 300)) << "the calendar never came up:" << eye.TextsDrawn();
    ExpectScreenIsUsable();
    EXPECT_EQ(Opened().size(), 1u);
    ASSERT_TRUE(Eye::Close(*this));
    Frame(); // a frame drawn without the window
    ASSERT_TRUE(RunUntil([&] { return Draws("2/3"); }, 60));
    ExpectScreenIsUsable();
}

} // namespace
} // namespace Client::Runtime::Testing
