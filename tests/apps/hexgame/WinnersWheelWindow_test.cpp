/*
 * Spins the winners wheel through its real button and checks two moments, the wheel while turning
 * and the reward popup after it. The spin progress is set in the profile before the scene loads,
 * and the frames stepped after the click decide which moment a shot catches.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Di/DiContainer.h"
#include "engine/Ui/Button.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/WinnersWheelScene.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "tests/apps/hexgame/GameWindow.h"

namespace Hexgame {
namespace {

using namespace Client::Runtime;

// Searches depth first, starting with the given object itself, and returns the first match or null
// when the name is nowhere below it.
Engine::GameObject* Find(Engine::Transform& at, const std::string& name) {
    if (at.GetGameObject().Name() == name) return &at.GetGameObject();
    for (int i = 0; i < at.ChildCount(); ++i)
        if (Engine::GameObject* found = Find(at.GetChild(i), name)) return found;
    return nullptr;
}

// "WinnersWheel" in a real window over the built-in tier, a spin available: the wheel with its
// sections drawn mid-spin, then the reward popup. Each kept as a screenshot.
TEST(HexgameWindow, TheWinnersWheelMidSpinAndItsRewardAreDrawnLegibly) {
    HEX_REQUIRE_WINDOW();
    GameWindow run;
    ASSERT_TRUE(run.ok);
    // Shown by the wheel as "5 / 5".
    run.runtime.ApplicationContext().Resolve<PlayerProfile>()->WinnersWheelData()->SetWinnersWheelProgress(5);
    run.runtime.Scenes().AssetCatalogue().LoadSceneAsync(WinnersWheelScene::Scene);
    run.driver.Step(10);
    ASSERT_TRUE(run.runtime.Scenes().GetSceneByName(WinnersWheelScene::Scene).IsLoaded());
    Engine::GameObject* spin = nullptr;
    for (const auto& root : run.runtime.Scenes().GetSceneByName(WinnersWheelScene::Scene).GetRootGameObjects())
        if (!spin) spin = Find(root->GetTransform(), "SpinButton");
    ASSERT_NE(spin, nullptr);
    ASSERT_TRUE(run.DrawnText(WinnersWheelScene::SpinText));
    spin->GetComponent<Engine::Button>()->onClick.Invoke();
    run.driver.Step(30);
    run.CheckShot("winners_wheel.png", {WinnersWheelScene::Title, "x20", "x50", "30m", "5 / 5"});
    // Stops at the first frame that draws the collect text, and after 900 frames at the latest; if
    // it never came, the check below reports it.
    for (int i = 0; i < 900 && !run.DrawnText(WinnersWheelScene::CollectText); ++i) run.driver.Step();
    run.CheckShot("winners_wheel_reward.png", {WinnersWheelScene::RewardTitle, WinnersWheelScene::CollectText});
}

} // namespace
} // namespace Hexgame
