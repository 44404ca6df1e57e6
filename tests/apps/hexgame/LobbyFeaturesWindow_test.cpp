#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Di/DiContainer.h"
#include "engine/Render/Camera.h"
#include "engine/Render/PixelImage.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/LobbyButton/DailyChallengeLobbyButton.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeGeneralConfiguration.h"
#include "game/Sources/Runtime/Activities/Lobby/Tutorials/FeatureStandIns.h"
#include "game/Sources/Runtime/Activities/Lobby/Tutorials/LobbyFeatureTutorials.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/LobbyButton/WeeklyQuestsLobbyButton.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/WeeklyQuestsPopupNames.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsPopupScene.h"
#include "game/Sources/Runtime/Configuration/Features/LiveOpsReadyState.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "tests/apps/hexgame/GameWindow.h"
#include "tests/game/Sources/Runtime/Activities/Streak/RunningStreak.h"
#include "tests/support/WindowRun.h"

namespace Hexgame {
namespace {

using namespace Client::Runtime;

// A week of two quests, the first done (10 stars), with chests at 10, 30 and 60 stars: the
// first chest waits.
void SetWeek(PlayerProfile& profile) {
    OrderedMap<std::string, std::shared_ptr<WeeklyQuestData>> quests;
    auto done = std::make_shared<WeeklyQuestData>("complete_levels_easy", 1, 10, "Complete {n} levels");
    done->SetQuestProgress(1);
    quests.Set("complete_levels", done);
    quests.Set("use_hammer", std::make_shared<WeeklyQuestData>("use_hammer_easy", 3, 20, "Use {n} hammers"));
    std::vector<std::shared_ptr<WeeklyRewardData>> chests;
    for (int target : {10, 30, 60}) {
        auto chest = std::make_shared<WeeklyRewardData>();
        chest->Target = target;
        chest->Rewards = {{"coins", target * 10}};
        chest->ChestLevel = static_cast<int>(chests.size());
        chests.push_back(chest);
    }
    profile.WeeklyQuests()->Set(std::move(quests), std::move(chests), Engine::DateTime::UtcNow().AddDays(2).AddHours(5.5), 1, {}, 1);
    profile.WeeklyQuests()->Unlocked = true;
}

// A joined streak of milestones 3, 5 and 10 holding 4 wins (3 claimed), shown so on the button,
// ending in 2 days and 5.5 hours; the player past the streak's unlock level.
void SetStreak(Engine::DiContainer& app) {
    PlayerProfile& profile = *app.Resolve<PlayerProfile>();
    const int unlock = app.Resolve<GameConfigurationProvider>()->Configuration()->StreakUnlockLevel;
    if (profile.CurrentLevel() < unlock) profile.SetCurrentLevel(unlock);
    Client::Runtime::Testing::InstallRunningStreak(profile, *app.Resolve<StreaksConfigurationProvider>(),
                                  Client::Runtime::Testing::StreakEvent("window", "Win streak", {3, 5, 10}, 2 * 86400 + 5 * 3600 + 1800), 4, 3);
    profile.Streak()->SetPrevLobbyButtonProgress(4);
}

// The lobby's feature column in a real window: the weekly quests button with its badge (the
// waiting chest) and timer, the weekly-quests tutorial's pointer under it, the streak button
// with its bar and counter, the winners wheel's button with its progress and the other features' buttons; then the weekly quests popup as the chest is presented, its quest rows,
// chest bar and "Claim" drawn. Each kept as a screenshot.
TEST(HexgameWindow, TheFeatureButtonsThePointerAndTheWeeklyQuestsPopupAreDrawnLegibly) {
    HEX_REQUIRE_WINDOW();
    GameWindow run;
    ASSERT_TRUE(run.ok);
    SetWeek(*run.runtime.ApplicationContext().Resolve<PlayerProfile>());
    // At the level the winners wheel's own button shows from.
    run.runtime.ApplicationContext().Resolve<PlayerProfile>()->SetCurrentLevel(
        run.runtime.ApplicationContext().Resolve<GameConfigurationProvider>()->Configuration()->WinnersWheelUnlockLevel);
    SetStreak(run.runtime.ApplicationContext());
    // The race offered (live operations ready, as after the start-up, at its unlock level), so
    // its button shows.
    {
        Engine::DiContainer& app = run.runtime.ApplicationContext();
        app.Resolve<LiveOpsReadyState>()->SetValue(true);
        const int race = app.Resolve<GameConfigurationProvider>()->Configuration()->RaceUnlockLevel;
        if (app.Resolve<PlayerProfile>()->CurrentLevel() < race) app.Resolve<PlayerProfile>()->SetCurrentLevel(race);
        // ... and the daily challenge's own button.
        const int daily = app.Resolve<GameConfigurationProvider>()->Configuration()->DailyChallengeUnlockLevel;
        if (app.Resolve<PlayerProfile>()->CurrentLevel() < daily) app.Resolve<PlayerProfile>()->SetCurrentLevel(daily);
    }
    run.runtime.Scenes().AssetCatalogue().Register("FeatureColumn", [](Engine::SceneBuildContext& context) {
        const LobbyFeatureTutorials::Parts parts = LobbyFeatureTutorials::Build(context);
        parts.weeklyQuests->m_tutorialObject->SetActive(true);
    });
    run.runtime.Scenes().AssetCatalogue().LoadSceneAsync("FeatureColumn");
    run.driver.Step(10);

    const auto column = run.Shoot("lobby_feature_buttons.png");
    ASSERT_TRUE(column);
    // The league opens from the navigation bar's tab, not from the column.
    for (const FeatureStandIns::Feature& feature : FeatureStandIns::Features) {
        if (feature.scene != std::string("Activity_Leaderboard")) {
            EXPECT_TRUE(run.DrawnText(feature.button)) << feature.button;
        }
    }
    EXPECT_TRUE(run.DrawnText(DailyChallengeLobbyButton::Text)) << "the daily challenge's own button";
    EXPECT_TRUE(run.DrawnText("1")) << "the badge's count";
    EXPECT_TRUE(run.DrawnText("2d 5h")) << "the button's timer";
    EXPECT_TRUE(run.DrawnText("5/5")) << "the wheel button's progress (the free first spin)";
    EXPECT_TRUE(run.DrawnText("4")) << "the streak button's win counter";
    const Engine::DrawCommand* button = run.DrawnText(WeeklyQuestsLobbyButton::Text);
    ASSERT_NE(button, nullptr);
    // Under the button, a little below it: the pointer's colour.
    const Engine::Rect box = button->Bounds();
    const int x = static_cast<int>(box.center().x);
    bool pointer = false;
    const Engine::Color32 accent = static_cast<Engine::Color32>(Look::Palette::Accent);
    for (int y = static_cast<int>(box.yMin()) - 1; y > static_cast<int>(box.yMin()) - 110 && y > 0 && !pointer; --y) {
        const Engine::Color32 at = column->At(x, column->height - 1 - y);
        pointer = Hexgame::Testing::ColourDistance(at, accent) <= 12;
    }
    EXPECT_TRUE(pointer) << "no pointer under the button";

    run.runtime.Scenes().AssetCatalogue().LoadSceneAsync(WeeklyQuestsPopupNames::Scene);
    // The chest presented, its rewards appeared.
    for (int i = 0; i < 600 && !run.DrawnText("x100"); ++i) run.driver.Step();
    run.CheckShot("weekly_quests_popup.png", {WeeklyQuestsPopupScene::ClaimText, "x100"});
}

// A daily-challenge profile on a track of 3, 7 and 15 with three days completed and shown;
// today's level started or not.
std::shared_ptr<PlayerProfile> DailyProfile(bool todayStarted) {
    auto profile = std::make_shared<PlayerProfile>("Hexplorer");
    DailyChallengeData& data = *profile->DailyChallengeData();
    DailyChallengeGeneralConfiguration general;
    for (int target : {3, 7, 15}) general.RegularFTUEMilestones.push_back({target, {}});
    data.AssignNewRewards(general);
    const Engine::DateTime today = Engine::DateTime::Today();
    for (int day = 1; day <= 3; ++day) data.UpdateDayStatus(today.AddMonths(-1).AddDays(-day), DailyChallengeDayStatus::Completed);
    data.PreviousRewardProgress = 3;
    if (todayStarted) data.UpdateDayStatus(today, DailyChallengeDayStatus::Unlocked);
    return profile;
}

// The lobby's daily-challenge button at its lobby size in a real window, in both its looks side
// by side: the invitation ("Play" with the badge of the waiting day) and, today's level
// started, the progress to the next chest ("3/7", the bar filled to 3/7).
TEST(HexgameWindow, TheDailyChallengeLobbyButtonDrawsItsInvitationAndItsProgress) {
    HEX_REQUIRE_WINDOW();
    Hexgame::Testing::WindowRun run(540, 960);
    ASSERT_TRUE(run.ok);
    const std::vector<std::shared_ptr<PlayerProfile>> profiles{DailyProfile(false), DailyProfile(true)};
    run.runtime.Scenes().Registry().Register("Lobby", [profiles](Engine::SceneBuildContext&) {
        Engine::GameObject& canvas = Look::Canvas("LobbyFeaturesCanvas", nullptr, 5);
        const Engine::Vector2 anchors[] = {{0.3f, 0.5f}, {0.7f, 0.5f}};
        for (std::size_t i = 0; i < profiles.size(); ++i) {
            const DailyChallengeLobbyButton::Parts parts =
                DailyChallengeLobbyButton::Build("DailyChallengeButton" + std::to_string(i), canvas.GetTransform(), anchors[i], {190, 110});
            parts.tree->m_playerProfile = profiles[i];
        }
    });
    Engine::GameObject::Create("Camera").AddComponent<Engine::Camera>().SetBackgroundColor(Look::Palette::Background);
    run.runtime.Scenes().LoadSceneAsync("Lobby", Engine::LoadSceneMode::Additive);
    run.driver.Step(10);

    const auto image = run.Shoot("lobby_daily_challenge_button.png");
    ASSERT_TRUE(image);
    for (const char* text : {DailyChallengeLobbyButton::Text, "Play", DailyChallengeLobbyButton::AvailableDaysText, "3/7"})
        EXPECT_TRUE(run.DrawnInside(text, 540, 960)) << text;
    // The bar's fill under and beside the progress label, on the left of the bar.
    const Engine::DrawCommand* progress = run.DrawnText("3/7");
    ASSERT_NE(progress, nullptr);
    const Engine::Rect box = progress->Bounds();
    const Engine::Color32 fill = static_cast<Engine::Color32>(Look::Palette::BarFill);
    bool filled = false;
    for (int x = static_cast<int>(box.xMin()) - 14; x < static_cast<int>(box.center().x) && !filled; ++x)
        for (int y = static_cast<int>(box.yMin()); y < static_cast<int>(box.yMax()) && !filled; ++y)
            if (x >= 0 && y >= 0 && x < image->width && y < image->height)
                filled = Hexgame::Testing::ColourDistance(image->At(x, image->height - 1 - y), fill) <= 24;
    EXPECT_TRUE(filled) << "no bar fill beside the progress";
}

} // namespace
} // namespace Hexgame
