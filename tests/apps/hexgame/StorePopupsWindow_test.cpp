/*
 * Draws the shop and no-ads popups in a 540 by 960 window and checks them by text, by position and
 * by pixel colour. StoreWindow binds the states and configuration that the scenes need, then
 * registers the two scene builders. Its constructor stops early when the window did not open, so a
 * test asserts run.ok before it loads anything. From there a test loads a scene, changes a shared
 * state or calls the purchase processor, steps some frames and takes a shot. The text and colour
 * checks then compare that shot with the drawn labels.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Render/Camera.h"
#include "engine/Di/DiContainer.h"
#include "engine/Render/PixelImage.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/NoAds/NoAdsPopupTrees.h"
#include "game/Sources/Runtime/Activities/NoAds/NoAdsScene.h"
#include "game/Sources/Runtime/Activities/Shop/PurchasePopups.h"
#include "game/Sources/Runtime/Activities/Shop/ShopPurchasesProcessor.h"
#include "game/Sources/Runtime/Activities/Shop/ShopScene.h"
#include "game/Sources/Runtime/Activities/Shop/ShowBoughtItemsCommand.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/Look/Look.h"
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

// A window with the catalogue's ad-free offer, NoAdsDays 7 and ShopInputBlockedState bound;
// Load brings a scene in by its builder.
struct StoreWindow {
    Hexgame::Testing::WindowRun run{540, 960};
    // The same object is bound in the container and handed to LoadSceneAsync in Load, so both
    // sides work on one record of loaded scenes.
    std::shared_ptr<Assets::LoadedScenesState> loaded = std::make_shared<Assets::LoadedScenesState>();
    // Kept here as well as in the container, so that a test can block the input and later read
    // whether the block was released.
    std::shared_ptr<ShopInputBlockedState> blocked = std::make_shared<ShopInputBlockedState>();
    // Stays null when the window did not open. Load dereferences it without a check, which is why
    // run.ok has to be asserted first.
    BehaviorTree::Engine::BehaviorTreeYieldInstruction* instruction = nullptr;

    StoreWindow() {
        if (!run.ok) return;
        Engine::DiContainer& app = run.runtime.ApplicationContext();
        auto shop = std::make_shared<ShopState>();
        // The price and the days set here come back as texts in the first test: 3.49f as "3.49",
        // and NoAdsDays 7 as "Remove ads for 7 days".
        shop->SetValue(Catalogue({{"noads", {Item("no_ads", {"noads"}, 3.49f)}}}));
        auto configuration = std::make_shared<GameConfigurationProvider>();
        GameConfiguration game;
        game.NoAdsDays = 7;
        configuration->SetDownloaded(std::make_shared<const GameConfiguration>(game));
        app.Bind<Assets::LoadedScenesState>().FromInstance(loaded);
        app.Bind<ShopState>().FromInstance(shop);
        app.Bind<ShopActiveState>().FromInstance(std::make_shared<ShopActiveState>());
        app.Bind<ShopInputBlockedState>().FromInstance(blocked);
        app.Bind<GameConfigurationProvider>().FromInstance(configuration);
        app.Bind<PlayerProfile>().FromInstance(std::make_shared<PlayerProfile>("Hexplorer"));
        // Registration comes after the bindings and only makes the scenes known by name; nothing
        // is loaded until a test calls Load.
        run.runtime.Scenes().AssetCatalogue().Register(ShopScene::Name, ShopScene::Build);
        run.runtime.Scenes().AssetCatalogue().Register(NoAdsSceneName, NoAdsScene::Build);
        Engine::GameObject& camera = Engine::GameObject::Create("Camera");
        camera.AddComponent<Engine::Camera>().SetBackgroundColor(Look::Palette::Background);
        instruction = &camera.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
    }
    void Load(const char* scene) {
        instruction->Run(Assets::AssetsBT::LoadSceneAsync(scene, loaded));
        // The load runs as a behaviour tree over frames, so the scene is there only after
        // stepping. Ten frames are given, and callers assert on what they then find.
        run.driver.Step(10);
    }
    // "Activity_Shop" loaded; its purchase processor.
    Engine::Ref<ShopPurchasesProcessor> LoadShop() {
        Load(ShopScene::Name);
        return run.runtime.Scenes().FindObjectOfType<ShopPurchasesProcessor>(true);
    }

    // Every text is drawn inside the window.
    void ExpectDrawnOnScreen(std::initializer_list<const char*> texts) {
        for (const char* text : texts) {
            const Engine::DrawCommand* label = run.DrawnText(text);
            // A fatal assertion ends only this helper: the texts after a missing one are not
            // looked at, while the calling test goes on.
            ASSERT_NE(label, nullptr) << text;
            const Engine::Rect box = label->Bounds();
            // The limits repeat the size given to run, so they have to change together with it.
            // Touching an edge is allowed: a label with x 500 and width 40 ends at 540 and passes.
            EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.width <= 540 && box.y + box.height <= 960) << text << " is off the screen";
        }
    }
};

// Whether some pixel of `text`'s box is within 30 (summed channels) of `color`.
bool DrawnIn(const Hexgame::Testing::WindowRun& run, const Engine::PixelImage& image, const char* text, Engine::Color color) {
    const Engine::DrawCommand* label = run.DrawnText(text);
    // A text that was not drawn counts as a colour not found, so the caller's expectation fails
    // instead of a null label being read.
    if (!label) return false;
    const Engine::Rect box = label->Bounds();
    const Engine::Color32 want = static_cast<Engine::Color32>(color);
    // Bounds are cut to whole pixels and the end is left out: x 10.6 with width 20 scans columns
    // 10 to 29.
    for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x)
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y) {
            // A label may reach past the window, so pixels outside the image are skipped before At
            // is called.
            if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
            // Frame y runs upwards and image rows run downwards, hence the flip: in a 960 pixel
            // high image y 0 is row 959. Channel differences of 10, 10 and 10 still match, while
            // 11, 10 and 10 do not.
            if (Hexgame::Testing::ColourDistance(image.At(x, image.height - 1 - y), want) <= 30) return true;
        }
    return false;
}

TEST(HexgameWindow, TheAdFreeOfferShowsItsDaysPriceAndControls) {
    HEX_REQUIRE_WINDOW();
    StoreWindow window;
    ASSERT_TRUE(window.run.ok);
    window.Load(NoAdsSceneName);
    const auto image = window.run.Shoot("no_ads_popup.png");
    ASSERT_TRUE(image);
    window.ExpectDrawnOnScreen({NoAdsScene::Title, "Remove ads for 7 days", "3.49", NoAdsScene::BuyText, NoAdsScene::CloseText});
    EXPECT_TRUE(DrawnIn(window.run, *image, NoAdsScene::BuyText, Look::Palette::Button)) << "Buy is not on its green button";
}

TEST(HexgameWindow, APurchaseUnderWayThenItsSuccessPopupAreDrawnOverEveryScreen) {
    HEX_REQUIRE_WINDOW();
    StoreWindow window;
    ASSERT_TRUE(window.run.ok);
    const auto processor = window.LoadShop();
    ASSERT_TRUE(processor);

    // Only the flag is changed, with no purchase started; the process panel is expected to follow
    // it within two frames.
    window.blocked->SetValue(true);
    window.run.driver.Step(2);
    const auto blocked = window.run.Shoot("purchase_process_panel.png");
    ASSERT_TRUE(blocked);
    window.ExpectDrawnOnScreen({PurchasePopups::ProcessText});

    // The processor's success for one coins reward: the panel goes, the single item shows.
    processor->m_processPanel->SetActive(false);
    // The items are filled in before the popup is activated, and the 500 coins given here are what
    // the "+500" text below is checked against.
    processor->m_showBoughtItems->Execute({SolVendar::Rewards::Reward("coins", 500)});
    processor->m_successPopup->SetActive(true);
    window.run.driver.Step(2);
    const auto image = window.run.Shoot("purchase_success_popup.png");
    ASSERT_TRUE(image);
    window.ExpectDrawnOnScreen({PurchasePopups::SuccessTitle, "+500", "OK"});
    // The test never sets the blocked flag back to false, so the text is gone here because the
    // panel was deactivated by hand above.
    EXPECT_EQ(window.run.DrawnText(PurchasePopups::ProcessText), nullptr);
    EXPECT_TRUE(DrawnIn(window.run, *image, "+500", Look::Palette::Coin)) << "the coins are not on their gold";
}

TEST(HexgameWindow, AFailedPurchaseShowsItsPopupAndReleasesTheBlock) {
    HEX_REQUIRE_WINDOW();
    StoreWindow window;
    ASSERT_TRUE(window.run.ok);
    const auto processor = window.LoadShop();
    ASSERT_TRUE(processor);
    // Set before the failure so that the later check for false means something: FailedPurchase has
    // to clear a block that was really there.
    window.blocked->SetValue(true);
    processor->FailedPurchase({"com.game.no_ads", ""}, "UserCancelled");
    window.run.driver.Step(2);
    const auto image = window.run.Shoot("purchase_failed_popup.png");
    ASSERT_TRUE(image);
    window.ExpectDrawnOnScreen({PurchasePopups::FailedText, "Close"});
    EXPECT_EQ(window.run.DrawnText(PurchasePopups::ProcessText), nullptr);
    EXPECT_FALSE(window.blocked->Value());
    EXPECT_TRUE(DrawnIn(window.run, *image, "Close", Look::Palette::Button)) << "Close is not on its button";
}

} // namespace
} // namespace Hexgame
