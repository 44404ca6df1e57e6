#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Ui/Selectable.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldScene.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/BundleItemView.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemView.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyView.h"
#include "game/Sources/Runtime/System/State/LobbyStates.h"
#include "tests/game/Sources/Runtime/Activities/Shop/EndToEnd/ShopRun.h"

namespace Client::Runtime::Testing {
namespace {

using Engine::Testing::PlayerEye;

// The shop of PlayersCatalogue over the scripted client, opened as a player opens it.
struct ShopPlayersEyeTest : ShopRun {
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Serve(PlayersCatalogue())); }

    // The lobby entered with the shop loaded, then its Shop tab tapped where drawn, until the
    // price `price` (the first coins card's) is drawn.
    void OpenFromTheShopTab(const std::string& price = "USD 1.99") {
        LoadShop();
        EnterLobby();
        Settle();
        EXPECT_FALSE(eye.Shows(price)) << "the shop is drawn before its tab is chosen";
        ASSERT_TRUE(eye.TapText("Shop"));
        ASSERT_TRUE(UntilShown(price)) << "the shop tab showed no card priced " << price;
        Settle();
    }

    // The drawn text of the coins counter `view` (its amount label as drawn).
    std::optional<std::string> DrawnCoins(const SoftCurrencyView& view) {
        for (const Engine::DrawCommand* c : eye.DrawnBy(view.CoinsAmount()->GetGameObject()))
            if (c->kind == Engine::DrawCommand::Kind::Text) return c->text;
        return std::nullopt;
    }

    // The bundle card of the pager drawn widest inside its viewport: the page a player sees.
    std::string DrawnPage(const std::vector<std::string>& names) {
        std::string page;
        float widest = 0;
        for (const std::string& name : names)
            if (Engine::GameObject* card = CardShowing<BundleItemView>(name))
                if (std::optional<Engine::Rect> area = eye.DrawnArea(*card); area && area->width > widest) {
                    widest = area->width;
                    page = name;
                }
        return page;
    }
};

const std::vector<std::string> Pages{"Starter Pack", "Mega Deal", "Ultimate Pack"};

// The Shop tab opens the screen over the map: each single card is found by what it draws, its
// count and its store price; the first bundle by its name and price; no play-on offer. Home
// closes it: the map again, the shop's prices gone, "Lobby" the active scene.
TEST_F(ShopPlayersEyeTest, TheShopTabShowsTheCardsByTheirTextsAndPricesAndHomeClosesIt) {
    ASSERT_NO_FATAL_FAILURE(OpenFromTheShopTab());
    ExpectScreenIsUsable();
    const struct {
        const char* count;
        const char* price;
    } singles[] = {{"500", "USD 1.99"}, {"1200", "USD 4.99"}, {"x3", "USD 0.99"}, {"2 hrs", "USD 2.49"}};
    for (const auto& single : singles) {
        SCOPED_TRACE(single.count);
        Engine::GameObject* card = CardShowing<ShopItemView>(single.count);
        ASSERT_TRUE(card) << "no card draws '" << single.count << "':" << eye.TextsDrawn();
        EXPECT_TRUE(CardDraws(*card, {single.count, single.price}));
    }
    Engine::GameObject* starter = CardShowing<BundleItemView>("Starter Pack");
    ASSERT_TRUE(starter) << eye.TextsDrawn();
    EXPECT_TRUE(CardDraws(*starter, {"Starter Pack", "USD 3.99", "1000"}));
    // Each card has its own place on the screen.
    std::vector<std::pair<std::string, Engine::Rect>> places;
    for (const char* text : {"500", "1200", "x3", "2 hrs", "Starter Pack"}) {
        Engine::GameObject* card = std::string(text) == "Starter Pack" ? starter : CardShowing<ShopItemView>(text);
        const std::optional<Engine::Rect> area = card ? eye.DrawnArea(*card) : std::nullopt;
        ASSERT_TRUE(area) << "the card of '" << text << "' is not drawn";
        for (const auto& [other, place] : places) {
            EXPECT_FALSE(area->Overlaps(place)) << "the card of '" << text << "' at " << PlayerEye::Describe(*area) << " lies on that of '"
                                                << other << "' at " << PlayerEye::Describe(place);
        }
        places.emplace_back(text, *area);
    }
    EXPECT_FALSE(eye.Shows("USD 0.49")) << "the play-on offer has no card in the shop";

    ASSERT_TRUE(eye.TapText("Home"));
    ASSERT_TRUE(RunUntil([&] { return !App<ShopActiveState>()->Value(); }, 60));
    Settle();
    EXPECT_EQ(App<SelectedLobbyNavigationState>()->Value(), LobbyNavigation::Home);
    EXPECT_EQ(ActiveScene(), "Lobby");
    EXPECT_FALSE(eye.Shows("USD 1.99"));
    EXPECT_TRUE(eye.Shows("Play"));
    ExpectScreenIsUsable();
}

// A coins card's buy, tapped where drawn: the purchase panel blocks the shop while the store
// works, then the success popup shows "+500"; the coins are granted, the lobby's counter draws
// them and the next card takes a press again.
TEST_F(ShopPlayersEyeTest, ACoinsCardBoughtWhereDrawnBlocksTheShopThenGrantsAndShowsTheCoins) {
    ScriptStore(R"({"default": {"outcome": "success", "delay_ms": 400}})");
    ASSERT_NO_FATAL_FAILURE(OpenFromTheShopTab());
    const int coins = App<PlayerProfile>()->SoftCurrency();
    Engine::GameObject* card = CardShowing<ShopItemView>("500");
    ASSERT_TRUE(card) << eye.TextsDrawn();
    ASSERT_TRUE(TapBuy(*card));
    ASSERT_TRUE(UntilShown(PurchasePopups::ProcessText, 30)) << "no purchase panel while the store works";
    EXPECT_TRUE(App<ShopInputBlockedState>()->Value());
    if (Engine::GameObject* other = CardShowing<ShopItemView>("1200")) {
        EXPECT_FALSE(TapBuy(*other)) << "a second card takes a press while the purchase runs";
    }

    ASSERT_TRUE(UntilShown(PurchasePopups::SuccessTitle, 300)) << "the success popup never showed";
    Frame();
    EXPECT_TRUE(eye.Shows("+500"));
    EXPECT_EQ(App<PlayerProfile>()->SoftCurrency(), coins + 500);
    EXPECT_EQ(App<PlayerProfile>()->PurchaseCount, 1);
    ASSERT_TRUE(eye.TapText("OK"));
    ASSERT_TRUE(RunUntil([&] { return !eye.Shows(PurchasePopups::SuccessTitle); }, 50));
    Settle();
    EXPECT_FALSE(eye.Shows(PurchasePopups::ProcessText));
    EXPECT_TRUE(eye.Shows("USD 1.99")) << "the shop closed after the purchase";
    Engine::GameObject* next = CardShowing<ShopItemView>("1200");
    ASSERT_TRUE(next);
    Engine::Vector2 at;
    for (const Engine::Ref<Engine::Selectable>& control : next->GetComponentsInChildren<Engine::Selectable>()) {
        EXPECT_TRUE(eye.FindObjectControl(control->GetGameObject(), at)) << "the shop stays deaf after the purchase";
    }
    ExpectScreenIsUsable();
    const Engine::Ref<SoftCurrencyView> counter = Scenes().FindObjectOfType<SoftCurrencyView>();
    ASSERT_TRUE(counter);
    EXPECT_EQ(DrawnCoins(*counter), std::to_string(coins + 500));
}

// The bundles' pager dragged across its drawn pages: each drag of more than the swipe
// threshold moves one page, the dot of the page shown is the active one drawn, a drag past the
// last page stays on it and a drag back returns.
TEST_F(ShopPlayersEyeTest, ThePagerFollowsDragsAcrossItsDrawnPagesAndItsDotsFollow) {
    auto bundles = PlayersCatalogue();
    for (const char* section : {"coins", "powerups", "lives"}) bundles->Sections.erase(section);
    ASSERT_NO_FATAL_FAILURE(Serve(bundles));
    ASSERT_NO_FATAL_FAILURE(OpenFromTheShopTab("USD 3.99"));
    Engine::GameObject* first = CardShowing<BundleItemView>("Starter Pack");
    ASSERT_TRUE(first) << eye.TextsDrawn();
    const std::optional<Engine::Rect> page = eye.DrawnArea(*first);
    ASSERT_TRUE(page) << "the first page is not drawn:" << eye.TextsDrawn();
    ASSERT_EQ(DrawnPage(Pages), "Starter Pack");

    std::vector<Engine::Ref<BundleItemDotView>> dots;
    for (const Engine::Ref<Engine::GameObject>& root : Scenes().GetSceneByName(ShopScene::Name).GetRootGameObjects())
        for (const Engine::Ref<BundleItemDotView>& dot : root->GetComponentsInChildren<BundleItemDotView>()) dots.push_back(dot);
    ASSERT_EQ(dots.size(), 3u) << "one dot per page";
    const auto activeDot = [&]() {
        int active = -1;
        for (std::size_t i = 0; i < dots.size(); ++i)
            if (!eye.DrawnBy(*dots[i]->m_active).empty()) {
                EXPECT_EQ(active, -1) << "two dots are drawn active";
                active = static_cast<int>(i);
            }
        return active;
    };
    EXPECT_EQ(activeDot(), 0);

    const Engine::Vector2 centre = page->center();
    const Engine::Vector2 left{centre.x - page->width * 0.4f, centre.y};
    const Engine::Vector2 right{centre.x + page->width * 0.4f, centre.y};
    const struct {
        const char* drag;
        bool towardsTheEnd;
        int page;
    } drags[] = {{"to the second page", true, 1}, {"to the third page", true, 2}, {"past the last page", true, 2}, {"back", false, 1}};
    for (const auto& d : drags) {
        SCOPED_TRACE(d.drag);
        if (d.towardsTheEnd) eye.Drag(right, left);
        else eye.Drag(left, right);
        Settle(60);
        EXPECT_EQ(DrawnPage(Pages), Pages[static_cast<std::size_t>(d.page)]);
        EXPECT_EQ(activeDot(), d.page);
    }
    ExpectScreenIsUsable();
}

// The level's coins counter, tapped where drawn, opens the shop above the level's interface
// with its "Close", reported from the game screen; "Close" returns to the level: the shop
// gone, "Activity_Main" the active scene, reported with the shop as source.
TEST_F(ShopPlayersEyeTest, TheLevelsCoinsCounterOpensTheShopOverTheLevelAndCloseReturnsToIt) {
    PlayLevelOne(RowLevel(40));
    LoadShop();
    Settle();
    analytics.Take();
    ASSERT_TRUE(root->Parts.CoinCounter);
    ASSERT_TRUE(eye.TapObject(root->Parts.CoinCounter->GetGameObject()));
    ASSERT_TRUE(UntilShown("USD 1.99")) << "the coins counter opened no shop";
    Settle();
    const std::vector<std::string> opened = analytics.Take();
    ASSERT_GE(opened.size(), 3u) << ::testing::PrintToString(opened);
    EXPECT_EQ(opened[0], "Screen_Shown game=Journey screen=Shop {source=Game_Screen}") << ::testing::PrintToString(opened);
    EXPECT_EQ(opened[1].rfind("Store_Open", 0), 0u) << opened[1];
    EXPECT_EQ(opened[2].rfind("Screen_Interaction screen_element=CoinsCounter", 0), 0u) << opened[2];
    EXPECT_EQ(ActiveScene(), ShopScene::Name);

    Engine::GameObject* screen = InShop(ShopScene::ScreenName);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(eye.DrawnBefore(*root->Parts.Hud, *screen)) << "the level's interface is drawn over the shop";
    EXPECT_TRUE(eye.Shows("Close"));
    EXPECT_TRUE(CardDraws(*CardShowing<ShopItemView>("500"), {"500", "USD 1.99"}));
    ExpectScreenIsUsable();

    ASSERT_TRUE(eye.TapText("Close"));
    ASSERT_TRUE(RunUntil([&] { return !App<ShopActiveState>()->Value(); }, 60));
    Settle();
    EXPECT_EQ(ActiveScene(), "Activity_Main");
    EXPECT_FALSE(eye.Shows("USD 1.99"));
    EXPECT_EQ(Count(analytics.Take(), "Screen_Shown game=Journey screen=Game_Screen {source=Shop}"), 1);
    EXPECT_FALSE(root->Play->Lost->Value());
    ExpectLevelIsUsable();
}

} // namespace
} // namespace Client::Runtime::Testing
