/*
 * Loads the streak popup twice in the game window, first for a running streak and then for one
 * already over. The test saves a streak configuration through the provider and sets the player's
 * progress in the profile, both taken from the application context that the popup's scene also
 * runs over. Each round sets the streak state before loading the scene, steps until the animations
 * have played and then checks a screenshot.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/Di/DiContainer.h"
#include "engine/Render/PixelImage.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/Streak/Popup/StreakPopupScene.h"
#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "tests/apps/hexgame/GameWindow.h"

namespace Hexgame {
namespace {

using namespace Client::Runtime;

// The real streak popup in a window: a joined streak of milestones 3, 6 and 10 with 4 wins, 2
// shown, the figure walked onto milestone 3 and its reward overlay up (streak_popup.png); then
// the same streak after its end, the end overlay drawn (streak_popup_end.png). Texts checked
// where drawn, and the chest's colour where it is drawn.
TEST(HexgameWindow, TheStreakPopupIsDrawnLegibly) {
    HEX_REQUIRE_WINDOW();
    GameWindow run;
    ASSERT_TRUE(run.ok);
    auto& context = run.runtime.ApplicationContext();
    StreakConfiguration configuration;
    configuration.Id = "streak_1";
    configuration.Title = "Lava Run";
    configuration.ConfigRef = "ref_1";
    configuration.ObjectiveId = "objective_1";
    // Each milestone pays ten coins per win: milestone 3 gives 30, which is the "x30" expected on
    // the reward.
    for (int target : {3, 6, 10}) configuration.WinStreak.Set(target, RewardsMap{{"coins", target * 10}});
    auto provider = context.Resolve<StreaksConfigurationProvider>();
    ASSERT_TRUE(provider->SaveStreakConfiguration(configuration));
    provider->ResetCachedStreak();
    auto profile = context.Resolve<PlayerProfile>();
    // Puts the streak back to the same state for each round, with every milestone unclaimed; only
    // the seconds left differ.
    const auto start = [&](int seconds) {
        OrderedMap<int, bool> rewards;
        for (int target : {3, 6, 10}) rewards.Set(target, false);
        profile->Streak()->Set("streak_1", rewards, seconds, false);
        profile->Streak()->Unlocked = true;
        profile->Streak()->Join();
        profile->Streak()->SetProgress(4);
        profile->Streak()->SetPrevProgress(2);
    };

    // 53 hours and 10 minutes, or 191400 seconds. The spare 10 minutes keep the timer at "2d 5h"
    // while the frames below run.
    start((2 * 24 + 5) * 3600 + 600);
    const auto opened = run.runtime.Scenes().AssetCatalogue().LoadSceneAsync(StreakPopupScene::SceneName);
    run.driver.StepFor(std::chrono::milliseconds(6000), std::chrono::milliseconds(20));
    run.CheckShot("streak_popup.png", {"Lava", "Run", "2d 5h", "3/10", "x30", "Claim"});
    // The file that CheckShot has just kept is read back. No step may come before LastFrame is
    // used below, or the chest's position would belong to another frame than the image.
    const auto image = Engine::ImageCodec::DecodeFile((std::filesystem::path(HEX_ARTIFACTS_DIR) / "streak_popup.png").string());
    ASSERT_TRUE(image);
    const Engine::DrawCommand* chest = nullptr;
    for (const Engine::DrawCommand& c : run.renderer->LastFrame().commands)
        if (c.source == "Chest0") chest = &c;
    ASSERT_TRUE(chest) << "the first milestone's chest is not drawn";
    const Engine::Vector2 centre = chest->Bounds().center();
    const Engine::Color32 colour = image->At(static_cast<int>(centre.x), image->height - 1 - static_cast<int>(centre.y));
    EXPECT_LT(Hexgame::Testing::ColourDistance(colour, Engine::Color32(Look::Palette::Wood)), 60) << "the chest";

    // The first popup is unloaded and given five frames to go, so that the second shot is taken of
    // a newly loaded one.
    run.runtime.Scenes().AssetCatalogue().UnloadSceneAsync(opened);
    run.driver.Step(5);
    // A negative time puts the end one minute in the past, which brings up the end overlay.
    start(-60);
    // Has to follow start, which sets all the milestones to unclaimed again.
    profile->Streak()->SetStreakRewardClaimed(3);
    run.runtime.Scenes().AssetCatalogue().LoadSceneAsync(StreakPopupScene::SceneName);
    run.driver.StepFor(std::chrono::milliseconds(3000), std::chrono::milliseconds(20));
    run.CheckShot("streak_popup_end.png", {"Ended", "Streak Event is now over", "3/10", "OK"});
}

} // namespace
} // namespace Hexgame
