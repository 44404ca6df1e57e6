#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Core/Log.h"
#include "engine/Time/DateTime.h"
#include "engine/Time/TimeSpan.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/DailyChallengeSceneChest.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/PlayerProfile/PlayerProfileChangesDispatcher.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "tests/game/Sources/Runtime/Activities/DailyChallenge/EndToEnd/CalendarWindowEye.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/EndToEndFixture.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/LobbyFeaturesSeen.h"

namespace Client::Runtime::Testing {
namespace {

namespace Eye = CalendarWindowEye;
using Engine::DateTime;
using Status = DailyChallengeDayStatus;

// The calendar window over the real lobby at 01:30 on 18 March 2026, three hours east of UTC,
// after a won day: the lobby has started the month (the first track, its chest at 3 days), two
// days were shown at the last opening and the 18th was just won.
struct ChestClaimRunTest : EndToEndTest {
    ChestClaimRunTest() {
        clock->SetLocalOffset(Engine::TimeSpan::FromHours(3));
        clock->SetUtcNow(DateTime(2026, 3, 17, 22, 30, 0, Engine::DateTimeKind::Utc));
    }

    DailyChallengeData& Data() { return *App<PlayerProfile>()->DailyChallengeData(); }

    void EnterLobbyAfterAWonDay() {
        auto profile = App<PlayerProfile>();
        profile->SetOnBoardingTutorialPassCount(1);
        const int unlock = App<GameConfigurationProvider>()->Configuration()->DailyChallengeUnlockLevel;
        if (profile->CurrentLevel() < unlock) profile->SetCurrentLevel(unlock);
        SeeLobbyFeatures(*profile);
        SeeNewAvatars(*profile);
        Data().Unlocked = true;
        EnterLobby();
        KeepSavingTheProfile();
        for (int day = 16; day <= 18; ++day) Data().UpdateDayStatus(DateTime(2026, 3, day, Engine::DateTimeKind::Local), Status::Completed);
        Data().PreviousRewardProgress = 2;
        Data().LastPlayedDayNum = 18;
        log->Clear(); // what the lobby's entry logged is not the window's
    }
    // The profile saved at the quit, as the bootstrap's dispatcher saves it.
    void KeepSavingTheProfile() {
        Scenes().Registry().Register("ProfileSaving", [](Engine::SceneBuildContext& context) {
            context.CreateGameObject("PlayerProfileChangesDispatcher").AddComponent<PlayerProfileChangesDispatcher>();
        });
        Scenes().LoadSceneAsync("ProfileSaving", Engine::LoadSceneMode::Additive);
        ASSERT_TRUE(RunUntil([&] { return Loaded("ProfileSaving"); }, 10));
    }
    // The window loaded as the lobby's button loads it.
    void OpenWindow() {
        const auto request = App<BehaviorTree::Engine::Assets::AssetSceneLoader>()->LoadScene(Eye::Scene::Name);
        request->OnStart();
        request->Execute();
        request->OnEnd();
    }
    // The errors logged since the lobby's entry.
    std::vector<std::string> Errors() {
        std::vector<std::string> lines;
        for (const auto& entry : log->Entries())
            if (entry.level == Engine::LogLevel::Error) lines.push_back(entry.message);
        return lines;
    }
};

// The won day fills the first slider and brings the chest up over the window with its coins
// and "Claim"; "Claim" tapped where drawn pays the coins and takes the overlay away, the
// window and then the lobby usable again; the profile saved at the quit holds the coins and
// the claimed chest.
TEST_F(ChestClaimRunTest, TheChestOfAWonDayIsClaimedWhereDrawnAndTheSavedProfileHoldsIt) {
    EnterLobbyAfterAWonDay();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Data().Milestones() && !Data().Milestones()->empty());
    ASSERT_EQ(Data().Milestones()->front().Target, 3) << "the built-in first track";
    const int coins = App<PlayerProfile>()->SoftCurrency();

    OpenWindow();
    ASSERT_TRUE(RunUntil([&] {
        Engine::Ref<DailyChallengeWindowView> view = Eye::View(*this);
        return view && Eye::Drawn(eye, view->RewardClaimOverlay()) && static_cast<bool>(eye.Shows(DailyChallengeSceneChest::ClaimText));
    }, 600)) << "no chest came up; the frame drew:" << eye.TextsDrawn();
    Engine::Ref<DailyChallengeWindowView> view = Eye::View(*this);
    EXPECT_FLOAT_EQ(view->ProgressSliders()[0]->Value(), 1.0f);
    EXPECT_TRUE(view->MilestoneViews()[0]->RewardCheckbox()->ActiveSelf());
    EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows("x100")); }, 300)) << "the chest's coins are not drawn";
    EXPECT_TRUE(eye.Shows(Eye::Scene::RewardClaimText));
    ExpectScreenIsUsable();

    ASSERT_TRUE(eye.TapText(DailyChallengeSceneChest::ClaimText));
    ASSERT_TRUE(RunUntil([&] { return !Eye::Drawn(eye, view->RewardClaimOverlay()); }, 60)) << "the chest stayed after the claim";
    EXPECT_EQ(App<PlayerProfile>()->SoftCurrency(), coins + 100);
    EXPECT_EQ(Data().ReceivedRewardsNum, 1);
    EXPECT_EQ(Data().PreviousRewardProgress, 3);
    ExpectScreenIsUsable();
    ASSERT_TRUE(Eye::Close(*this));
    Frame(); // the lobby drawn without the window
    ExpectScreenIsUsable();
    EXPECT_EQ(Errors(), std::vector<std::string>{});

    QuitAndStartAgain();
    EXPECT_EQ(App<PlayerProfile>()->SoftCurrency(), coins + 100);
    EXPECT_EQ(Data().ReceivedRewardsNum, 1);
}

} // namespace
} // namespace Client::Runtime::Testing
