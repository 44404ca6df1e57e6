/*
 * Draws the race scene in a 540 × 960 window and checks two of its screens by drawn text and by
 * pixel colour: the join screen, then the reward overlay of a won stage. Both come from one run,
 * so the second half builds on the first: the bound profile is changed in place and the join view
 * is switched off before the reward tree starts. Each half steps frames, takes a screenshot and
 * looks texts up among the draw commands; the bounds of a found text then tell DrawnIn where in
 * the picture to look for a colour.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/Di/DiContainer.h"
#include "engine/Render/Camera.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/ShowRaceRewardBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Race/RaceScene.h"
#include "game/Sources/Runtime/Activities/Race/View/JoinScreenView.h"
#include "game/Sources/Runtime/Configuration/Features/RaceConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "tests/support/WindowRun.h"

namespace Hexgame {
namespace {

using namespace Client::Runtime;

// Whether some pixel inside `area` (draw-list coordinates) is within `tolerance` of `colour`.
bool DrawnIn(const Engine::PixelImage& image, const Engine::Rect& area, Engine::Color colour, int tolerance = 30) {
    const Engine::Color32 want = static_cast<Engine::Color32>(colour);
    // Fractions are cut off and the far edge is left out: an area 20 wide from x 10.5 covers
    // columns 10 to 29.
    for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x)
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
            // Callers may pass areas that reach past the picture; the part outside is skipped, and
            // an area wholly outside gives false.
            if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
            // Draw-list y grows upwards while picture rows count from the top, so y 0 of a
            // 960-high picture is row 959.
            const Engine::Color32 at = image.At(x, image.height - 1 - y);
            // The channel differences are summed and alpha is ignored: with a tolerance of 30, a
            // pixel off by 10 in each channel matches, one off by 11 in each (33) does not.
            if (std::abs(at.r - want.r) + std::abs(at.g - want.g) + std::abs(at.b - want.b) <= tolerance) return true;
        }
    return false;
}

// "Race" in a real window over the built-in race, the race unlocked and no stage started:
// the join screen with its five stage cards, then a won stage's reward overlay.
TEST(HexgameWindow, TheRaceJoinScreenAndTheStageRewardAreDrawn) {
    HEX_REQUIRE_WINDOW();
    Hexgame::Testing::WindowRun run(540, 960);
    ASSERT_TRUE(run.ok);
    Engine::DiContainer& app = run.runtime.ApplicationContext();
    auto profile = std::make_shared<PlayerProfile>("Hexplorer");
    profile->RaceData = std::make_shared<RaceData>();
    profile->RaceData->Unlocked = true;
    app.Bind<PlayerProfile>().FromInstance(profile);
    app.Bind<RaceConfigurationProvider>().FromInstance(std::make_shared<RaceConfigurationProvider>(
        profile, std::make_shared<LiveOpsReadyState>(true), [] { return 0; }, run.dataFolder.path));
    run.runtime.Scenes().Registry().Register(RaceScene::Name, RaceScene::Build);
    Engine::GameObject& camera = Engine::GameObject::Create("Camera");
    camera.AddComponent<Engine::Camera>().SetBackgroundColor(Look::Palette::Background);
    run.runtime.Scenes().LoadSceneAsync(RaceScene::Name, Engine::LoadSceneMode::Additive);
    run.driver.Step(10);

    const auto join = run.Shoot("race_join_screen.png");
    ASSERT_TRUE(join);
    for (const char* text : {"Race", "Stage 1", "Stage 5", "Start", "X", "5", "50", "10", "100"}) EXPECT_NE(run.DrawnText(text), nullptr) << text;
    // The first card's chest in its wood, a locked card's mark in grey.
    const Engine::DrawCommand* coins = run.DrawnText("50");
    ASSERT_NE(coins, nullptr);
    Engine::Rect right = coins->Bounds();
    // The left edge stays, so the search reaches rightwards from the number: a text 20 wide at x
    // 100 is searched from 100 to 180.
    right.width *= 4;
    EXPECT_TRUE(DrawnIn(*join, right, Look::Palette::Wood)) << "the current stage's chest";
    const Engine::DrawCommand* stage2 = run.DrawnText("Stage 2");
    ASSERT_NE(stage2, nullptr);
    Engine::Rect row = stage2->Bounds();
    // Starting at the label, a full picture width runs past the right edge; DrawnIn drops the
    // excess.
    row.width = static_cast<float>(join->width);
    EXPECT_TRUE(DrawnIn(*join, row, Engine::Color{0.40f, 0.42f, 0.48f, 1}, 40)) << "a later stage's lock, at half opacity";

    // A won stage (the player first): the reward overlay with the first chest.
    auto stage = std::make_shared<RaceStage>();
    auto player = std::make_shared<RacerData>();
    player->IsPlayer = true;
    stage->Racers.Set(2, player);
    // Holds racer keys in finishing order, so this must be the key the player was stored under
    // above; as the first entry it means first place.
    stage->WinnersIds = {2};
    profile->RaceData->CurrentRaceStage = stage;
    run.runtime.Scenes().FindObjectOfType<JoinScreenView>(true)->GetGameObject().SetActive(false);
    auto reward = run.runtime.Scenes().FindObjectOfType<ShowRaceRewardBehaviorTree>(true);
    ASSERT_TRUE(reward);
    // Execute supplies the tree's run and the yield instruction on the same object drives it over
    // the frames stepped next.
    reward->GetGameObject().GetComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>()->Run(
        reward->Execute(RewardsMap{{"coins", 100}, {"powerup_hammer", 1}, {"infinite_life", 3600}}));
    run.driver.Step(150);

    const auto overlay = run.Shoot("race_stage_reward.png");
    ASSERT_TRUE(overlay);
    for (const char* text : {"You won!", "Collect", "x100", "x1"}) EXPECT_NE(run.DrawnText(text), nullptr) << text;
    const Engine::DrawCommand* collect = run.DrawnText("Collect");
    ASSERT_NE(collect, nullptr);
    EXPECT_TRUE(DrawnIn(*overlay, collect->Bounds(), Look::Palette::Button)) << "the collect button";
    const Engine::DrawCommand* amount = run.DrawnText("x100");
    ASSERT_NE(amount, nullptr);
    Engine::Rect below = amount->Bounds();
    below.x = 0;
    below.width = static_cast<float>(overlay->width);
    // Widens the search to 400 on both sides of the amount, over the full width: a text at y 300,
    // 20 high, gives y -100 to 720, of which the rows under 0 are skipped.
    below.y -= 400;
    below.height += 800;
    EXPECT_TRUE(DrawnIn(*overlay, below, Look::Palette::Wood)) << "the first place's chest";
}

} // namespace
} // namespace Hexgame
