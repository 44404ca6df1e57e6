/*
 * Checks that the shop card factories produce independent, injected copies of their templates, and
 * that the view adapters follow whatever view a property currently holds. Templates are built on
 * the fixture's canvas, copied through its container and compared with their copies by identity
 * and, for item cards, by the result of a fill. The remaining tests cover the failure side: a null
 * or destroyed template, a bundle card lacking its command, and properties whose view is unset or
 * destroyed.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/BundleItemFactory.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/BundleItemViewExtension.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/LivesItemFactory.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/PlayOnOfferItemFactory.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/PowerUpItemFactory.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopCardLooks.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemFactory.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemViewExtension.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "tests/game/Sources/Runtime/Activities/Shared/Shop/ShopCardTest.h"

namespace Client::Runtime::Testing {
namespace {

using SolVendar::LiveOpsSdk::ShopItem;

// The ids are derived from the quantity: 500 gives the product id "coins_500" and the store id
// "com.game.coins_500". A test that expects a store price must list that same store id in Prices.
ShopItem Coins(std::int64_t quantity) {
    ShopItem item;
    item.ProductId = "coins_" + std::to_string(quantity);
    item.PriceType = SolVendar::LiveOpsSdk::PriceType::PriceReal;
    item.Price.StoreProductId = "com.game." + item.ProductId;
    item.Price.Currency = 1.99f;
    SolVendar::LiveOpsSdk::CachedItemContent content;
    content.ItemType = "coins";
    content.Quantity = quantity;
    // The same content is listed twice, so Coins(500) holds two entries of 500 coins, not one.
    item.ItemProduct.ItemContent = {content, content};
    return item;
}

using CardFactoriesTest = ShopCardTest;

// Each factory copies its own template through the container: a separate card whose fill
// reaches the store the container binds, the template left as it was.
TEST_F(CardFactoriesTest, FactoriesCopyTheirTemplateThroughTheContainer) {
    // This id must equal the one Coins(500) builds. The item itself sets no currency code, so the
    // "USD" expected on the card below can only come from this store entry.
    Prices({{"com.game.coins_500", "USD", "1.99"}});
    ShopItemView& coins = ShopCardLooks::ItemCard(canvas.GetTransform(), "CoinsItem", {300, 240}, Look::Palette::Coin);
    ShopItemView& boosters = ShopCardLooks::ItemCard(canvas.GetTransform(), "PowerupItem", {300, 240}, Look::Palette::Accent);
    ShopItemView& lives = ShopCardLooks::ItemCard(canvas.GetTransform(), "LivesItem", {300, 240}, Look::Palette::Life);
    std::shared_ptr<IShopItemFactory> coinsFactory = std::make_shared<ShopItemFactory>(container, coins);
    std::shared_ptr<IPowerUpItemFactory> boostersFactory = std::make_shared<PowerUpItemFactory>(container, boosters);
    std::shared_ptr<ILivesItemFactory> livesFactory = std::make_shared<LivesItemFactory>(container, lives);
    // The three factories are held through different interfaces, so their Create calls are wrapped
    // to run through one loop. The explicit std::function gives all pairs one type, which the
    // braced list needs; bare lambdas would each have a type of their own.
    for (const auto& [make, original] : {std::pair{std::function<Engine::Ref<ShopItemView>()>([&] { return coinsFactory->Create(); }), &coins},
                                         std::pair{std::function<Engine::Ref<ShopItemView>()>([&] { return boostersFactory->Create(); }), &boosters},
                                         std::pair{std::function<Engine::Ref<ShopItemView>()>([&] { return livesFactory->Create(); }), &lives}}) {
        SCOPED_TRACE(original->GetGameObject().Name());
        const Engine::Ref<ShopItemView> card = make();
        // Asserted rather than expected, because the lines below dereference the card.
        ASSERT_TRUE(card);
        EXPECT_NE(card.Get(), original);
        // A copy still pointing at its template's command would pass the identity check above and
        // yet write its fill into the template.
        EXPECT_NE(card->InitShopItemCommand().Get(), original->InitShopItemCommand().Get()) << "the copy's own command";
        EXPECT_EQ(card->InitShopItemCommand()->m_liveOpsInApps, inApps) << "injected from the container";
        EXPECT_EQ(card->InitShopItemCommand()->m_productLabels, labels);
        card->GetGameObject().SetActive(true);
        // The fill is asynchronous, so the fixture steps it to its end before the texts are read;
        // a fill that hangs or faults stops the test here.
        ASSERT_TRUE(Complete(card->InitShopItemCommand()->Execute(Coins(500), {})));
        EXPECT_EQ(card->InitShopItemCommand()->m_costText->GetText(), "USD 1.99");
        // The template is checked after the copy was filled, since a label or state shared between
        // the two would show only then.
        EXPECT_EQ(original->InitShopItemCommand()->m_costText->GetText(), "") << "the template is untouched";
        EXPECT_EQ(original->InitShopItemCommand()->m_shopItemState->Value().ProductId, "");
    }

    BundleItemView& bundle = ShopCardLooks::BundleCard(canvas.GetTransform(), "BundleItem", {900, 400});
    BundleItemView& offer = ShopCardLooks::BundleCard(canvas.GetTransform(), "PlayOnOffer", {600, 300});
    BundleItemFactory bundles(container, bundle);
    PlayOnOfferItemFactory offers(container, offer);
    // Both cards are created while the list is built, so the second factory has already run before
    // the first card is checked.
    for (const auto& [card, original] : {std::pair{bundles.Create(), &bundle}, std::pair{offers.Create(), &offer}}) {
        ASSERT_TRUE(card);
        EXPECT_NE(card.Get(), original);
        EXPECT_EQ(card->InitBundleItemCommand()->m_liveOpsInApps, inApps);
        bool buyButton = false;
        // Only direct children are searched; a button nested deeper in the card would not be
        // found.
        for (int i = 0; i < card->GetTransform().ChildCount(); ++i)
            buyButton = buyButton || card->GetTransform().GetChild(i).GetGameObject().Name() == ShopCardLooks::BuyButtonName;
        EXPECT_TRUE(buyButton) << "a buy button to wire";
    }
}

TEST_F(CardFactoriesTest, AMissingTemplateIsAnError) {
    // Constructing a factory with a null template is accepted; the error is expected from Create,
    // which is why the constructor stands outside the EXPECT_THROW.
    ShopItemFactory withoutTemplate(container, nullptr);
    EXPECT_THROW(withoutTemplate.Create(), Engine::InvalidOperationError);
    BundleItemView& bundle = ShopCardLooks::BundleCard(canvas.GetTransform(), "BundleItem", {900, 400});
    BundleItemFactory bundles(container, bundle);
    // The factory was given a live template that then vanishes. It is destroyed at once, not at
    // the end of a frame, so the very next Create meets it gone; `bundle` must not be used after
    // this line.
    Engine::Object::DestroyImmediate(&bundle.GetGameObject());
    EXPECT_THROW(bundles.Create(), Engine::InvalidOperationError);
}

TEST_F(CardFactoriesTest, ABundleCardWithoutItsCommandIsReportedOnWake) {
    BundleItemView& card = ShopCardLooks::BundleCard(canvas.GetTransform(), "BundleItem", {900, 400});
    card.GetGameObject().SetActive(true);
    // Shows that a complete card wakes without an error, so the line expected below can be put
    // down to the bare one.
    EXPECT_TRUE(Lines(Engine::LogLevel::Error).empty());
    Engine::GameObject& bare = Look::Box("Bare", canvas.GetTransform(), {0.5f, 0.5f}, {0, 0}, {10, 10}, false);
    bare.AddComponent<BundleItemView>();
    bare.SetActive(true);
    // The whole list is compared, so a second error, or one reported under another object's name,
    // fails the test too.
    EXPECT_EQ(Lines(Engine::LogLevel::Error), std::vector<std::string>{"The bundle card 'Bare' has no InitBundleItemCommand."});
}

// The adapters read the property at every read, so a tree built before its card sees it.
TEST_F(CardFactoriesTest, AdaptersFollowTheHeldView) {
    auto item = std::make_shared<BehaviorTree::StateProperty<Engine::Ref<ShopItemView>>>();
    auto bundle = std::make_shared<BehaviorTree::StateProperty<Engine::Ref<BundleItemView>>>();
    auto dot = std::make_shared<BehaviorTree::StateProperty<Engine::Ref<BundleItemDotView>>>();
    const auto itemCommand = ShopItemViewExtension::InitShopItem(item);
    const auto bundleCommand = BundleItemViewExtension::InitBundleItem(bundle);
    const auto active = BundleItemViewExtension::Active(dot);
    const auto passive = BundleItemViewExtension::Passive(dot);
    // With nothing held yet, the adapters answer with an empty reference instead of throwing.
    EXPECT_FALSE(itemCommand->Value());
    EXPECT_FALSE(bundleCommand->Value());
    EXPECT_FALSE(active->Value());
    EXPECT_FALSE(passive->Value());

    ShopItemView& first = ShopCardLooks::ItemCard(canvas.GetTransform(), "First", {300, 240}, Look::Palette::Coin);
    ShopItemView& second = ShopCardLooks::ItemCard(canvas.GetTransform(), "Second", {300, 240}, Look::Palette::Coin);
    item->SetValue(first);
    EXPECT_EQ(itemCommand->Value(), first.InitShopItemCommand());
    // The second card is what exposes an adapter that remembers its first answer: it would still
    // return the command of `first`.
    item->SetValue(second);
    EXPECT_EQ(itemCommand->Value(), second.InitShopItemCommand());

    BundleItemView& card = ShopCardLooks::BundleCard(canvas.GetTransform(), "Bundle", {900, 400});
    bundle->SetValue(card);
    EXPECT_EQ(bundleCommand->Value(), card.InitBundleItemCommand());

    Engine::GameObject& dotObject = Look::Box("Dot", canvas.GetTransform(), {0.5f, 0.5f}, {0, 0}, {40, 40});
    auto& view = dotObject.AddComponent<BundleItemDotView>();
    // Two separate boxes are used so that an adapter returning the wrong part is caught.
    view.m_active = Look::Box("Active", dotObject.GetTransform(), {0.5f, 0.5f}, {0, 0}, {40, 40});
    view.m_passive = Look::Box("Passive", dotObject.GetTransform(), {0.5f, 0.5f}, {0, 0}, {40, 40});
    dot->SetValue(view);
    EXPECT_EQ(active->Value(), view.m_active);
    EXPECT_EQ(passive->Value(), view.m_passive);
    // The property is left holding its reference to the destroyed view, so the adapter has to
    // notice the loss by itself; `view` and `dotObject` dangle from here on.
    Engine::Object::DestroyImmediate(&dotObject);
    EXPECT_FALSE(active->Value()) << "a destroyed dot has no parts";
}

} // namespace
} // namespace Client::Runtime::Testing
