/*
 * Opens the ad-free popup over a scripted store and catalogue and checks its labels, its two price
 * groups and when it closes. Open fills the shop state, fetches the catalogue, builds the popup by
 * hand and activates it last. A test then reads the labels through the fixture's pointers, or
 * makes a purchase and counts the runs of the close tree.
 */
#include <gtest/gtest.h>

#include "engine/Ui/RectTransform.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/NoAds/AdFreeItem.h"
#include "game/Sources/Runtime/Activities/NoAds/InitNoAdsPopup.h"
#include "game/Sources/Runtime/System/LiveOps/ShopItemExtensions.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/ComponentBehaviorTreeRunner.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "tests/game/Sources/Runtime/Activities/Shared/Shop/Purchase/PurchaseTest.h"

namespace Client::Runtime::Testing {
namespace {

using namespace std::chrono_literals;
using SolVendar::LiveOpsSdk::ShopItem;

// Get returns a fresh copy of `value`, so a change to `value` reaches only those who call Get
// afterwards.
struct FixedGame final : IConfigurationProvider<GameConfiguration> {
    GameConfiguration value;
    std::shared_ptr<const GameConfiguration> Get() override { return std::make_shared<const GameConfiguration>(value); }
};

// A close tree that counts its runs.
struct CountingTree final : BehaviorTree::Engine::ComponentBehaviorTree<> {
    // The count lives outside the component and is shared with its clones, so it can still be read
    // once the tree is destroyed.
    std::shared_ptr<int> runs = std::make_shared<int>(0);
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CountingTree>(*this); }

protected:
    BehaviorTree::NodePtr Build() override {
        // Captures the counter and not `this`, so the node does not depend on the tree's lifetime.
        return std::make_shared<BehaviorTree::ActionNode>([runs = runs] { ++*runs; });
    }
};

// An item whose one content is 7 of "noads". `sale` is the store id and price of the reduced
// offer; `price` stays the regular one, so a popup with a price cut has two prices to show.
ShopItem AdFree(const std::string& storeId, float price, std::optional<std::pair<std::string, float>> sale = std::nullopt) {
    ShopItem item = PurchaseItem(storeId, price, {{"noads", 7}});
    if (sale) {
        item.SaleType = SolVendar::LiveOpsSdk::SaleType::PriceCut;
        item.Sale = SolVendar::LiveOpsSdk::ShopItemSaleData{};
        item.Sale->Price = SolVendar::LiveOpsSdk::ShopItemPrice{sale->first, sale->second};
    }
    return item;
}

// The popup's labels, each in a group of its own, and its close runner; NoAdsDays 7.
struct NoAdsPopupTest : PurchaseTest {
    std::shared_ptr<FixedGame> game = std::make_shared<FixedGame>();
    // These pointers lead to the popup of the latest Open and are replaced by the next one. They
    // own nothing, so they must not be used once that popup is destroyed.
    Engine::TextLabel* days = nullptr;
    Engine::TextLabel* regular = nullptr;
    Engine::TextLabel* discounted = nullptr;
    Engine::TextLabel* noDiscount = nullptr;
    Engine::GameObject* cutGroup = nullptr;
    Engine::GameObject* plainGroup = nullptr;
    CountingTree* close = nullptr;
    Engine::GameObject* popup = nullptr;

    NoAdsPopupTest() { game->value.NoAdsDays = 7; }

    Engine::TextLabel& Label(Engine::GameObject& parent, const char* name, const char* text) {
        Engine::GameObject& object = Engine::GameObject::Create<Engine::RectTransform>(name, &parent.GetTransform());
        auto& label = object.AddComponent<Engine::TextLabel>();
        label.SetText(text);
        return label;
    }
    // Builds a new popup over the given sections. `script` is the store's product data as JSON;
    // the default names no products.
    void Open(std::vector<std::pair<std::string, std::vector<ShopItem>>> sections, const char* script = "{}") {
        auto shop = std::make_shared<SolVendar::LiveOpsSdk::Shop>();
        // `sections` is taken by value, so moving the items out leaves the caller's table intact.
        for (auto& [name, items] : sections) shop->Sections[name].Items = std::move(items);
        shopState->SetValue(shop);
        std::string error;
        store->SetScript(*StoreScript::Parse(script, error));
        // The catalogue shop and the store script must be in place before the fetch, which works
        // from them.
        liveOps->CatalogShop = shop;
        Run(inApps->FetchCatalog());

        popup = &NewObject("NoAdsPopup");
        // The placeholder occurs twice, so the test also catches a replacement that stops after
        // the first.
        days = &Label(*popup, "Days", "Remove ads for {0} days ({0})");
        cutGroup = &Engine::GameObject::Create<Engine::RectTransform>("PriceCutGroup", &popup->GetTransform());
        // Both price groups start hidden, so one that is active later was shown by the popup
        // itself. In the same way, a label still reading "-" was never written.
        cutGroup->SetActive(false);
        regular = &Label(*cutGroup, "RegularPrice", "-");
        discounted = &Label(*cutGroup, "DiscountPrice", "-");
        plainGroup = &Engine::GameObject::Create<Engine::RectTransform>("PriceGroup", &popup->GetTransform());
        plainGroup->SetActive(false);
        noDiscount = &Label(*plainGroup, "Price", "-");
        Engine::GameObject& closeObject = Engine::GameObject::Create("Close", &popup->GetTransform());
        close = &closeObject.AddComponent<CountingTree>();
        auto& runner = closeObject.AddComponent<BehaviorTree::Engine::ComponentBehaviorTreeRunner>();
        runner.m_tree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(close);
        runner.m_runInstruction =
            Engine::Ref<BehaviorTree::Engine::BehaviorTreeRunInstruction>(&closeObject.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>());
        auto& init = popup->AddComponent<InitNoAdsPopup>();
        init.m_closeRunner = Engine::Ref<BehaviorTree::Engine::BaseRunner>(&runner);
        init.m_daysText = *days;
        init.m_regularPriceText = *regular;
        init.m_discountPriceText = *discounted;
        init.m_noDiscountPriceText = *noDiscount;
        init.m_inApps = inApps;
        init.m_gameConfiguration = game;
        init.m_shopState = shopState;
        // Activated only after the fields of `init` are set, so the popup does not start with
        // empty references.
        popup->SetActive(true);
        Frames(2);
    }
};

TEST_F(NoAdsPopupTest, TheLabelsShowTheDaysAndThePricesOfTheAdFreeItem) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::vector<ShopItem>>> sections;
        const char* script;
        const char* regular;
        const char* discounted;
        const char* noDiscount;
        bool cutShown;
    };
    // Without a cut the regular price is written to both the regular and the plain label, though
    // the first sits in the hidden group, and the discount label keeps its "-". Without store data
    // the catalogue's number appears with no currency. In the last case the bundle also contains
    // "noads", but its second content rules it out, so 2.49 is shown and not 9.99.
    const std::vector<Case> cases{
        {"a price cut with store data for both", {{"noads", {AdFree("ads.regular", 3.99f, std::pair<std::string, float>{"ads.sale", 1.99f})}}},
         R"({"products": {"ads.regular": {"currency": "EUR", "price": "3.99"}, "ads.sale": {"currency": "EUR", "price": "1.99"}}})",
         "EUR 3.99", "EUR 1.99", "-", true},
        {"no cut: the price twice", {{"noads", {AdFree("ads.regular", 2.99f)}}},
         R"({"products": {"ads.regular": {"currency": "EUR", "price": "2.99"}}})", "EUR 2.99", "-", "EUR 2.99", false},
        {"no store data: the catalogue's numbers", {{"noads", {AdFree("ads.regular", 3.99f, std::pair<std::string, float>{"ads.sale", 1.99f})}}},
         R"({"products": {}})", "3.99", "1.99", "-", true},
        {"two contents with noads are not the item",
         {{"a_bundles", {PurchaseItem("ads.bundle", 9.99f, {{"noads", 7}, {"coins", 100}})}}, {"noads", {AdFree("ads.regular", 2.49f)}}},
         R"({"products": {}})", "2.49", "-", "2.49", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.sections, c.script);
        EXPECT_EQ(days->GetText(), "Remove ads for 7 days (7)");
        EXPECT_EQ(regular->GetText(), c.regular);
        EXPECT_EQ(discounted->GetText(), c.discounted);
        EXPECT_EQ(noDiscount->GetText(), c.noDiscount);
        EXPECT_EQ(cutGroup->ActiveSelf(), c.cutShown);
        // Exactly one of the two groups is shown.
        EXPECT_EQ(plainGroup->ActiveSelf(), !c.cutShown);
    }
}

// The only "noads" here is in a bundle, which does not count as the ad-free item, so neither price
// group is shown.
TEST_F(NoAdsPopupTest, WithoutAnAdFreeItemTheTemplateTextsStayAndTheLookupIsLogged) {
    Open({{"coins", {coins}}, {"bundles", {PurchaseItem("ads.bundle", 9.99f, {{"noads", 7}, {"coins", 100}})}}});
    EXPECT_EQ(regular->GetText(), "-");
    EXPECT_EQ(noDiscount->GetText(), "-");
    EXPECT_FALSE(plainGroup->ActiveSelf());
    EXPECT_GE(log->Count(Engine::LogLevel::Error), 1u);
    // A null shop gives no item instead of failing.
    EXPECT_FALSE(AdFreeItem::Find(nullptr));
}

TEST_F(NoAdsPopupTest, AnyPurchaseCompletedElsewhereClosesThePopupAndADestroyedOneHearsNothing) {
    Open({{"coins", {coins}}, {"noads", {AdFree("ads.regular", 2.99f)}}});
    // The product bought is coins, not the ad-free item: a completed purchase of something else
    // closes the popup too.
    inApps->MakePurchase(ShopItemExtensions::ToProduct(coins), "com.game.coins", "", "");
    Advance(1000ms);
    EXPECT_EQ(*close->runs, 1);

    // Copied before the popup is destroyed, because `close` dangles afterwards.
    const auto runs = close->runs;
    Engine::Object::Destroy(popup);
    Frames(2);
    // The same purchase again, now with no popup left to hear it, so the count must stay at 1.
    inApps->MakePurchase(ShopItemExtensions::ToProduct(coins), "com.game.coins", "", "");
    Advance(1000ms);
    EXPECT_EQ(*runs, 1);
}

} // namespace
} // namespace Client::Runtime::Testing
