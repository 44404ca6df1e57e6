#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Di/DiContainer.h"
#include "engine/Render/PixelImage.h"
#include "engine/Scenes/GameObject.h"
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

} // namespace
} // namespace Hexgame
