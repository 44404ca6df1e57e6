#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Render/Camera.h"
#include "engine/Render/PixelImage.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/Shop/ShopScene.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/State/CurrentActivityState.h"
#include "game/Sources/Runtime/System/State/LobbyStates.h"
#include "packages/behaviortree-engine/Assets/AssetsBT.h"
#include "packages/behaviortree-engine/Assets/LoadedScenesState.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "tests/support/WindowRun.h"
#include "tests/game/Sources/Runtime/Activities/Shop/ShopFixtures.h"

namespace Hexgame {
namespace {

using namespace Client::Runtime;
namespace Assets = BehaviorTree::Engine::Assets;
using Client::Runtime::Testing::ShopFixtures::Catalogue;
using Client::Runtime::Testing::ShopFixtures::Item;

// The shop laid out from a fixture catalogue in a real window: the title, the close button,
// every card's product and price are drawn, and a coins price is drawn in the coins' gold.
TEST(HexgameWindow, TheShopIsDrawnLaidOutFromItsCatalogue) {
    HEX_REQUIRE_WINDOW();
    Hexgame::Testing::WindowRun run(540, 960);
    ASSERT_TRUE(run.ok);
    Engine::DiContainer& app = run.runtime.ApplicationContext();
    auto loaded = std::make_shared<Assets::LoadedScenesState>();
    auto shop = std::make_shared<ShopState>();
    shop->SetValue(Catalogue({{"coins", {Item("coins_s", {"coins"}, 0.99f), Item("coins_m", {"coins"}, 4.99f),
                                         Item("coins_l", {"coins"}, 9.99f)}},
                              {"powerups", {Item("move_3", {"powerup_move"}, 1.49f)}},
                              {"bundles", {Item("starter", {"coins", "powerup_move"}, 2.99f), Item("mega", {"coins", "infinite_lives"}, 7.99f)}},
                              {"noads", {Item("no_ads", {"noads"}, 3.49f)}}}));
    auto active = std::make_shared<ShopActiveState>();
    active->SetValue(true);
    auto current = std::make_shared<CurrentActivityState>();
    current->SetValue(std::string("Lobby"));
    app.Bind<Assets::LoadedScenesState>().FromInstance(loaded);
    app.Bind<ShopState>().FromInstance(shop);
    app.Bind<ShopActiveState>().FromInstance(active);
    app.Bind<CurrentActivityState>().FromInstance(current);
    app.Bind<SelectedLobbyNavigationState>().FromInstance(std::make_shared<SelectedLobbyNavigationState>());
    app.Bind<PlayerProfile>().FromInstance(std::make_shared<PlayerProfile>("Hexplorer"));
    run.runtime.Scenes().AssetCatalogue().Register(ShopScene::Name, ShopScene::Build);
    run.runtime.Scenes().CreateScene("Lobby");
    Engine::GameObject& camera = Engine::GameObject::Create("Camera");
    camera.AddComponent<Engine::Camera>().SetBackgroundColor(Look::Palette::Background);
    auto& instruction = camera.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
    instruction.Run(Assets::AssetsBT::LoadSceneAsync(ShopScene::Name, loaded));
    run.driver.Step(10);

    const auto image = run.Shoot("shop.png");
    ASSERT_TRUE(image);
    const auto drawn = [&](const std::string& text) { return run.DrawnText(text); };
    for (const char* text : {"Shop", "Close", "coins_s", "0.99", "coins_m", "coins_l", "move_3", "1.49", "starter", "mega", "no_ads", "3.49"}) {
        const Engine::DrawCommand* label = drawn(text);
        ASSERT_NE(label, nullptr) << text;
        const Engine::Rect box = label->Bounds();
        EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.width <= 540 && box.y + box.height <= 960) << text << " is off the screen";
    }
    // Some pixel of the coins price's box is drawn in the coins' gold.
    const Engine::Rect price = drawn("0.99")->Bounds();
    const Engine::Color32 gold = static_cast<Engine::Color32>(Look::Palette::Coin);
    bool seen = false;
    for (int x = static_cast<int>(price.x); x < static_cast<int>(price.x + price.width) && !seen; ++x)
        for (int y = static_cast<int>(price.y); y < static_cast<int>(price.y + price.height) && !seen; ++y) {
            const Engine::Color32 at = image->At(x, image->height - 1 - y);
            seen = std::abs(at.r - gold.r) + std::abs(at.g - gold.g) + std::abs(at.b - gold.b) <= 30;
        }
    EXPECT_TRUE(seen) << "the coins price is not drawn in gold";
}

} // namespace
} // namespace Hexgame
