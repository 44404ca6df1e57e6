#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Render/Camera.h"
#include "engine/Render/PixelImage.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/Lobby/Tutorials/FeatureStandIns.h"
#include "game/Sources/Runtime/Activities/Lobby/Tutorials/LobbyFeatureTutorials.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "packages/behaviortree-engine/Assets/AssetsBT.h"
#include "packages/behaviortree-engine/Assets/LoadedScenesState.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "tests/support/WindowRun.h"

namespace Hexgame {
namespace {

using namespace Client::Runtime;
namespace Assets = BehaviorTree::Engine::Assets;

// The lobby's feature column with the weekly-quests tutorial's pointer on, then the weekly
// quests' stand-in scene over it, in a real window: the buttons' texts, the pointer's colour
// under its button, the stand-in's title and "Close"; each kept as a screenshot.
TEST(HexgameWindow, TheFeatureButtonsTheirPointerAndAStandInAreDrawnLegibly) {
    HEX_REQUIRE_WINDOW();
    Hexgame::Testing::WindowRun run(360, 640);
    ASSERT_TRUE(run.ok);
    auto loaded = std::make_shared<Assets::LoadedScenesState>();
    run.runtime.ApplicationContext().Bind<Assets::LoadedScenesState>().FromInstance(loaded);
    const FeatureStandIns::Feature& quests = FeatureStandIns::Features[0];
    run.runtime.Scenes().AssetCatalogue().Register(quests.scene, FeatureStandIns::Builder(quests.scene, quests.title));
    auto scene = run.runtime.Scenes().CreateScene("Lobby");
    Engine::GameObject& camera = Engine::GameObject::Create("Camera");
    camera.AddComponent<Engine::Camera>().SetBackgroundColor(Look::Palette::Background);
    auto& instruction = camera.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
    run.runtime.Scenes().AssetCatalogue().Register("FeatureColumn", [](Engine::SceneBuildContext& context) {
        const LobbyFeatureTutorials::Parts parts = LobbyFeatureTutorials::Build(context);
        parts.weeklyQuests->m_tutorialObject->SetActive(true);
    });
    instruction.Run(Assets::AssetsBT::LoadSceneAsync("FeatureColumn", loaded));
    run.driver.Step(10);

    const auto column = run.Shoot("lobby_feature_buttons.png");
    ASSERT_TRUE(column);
    // The league opens from the navigation bar's tab, not from the column.
    for (const FeatureStandIns::Feature& feature : FeatureStandIns::Features) {
        if (feature.scene != std::string("Activity_Leaderboard")) {
            EXPECT_TRUE(run.DrawnText(feature.button)) << feature.button;
        }
    }
    const Engine::DrawCommand* button = run.DrawnText(quests.button);
    ASSERT_NE(button, nullptr);
    // Under the button's text, a little below the button: the pointer's colour.
    const Engine::Rect box = button->Bounds();
    const int x = static_cast<int>(box.center().x);
    bool pointer = false;
    const Engine::Color32 accent = static_cast<Engine::Color32>(Look::Palette::Accent);
    for (int y = static_cast<int>(box.yMin()) - 1; y > static_cast<int>(box.yMin()) - 80 && y > 0 && !pointer; --y) {
        const Engine::Color32 at = column->At(x, column->height - 1 - y);
        pointer = Hexgame::Testing::ColourDistance(at, accent) <= 12;
    }
    EXPECT_TRUE(pointer) << "no pointer under the button";

    instruction.Run(Assets::AssetsBT::LoadSceneAsync(quests.scene, loaded));
    run.driver.Step(10);
    EXPECT_TRUE(run.Shoot("weekly_quests_stand_in.png"));
    EXPECT_TRUE(run.DrawnText(quests.title));
    EXPECT_TRUE(run.DrawnText(FeatureStandIns::CloseText));
}

} // namespace
} // namespace Hexgame
