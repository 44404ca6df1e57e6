/*
 * Opens a small tool level in a real window, loads the debug scene additively over it and checks
 * that the overlay's texts are drawn within the window's bounds. Control runs in a fixed order:
 * application context, configurations and profile first, then the level, then the overlay, whose
 * page is switched on only once its labels exist. Expected texts are partly written out from the
 * level's data and partly read back from the overlay's own labels.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Di/DiContainer.h"
#include "engine/Render/PixelImage.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/Bootstrap/ApplicationStartup.h"
#include "game/Sources/Runtime/Activities/Cheats/DebugInfoScene.h"
#include "game/Sources/Runtime/Activities/Cheats/InvisibleHand/LevelDebugInfo.h"
#include "game/Sources/Runtime/Activities/Cheats/InvisibleHand/UpdateInvisibleHandDebugInfoTree.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldScene.h"
#include "game/Sources/Runtime/Activities/GameServer/DownloadGameServerConfigurationsCommand.h"
#include "game/Sources/Runtime/Configuration/DownloadedConfigurations.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "tests/apps/hexgame/ToolLevelWindow.h"
#include "tests/support/WindowRun.h"

namespace Hexgame {
namespace {

using namespace Client::Runtime;
using Client::Cheats::LevelDebugInfo;

// Both the window's size and the bounds passed to each text check, so the two stay in step.
constexpr int Width = 540;
constexpr int Height = 960;

// A level with a tall stack, a locked cell and empty cells, every part of the overlay shown:
// the hand labels with their captions, the offered stacks' kinds, each empty cell's fitness and
// the stack's runs on their cells, the colours' fitness, the move notes and the level's
// identity, each drawn inside the window. The frame is kept as debug_info_overlay.png.
TEST(HexgameWindow, TheLevelInformationOverlayWithEveryPartShown) {
    HEX_REQUIRE_WINDOW();
    Hexgame::Testing::WindowRun run{Width, Height};
    ASSERT_TRUE(run.ok);
    ApplicationStartup::InstallApplicationContext(run.runtime, {});
    Engine::DiContainer& app = run.runtime.ApplicationContext();
    for (const auto& row : app.Resolve<DownloadGameServerConfigurationsCommand>()->Rows())
        app.Resolve<DownloadedConfigurations>()->Register(row.TypeName, nullptr); // offline: the built-in copies
    // Binds a profile only when the installation left none, so an existing binding is kept.
    if (!app.HasBinding<PlayerProfile>()) app.Bind<PlayerProfile>().FromInstance(std::make_shared<PlayerProfile>("Player"));
    // Seven cells: one holds the stack, one carries "m:5" and five are plain and empty. The
    // fitness count at the end relies on that five.
    const nlohmann::json level = {
        {"Id", "window_overlay"},
        {"Colors", {"a", "b", "c"}},
        {"Field",
         {{"CellsString", {"pos:0.0;stack:aabbbc", "pos:1.0", "pos:-1.0;m:5", "pos:0.1", "pos:0.-1", "pos:1.-1", "pos:-1.1"}}}},
        {"MaxBlockSize", 3},
        {"TargetScore", 300},
        {"IsHard", true},
        {"InvisibleHand", "easy"}};
    Engine::Ref<GameFieldSceneRoot> root;
    ASSERT_TRUE(Hexgame::Testing::OpenToolLevel(run, level, root));

    Engine::SceneManager& scenes = run.runtime.Scenes();
    // The builder is registered under the scene's Name constant but loaded and looked up as
    // "DebugInfo", so the two must stay equal. Additive loading keeps the level's scene open
    // underneath.
    scenes.Registry().Register(Client::Cheats::DebugInfoScene::Name, Client::Cheats::DebugInfoScene::Build);
    scenes.LoadSceneAsync("DebugInfo", Engine::LoadSceneMode::Additive);
    Engine::Ref<Client::Cheats::UpdateInvisibleHandDebugInfoTree> tree;
    // The labels take some frames to appear, so the tree is looked up again after each step, for
    // at most 200 steps.
    for (int i = 0; i < 200 && !(tree && tree->IsInit()); ++i) {
        run.driver.Step();
        tree = scenes.FindObjectOfType<Client::Cheats::UpdateInvisibleHandDebugInfoTree>();
    }
    ASSERT_TRUE(tree && tree->IsInit()) << "the overlay never made its labels";
    const auto page = scenes.GetSceneByName("DebugInfo").Container()->Resolve<LevelDebugInfo>();
    page->SetToggleAll(true);
    page->SetShowLevelInfo(true);
    run.driver.Step(2);

    const std::optional<Engine::PixelImage> shot = run.Shoot("debug_info_overlay.png");
    ASSERT_TRUE(shot);
    // The last text lists the runs of "aabbbc" from the string's end: one c, three b, two a.
    for (const char* text : {"BRC:", "Last hand:", "Next hand:", "Stacks:", "Id: window_overlay, IH: easy, hard: True", "c 1\nb 3\na 2"})
        EXPECT_TRUE(run.DrawnInside(text, Width, Height)) << text;
    // These texts are computed at run time, so they are read from the labels; only their placement
    // is checked, not their values.
    EXPECT_TRUE(run.DrawnInside(tree->m_debugInfoView->ColorsFitnessText()->GetText(), Width, Height));
    EXPECT_TRUE(run.DrawnInside(tree->m_debugInfoView->LastHandText()->GetText(), Width, Height));
    EXPECT_TRUE(run.DrawnInside("Moves info:\n", Width, Height));
    int fitness = 0;
    for (const auto& label : tree->m_debugInfoView->FitnessTexts())
        if (!label->GetText().empty()) {
            EXPECT_TRUE(run.DrawnInside(label->GetText(), Width, Height));
            ++fitness;
        }
    // Labels with empty text are not counted: seven cells less the stack and the locked one leave
    // five.
    EXPECT_EQ(fitness, 5) << "the five empty open cells";
}

} // namespace
} // namespace Hexgame
