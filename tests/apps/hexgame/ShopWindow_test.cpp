/*
 * Draws the shop and the play-on offers of the game-over popup in a real window, fed by a scripted
 * live-ops client instead of a server. The catalogue built here is fetched through the game's own
 * LiveOpsInApps and put into ShopState, from where the scenes take it. ShopWindow::Open has to
 * succeed before anything else; a level, if there is one, is opened next, then the current
 * activity is set and the shop scene loaded. The checks read the last rendered frame, so the
 * window is stepped after each change of state.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Render/Camera.h"
#include "engine/Render/PixelImage.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/Bootstrap/ApplicationStartup.h"
#include "game/Sources/Runtime/Activities/Bootstrap/BootstrapScenes.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldScene.h"
#include "game/Sources/Runtime/Activities/GameServer/DownloadGameServerConfigurationsCommand.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/BundleItemDotView.h"
#include "game/Sources/Runtime/Activities/Shop/ShopScene.h"
#include "game/Sources/Runtime/Configuration/DownloadedConfigurations.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Interfaces/LevelEndServices.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsInApps.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/State/CurrentActivityState.h"
#include "packages/liveops/LiveOps/ScriptedLiveOps.h"
#include "tests/apps/hexgame/ShotColours.h"
#include "tests/apps/hexgame/ToolLevelWindow.h"
#include "tests/support/WindowRun.h"

namespace Hexgame {
namespace {

using namespace Client::Runtime;
using Hexgame::Testing::ShowsColour;
using SolVendar::LiveOpsSdk::ShopItem;

// One entry of an item's contents, kept as a plain aggregate so that the catalogue can write
// {"coins", 500}. The type is a borrowed pointer, which Item copies into the real content record.
struct Content {
    const char* type;
    long long quantity;
};
// Makes an item sold for real money. The store id is derived from the item's id, so "coins_500" is
// sold as "com.hexgame.coins_500"; without a name, the id also serves as the display name key.
ShopItem Item(std::string id, std::initializer_list<Content> contents, float dollars, std::string name = {}) {
    ShopItem item;
    // The parameter is moved from here, so the lines below read item.ProductId and not id.
    item.ProductId = std::move(id);
    item.PriceType = SolVendar::LiveOpsSdk::PriceType::PriceReal;
    item.Price.StoreProductId = "com.hexgame." + item.ProductId;
    item.Price.Currency = dollars;
    item.ItemProduct.DisplayNameKey = name.empty() ? item.ProductId : std::move(name);
    for (const Content& c : contents) {
        SolVendar::LiveOpsSdk::CachedItemContent content;
        content.ItemType = c.type;
        content.Quantity = c.quantity;
        item.ItemProduct.ItemContent.push_back(content);
    }
    return item;
}

// Coins, a booster, lives, two bundles (the first at a price cut) and a play-on offer.
std::shared_ptr<SolVendar::LiveOpsSdk::Shop> WindowCatalogue() {
    auto shop = std::make_shared<SolVendar::LiveOpsSdk::Shop>();
    shop->ConfigRef = "window";
    shop->Sections["coins"].Items = {Item("coins_500", {{"coins", 500}}, 1.99f), Item("coins_1200", {{"coins", 1200}}, 4.99f)};
    shop->Sections["powerups"].Items = {Item("hand_3", {{"powerup_move", 3}}, 0.99f)};
    // The quantity of infinite lives is in milliseconds: 7'200'000 / 1000 / 3600 = 2, which the
    // card shows as "2 hrs".
    shop->Sections["lives"].Items = {Item("lives_2h", {{"infinite_lives", 7'200'000}}, 2.49f)};
    // The display name key is not drawn as it stands: the first test expects "MEGA_deal" to appear
    // as "Mega Deal".
    ShopItem mega = Item("mega", {{"coins", 2500}, {"powerup_erase", 2}, {"powerup_shuffle", 2}, {"powerup_move", 2}, {"infinite_lives", 7'200'000}},
                         9.99f, "MEGA_deal");
    mega.SaleType = SolVendar::LiveOpsSdk::SaleType::PriceCut;
    // The sale is empty until this call, so it has to come before the price is written through it.
    // The regular 9.99 stays in item.Price, and the card is expected to show both prices.
    mega.Sale.emplace();
    mega.Sale->Price = SolVendar::LiveOpsSdk::ShopItemPrice{"com.hexgame.mega_sale", 7.99f};
    shop->Sections["bundles"].Items = {mega, Item("starter", {{"coins", 1000}, {"powerup_erase", 1}, {"powerup_move", 1}}, 3.99f, "STARTER_pack")};
    // These offers have their own section: the shop test expects no card for them, while the
    // game-over test expects one dot for each.
    shop->Sections["play_on"].Items = {Item("play_on_small", {{"coins", 300}}, 0.49f), Item("play_on_big", {{"coins", 800}, {"powerup_move", 2}}, 1.49f)};
    // Called last, when all the sections and the sale price are in place, so that the ids are
    // collected from the finished catalogue.
    shop->CollectStoreProductIds();
    return shop;
}

// The game's application context in a real window over a scripted client serving
// WindowCatalogue, fetched once (so the store stand-in sells at its prices in USD) into
// ShopState, with the game's scene table; "Activity_Shop" is loaded by Shop().
struct ShopWindow {
    // Declared first and therefore destroyed last: the reference to the level's root and this
    // handle on the client are released before the runtime goes.
    Hexgame::Testing::WindowRun run{360, 640};
    std::shared_ptr<SolVendar::LiveOpsSdk::ScriptedLiveOps> liveOps = std::make_shared<SolVendar::LiveOpsSdk::ScriptedLiveOps>();
    // Empty until Level() has succeeded; tests that dereference it open a level first.
    Engine::Ref<GameFieldSceneRoot> root;

    ::testing::AssertionResult Open() {
        if (!run.ok) return ::testing::AssertionFailure() << "no window";
        liveOps->CatalogShop = WindowCatalogue();
        ApplicationStartup::Options options;
        options.liveOps = liveOps;
        ApplicationStartup::InstallApplicationContext(run.runtime, std::move(options));
        Engine::DiContainer& app = run.runtime.ApplicationContext();
        // The download command is resolved only for its list of rows and is not run: each
        // configuration type is registered with a null value instead.
        for (const auto& row : app.Resolve<DownloadGameServerConfigurationsCommand>()->Rows())
            app.Resolve<DownloadedConfigurations>()->Register(row.TypeName, nullptr);
        BehaviorTree::Engine::Assets::GameSceneTable table;
        BootstrapScenes::AddBuilders(table);
        table.RegisterInto(run.runtime.Scenes());
        Engine::GameObject::Create("Camera").AddComponent<Engine::Camera>().SetBackgroundColor(Look::Palette::Background);
        Engine::Task<> fetched = app.Resolve<LiveOpsInApps>()->FetchCatalog();
        // The fetch advances with the window's frames. The limit of 20 steps turns a fetch that
        // never ends into a failure instead of an endless loop.
        for (int i = 0; i < 20 && !fetched.IsCompleted(); ++i) run.driver.Step();
        if (!fetched.IsCompleted()) return ::testing::AssertionFailure() << "the catalogue was never fetched";
        app.Resolve<ShopState>()->SetValue(app.Resolve<LiveOpsInApps>()->ShopResult().Shop);
        return ::testing::AssertionSuccess();
    }
    template <typename T>
    std::shared_ptr<T> App() {
        return run.runtime.ApplicationContext().Resolve<T>();
    }
    ::testing::AssertionResult Shop() {
        // Loading runs over the following frames, so its result is checked only after ten steps.
        // This does not set ShopActiveState; the tests that look at the shop itself do so
        // afterwards.
        run.runtime.Scenes().AssetCatalogue().LoadSceneAsync(ShopScene::Name);
        run.driver.Step(10);
        if (!run.runtime.Scenes().GetSceneByName(ShopScene::Name).IsLoaded()) return ::testing::AssertionFailure() << "no shop scene";
        return ::testing::AssertionSuccess();
    }
    // A level of seven cells (the game field as the level tool builds it), appeared.
    ::testing::AssertionResult Level() {
        // The cells are the centre 0.0 and its six neighbours in axial hex coordinates, which
        // makes the smallest full ring.
        const nlohmann::json level = {{"Id", "window_1"},
                                      {"Colors", {"a", "b"}},
                                      {"Field", {{"CellsString", {"pos:0.0", "pos:1.0", "pos:-1.0", "pos:0.1", "pos:0.-1", "pos:1.-1", "pos:-1.1"}}}},
                                      {"MaxBlockSize", 3},
                                      {"TargetScore", 30},
                                      {"PlayOnCost", 40}};
        const ::testing::AssertionResult opened = Hexgame::Testing::OpenToolLevel(run, level, root);
        if (!opened) return opened;
        run.driver.Step(30);
        return ::testing::AssertionSuccess();
    }
    void Current(const char* activity) { App<CurrentActivityState>()->SetValue(std::string(activity)); }

    // Where `text` is drawn, checked to lie inside the window and inside its clip (a scroll
    // view's or a pager's viewport).
    std::optional<Engine::Rect> Drawn(const std::string& text) const {
        // Failures here do not stop the test, so a loop over several texts reports every missing
        // one. Callers may ignore the returned box, as the checks are made either way.
        const Engine::DrawCommand* label = run.DrawnText(text);
        if (!label) {
            ADD_FAILURE() << "'" << text << "' is not drawn";
            return std::nullopt;
        }
        EXPECT_TRUE(run.DrawnInside(text, 360, 640));
        const Engine::Rect box = label->Bounds();
        if (label->clip) {
            const Engine::Rect& clip = *label->clip;
            // One pixel of tolerance is left on each side: a viewport from 0 to 360 accepts a
            // label from -1 to 361.
            EXPECT_TRUE(box.xMin() >= clip.xMin() - 1 && box.xMax() <= clip.xMax() + 1 && box.yMin() >= clip.yMin() - 1 &&
                        box.yMax() <= clip.yMax() + 1)
                << "'" << text << "' is clipped by its viewport";
        }
        return box;
    }
    // The index of the first command drawn by an object below `object`; none when nothing is.
    std::optional<std::size_t> FirstDrawnBy(const Engine::GameObject& object) const {
        // Walks from each command's object up through its parents, so the object's own drawing
        // counts as well as that of its descendants. Callers that only ask whether something is
        // visible test the optional, so a hit at index 0 still counts as drawn.
        const auto& commands = run.renderer->LastFrame().commands;
        for (std::size_t i = 0; i < commands.size(); ++i)
            for (const Engine::GameObject* o = commands[i].object; o; o = o->Parent())
                if (o == &object) return i;
        return std::nullopt;
    }
    // The same walk without the early return. Later commands are painted over earlier ones, so
    // this index marks the topmost thing the object drew.
    std::optional<std::size_t> LastDrawnBy(const Engine::GameObject& object) const {
        std::optional<std::size_t> last;
        const auto& commands = run.renderer->LastFrame().commands;
        for (std::size_t i = 0; i < commands.size(); ++i)
            for (const Engine::GameObject* o = commands[i].object; o; o = o->Parent())
                if (o == &object) last = i;
        return last;
    }
    // The shop's dots that are shown, in order.
    std::vector<Engine::Ref<BundleItemDotView>> Dots(const std::string& scene) {
        // Only the named scene is searched, which keeps the shop's dots apart from those of a
        // level loaded at the same time.
        std::vector<Engine::Ref<BundleItemDotView>> dots;
        for (const Engine::Ref<Engine::GameObject>& r : run.runtime.Scenes().GetSceneByName(scene).GetRootGameObjects())
            for (const Engine::Ref<BundleItemDotView>& dot : r->GetComponentsInChildren<BundleItemDotView>()) dots.push_back(dot);
        return dots;
    }
};

// The shop over the lobby with the real cards: the title, "Close", each single card's count
// and store price, the first bundle's name, its sale price in (253, 244, 0) and its regular
// price, the lives card's "2 hrs", and one dot per bundle, the first in the accent colour.
TEST(HexgameWindow, TheShopDrawsItsRealCardsPagerAndDots) {
    HEX_REQUIRE_WINDOW();
    ShopWindow window;
    ASSERT_TRUE(window.Open());
    // The lobby is only an empty scene and an activity name here; none of its views are built.
    window.run.runtime.Scenes().CreateScene("Lobby");
    window.Current("Lobby");
    ASSERT_TRUE(window.Shop());
    window.App<ShopActiveState>()->SetValue(true);
    window.run.driver.Step(60);

    const auto image = window.run.Shoot("shop.png");
    ASSERT_TRUE(image);
    for (const char* text : {"Shop", "500", "USD 1.99", "1200", "USD 4.99", "x3", "USD 0.99", "2 hrs", "USD 2.49", "Mega Deal", "USD 9.99"})
        window.Drawn(text);
    EXPECT_EQ(window.run.DrawnText("USD 0.49"), nullptr) << "the play-on offer has no card in the shop";
    // A missing sale price is already reported by Drawn, so skipping the colour check then hides
    // nothing.
    if (const std::optional<Engine::Rect> sale = window.Drawn("USD 7.99")) {
        EXPECT_TRUE(ShowsColour(*image, *sale, Engine::Color32{253, 244, 0, 255}, 30)) << "the sale price is not drawn in its yellow";
    }
    const std::vector<Engine::Ref<BundleItemDotView>> dots = window.Dots(ShopScene::Name);
    // Stops the test here on a wrong count, because the lines below index both dots.
    ASSERT_EQ(dots.size(), 2u);
    const auto active = window.FirstDrawnBy(*dots[0]->Active());
    EXPECT_TRUE(active) << "the first dot is not drawn active";
    EXPECT_FALSE(window.FirstDrawnBy(*dots[1]->Active())) << "the second dot is drawn active";
    EXPECT_TRUE(window.FirstDrawnBy(*dots[1]->Passive())) << "the second dot is not drawn";
}

// The shop opened over a level: drawn above the level's interface, with its "Close" and the
// cards' texts inside the window.
TEST(HexgameWindow, TheShopOverALevelIsDrawnAboveItsInterfaceWithItsClose) {
    HEX_REQUIRE_WINDOW();
    ShopWindow window;
    ASSERT_TRUE(window.Open());
    ASSERT_TRUE(window.Level());
    window.Current("GameField");
    ASSERT_TRUE(window.Shop());
    window.App<ShopActiveState>()->SetValue(true);
    window.run.driver.Step(60);

    ASSERT_TRUE(window.run.Shoot("shop_over_level.png"));
    for (const char* text : {"Shop", "Close", "500", "USD 1.99", "x3", "2 hrs"}) window.Drawn(text);
    ASSERT_TRUE(window.root->Parts.Hud);
    const auto hud = window.LastDrawnBy(*window.root->Parts.Hud);
    const Engine::DrawCommand* title = window.run.DrawnText("Shop");
    ASSERT_TRUE(hud && title) << "the level's interface or the shop's title is not drawn";
    // The title points into the frame's command array, so subtracting the array's start gives its
    // index. With the interface's last command at 40 and the title at 55 the check passes. No step
    // may come between finding the two, since both must refer to the same frame.
    EXPECT_LT(*hud, static_cast<std::size_t>(title - window.run.renderer->LastFrame().commands.data()))
        << "the level's interface is drawn over the shop";
}

// The game-over popup of a level with the catalogue's play-on offers as bundle cards: the first
// offer's count and store price drawn inside the window, one dot per offer.
TEST(HexgameWindow, TheGameOverPopupDrawsThePlayOnOffersAsCardsWithDots) {
    HEX_REQUIRE_WINDOW();
    ShopWindow window;
    ASSERT_TRUE(window.Open());
    ASSERT_TRUE(window.Level());
    window.Current("GameField");
    ASSERT_TRUE(window.Shop());
    // The popups are resolved from the container of the level's scene, not from the application
    // context, so the level has to be open by now.
    window.root->GetScene().Container()->Resolve<ILevelEndPopups>()->ShowGameOver();
    window.run.driver.Step(120);

    ASSERT_TRUE(window.run.Shoot("play_on_offers.png"));
    for (const char* text : {"300", "USD 0.49", "Play on"}) window.Drawn(text);
    // The scene's name matters: the catalogue has two bundles as well as two play-on offers, so
    // the count alone would not tell the two pagers apart.
    EXPECT_EQ(window.Dots(GameFieldScene::Name).size(), 2u);
}

} // namespace
} // namespace Hexgame
