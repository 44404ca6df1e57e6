/*
 * Checks how a bundle card is filled from a shop item: layout, slots, prices, picture and label.
 * Bundle makes the item, Fill takes a new card from the factory and runs its command to the end,
 * and the tests read the command's widgets. Store prices and picture files are set up before the
 * fill that uses them. The last test instead keeps unfinished fills and destroys their cards
 * meanwhile.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/Shared/Shop/BundleItemFactory.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/InitBundleItemCommand.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopCardLooks.h"
#include "tests/game/Sources/Runtime/Activities/Shared/Shop/ShopCardTest.h"

namespace Client::Runtime::Testing {
namespace {

using SolVendar::LiveOpsSdk::ShopItem;

// The store id is the product id behind a fixed prefix, so the item cut is priced under
// com.game.cut, and the price script has to use that same key. Contents keep their order, which
// decides the slot each one lands in.
ShopItem Bundle(const std::string& id, const std::vector<std::pair<std::string, std::int64_t>>& contents, float dollars = 4.99f) {
    ShopItem item;
    item.ProductId = id;
    item.PriceType = SolVendar::LiveOpsSdk::PriceType::PriceReal;
    item.Price.StoreProductId = "com.game." + id;
    item.Price.Currency = dollars;
    for (const auto& [type, quantity] : contents) {
        SolVendar::LiveOpsSdk::CachedItemContent content;
        content.ItemType = type;
        content.Quantity = quantity;
        item.ItemProduct.ItemContent.push_back(content);
    }
    return item;
}

// Looks at the label's parent, as that is the object the fill switches on and off.
bool Shown(const Engine::Ref<Engine::TextLabel>& label) { return label->GetTransform().Parent()->GetGameObject().ActiveSelf(); }

struct BundleCardTest : ShopCardTest {
    BundleItemView& cardTemplate = ShopCardLooks::BundleCard(canvas.GetTransform(), "BundleItem", {900, 400});
    BundleItemFactory factory{container, cardTemplate};

    // Each call makes another card, so a command returned earlier keeps its texts and can be
    // compared with a later one. Complete drives the task to its end before the widgets are read.
    InitBundleItemCommand& Fill(const ShopItem& item) {
        const Engine::Ref<BundleItemView> card = factory.Create();
        card->GetGameObject().SetActive(true);
        InitBundleItemCommand& command = *card->InitBundleItemCommand();
        EXPECT_TRUE(Complete(command.Execute(item, {})));
        return command;
    }
    static std::vector<const BundleItemsLayout*> Layouts(const InitBundleItemCommand& command) {
        return {&command.m_threeItemsLayout, &command.m_fiveItemsLayout, &command.m_sixItemsLayout};
    }
    // The slots of `layout` its fill showed.
    static int ShownSlots(const BundleItemsLayout& layout) {
        // Counts slots by the parent of each image and not by sprite, since a slot for an unknown
        // type is shown without a picture.
        int shown = 0;
        for (const auto& image : layout.m_images) shown += image->GetTransform().Parent()->GetGameObject().ActiveSelf() ? 1 : 0;
        return shown;
    }
};

TEST_F(BundleCardTest, TheLayoutFollowsTheContentCount) {
    const std::vector<std::pair<std::string, std::int64_t>> all{{"coins", 500},       {"powerup_erase", 1}, {"powerup_move", 2},
                                                                {"powerup_shuffle", 3}, {"noads", 14},        {"infinite_lives", 3'600'000}};
    // Pairs are content count and expected layout: up to 3 take the three-slot layout, 4 and 5 the
    // five-slot one, 6 the six-slot one. With 4 contents the fifth slot must be hidden, which the
    // slot count checks.
    for (const auto& [count, layout] : std::vector<std::pair<std::size_t, int>>{{1, 0}, {3, 0}, {4, 1}, {5, 1}, {6, 2}}) {
        SCOPED_TRACE(count);
        const std::vector<std::pair<std::string, std::int64_t>> contents(all.begin(), all.begin() + static_cast<long>(count));
        InitBundleItemCommand& command = Fill(Bundle("bundle", contents));
        const auto layouts = Layouts(command);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(layouts[i]->m_layout->ActiveSelf(), i == layout) << i;
        }
        EXPECT_EQ(ShownSlots(*layouts[layout]), static_cast<int>(count));
    }
}

TEST_F(BundleCardTest, SlotsShowEachContentsCountAndPicture) {
    // The infinite_lives quantity is in milliseconds, so 7'200'000 / 3'600'000 gives 2 hrs, and
    // noads is in days. The unknown type gems still takes a slot, with a plain number and no
    // picture.
    ShopItem item = Bundle("starter", {{"coins", 500}, {"powerup_move", 2}, {"noads", 14}, {"infinite_lives", 7'200'000}, {"gems", 5}});
    item.ItemProduct.DisplayNameKey = "STARTER_pack";
    InitBundleItemCommand& command = Fill(item);
    const BundleItemsLayout& layout = command.m_fiveItemsLayout;
    const std::vector<std::string> counts{"500", "x2", "14d", "2 hrs", "5"};
    const std::vector<std::shared_ptr<Engine::Sprite>> sprites{command.m_coinsSprite, command.m_handSprite, command.m_noAdsSprite,
                                                                command.m_livesSprite, nullptr};
    for (std::size_t i = 0; i < counts.size(); ++i) {
        EXPECT_EQ(layout.m_counts[i]->GetText(), counts[i]) << i;
        EXPECT_EQ(layout.m_images[i]->GetSprite(), sprites[i]) << i;
    }
    EXPECT_TRUE(command.m_clockImage->ActiveSelf()) << "lives in the bundle";
    EXPECT_EQ(command.m_nameText->GetText(), "Starter Pack");
    EXPECT_EQ(command.m_shopItemState->Value().ProductId, "starter");

    InitBundleItemCommand& noLives = Fill(Bundle("plain", {{"coins", 100}, {"powerup_erase", 1}}));
    EXPECT_FALSE(noLives.m_clockImage->ActiveSelf());
    EXPECT_EQ(noLives.m_nameText->GetText(), "") << "no name key leaves the name";
}

TEST_F(BundleCardTest, ContentsPastTheSixthAreLeftOutWithAWarning) {
    // The quantities run from 1 to 8, so a 6 in the last slot shows that the first six were kept
    // in order; the two left over get a warning each.
    ShopItem item = Bundle("mega", {{"coins", 1}, {"coins", 2}, {"coins", 3}, {"coins", 4}, {"coins", 5}, {"coins", 6}, {"powerup_move", 7}, {"noads", 8}});
    InitBundleItemCommand& command = Fill(item);
    EXPECT_TRUE(command.m_sixItemsLayout.m_layout->ActiveSelf());
    EXPECT_EQ(ShownSlots(command.m_sixItemsLayout), 6);
    EXPECT_EQ(command.m_sixItemsLayout.m_counts[5]->GetText(), "6");
    const std::vector<std::string> warnings = Lines(Engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    for (const char* part : {"'mega'", "'powerup_move' x7"}) EXPECT_NE(warnings[0].find(part), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("'noads' x8"), std::string::npos) << warnings[1];
}

TEST_F(BundleCardTest, PricesAndTheirColour) {
    const ShopItem plain = Bundle("plain", {{"coins", 500}, {"powerup_move", 1}});
    ShopItem cut = Bundle("cut", {{"coins", 900}, {"powerup_move", 2}}, 9.99f);
    cut.SaleType = SolVendar::LiveOpsSdk::SaleType::PriceCut;
    cut.Sale = SolVendar::LiveOpsSdk::ShopItemSaleData{};
    // The sale has a store id of its own, because the card shows both prices as the store gives
    // them: m_costText what the buyer pays now, m_costWithDiscountText the regular price.
    cut.Sale->Price = SolVendar::LiveOpsSdk::ShopItemPrice{"com.game.cut.sale", 4.99f};
    Prices({{plain.Price.StoreProductId, "USD", "4.99"}, {"com.game.cut", "USD", "9.99"}, {"com.game.cut.sale", "USD", "4.99"}});

    const Engine::Color white{1, 1, 1, 1};
    const Engine::Color yellow{253.0f / 255.0f, 244.0f / 255.0f, 0, 1};
    InitBundleItemCommand& regular = Fill(plain);
    EXPECT_EQ(regular.m_costText->GetText(), "USD 4.99");
    EXPECT_EQ(regular.m_costText->GetColor(), white);
    EXPECT_FALSE(Shown(regular.m_costWithDiscountText));

    InitBundleItemCommand& sale = Fill(cut);
    EXPECT_EQ(sale.m_costText->GetText(), "USD 4.99") << "the sale price";
    EXPECT_EQ(sale.m_costText->GetColor(), yellow);
    EXPECT_EQ(sale.m_costWithDiscountText->GetText(), "USD 9.99") << "the regular price";
    EXPECT_TRUE(Shown(sale.m_costWithDiscountText));

    // With an empty store script both texts read N/A, though the item itself carries 9.99 and
    // 4.99: the amounts in the item are no fallback.
    store->SetScript({});
    InitBundleItemCommand& unknown = Fill(cut);
    EXPECT_EQ(unknown.m_costText->GetText(), "N/A");
    EXPECT_EQ(unknown.m_costWithDiscountText->GetText(), "N/A");
}

TEST_F(BundleCardTest, PictureAndLabel) {
    ShopItem item = Bundle("starter", {{"coins", 500}, {"powerup_move", 2}});
    item.ItemProduct.ImageUrl = Picture("pictures/starter.png");
    item.Label = "best_value";
    InitBundleItemCommand& command = Fill(item);
    EXPECT_NE(command.m_mainImage->GetSprite(), nullptr);
    EXPECT_NE(command.m_mainImage->GetSprite(), Look::Shapes::RoundedBox());
    EXPECT_TRUE(command.m_labelObject->ActiveSelf());
    EXPECT_EQ(command.m_labelText->GetText(), "Best Value");

    // No picture was stored under this path, so none arrives; Fill still has to complete and the
    // rest of the card has to be filled. The label value none hides the label object.
    item.ItemProduct.ImageUrl = files.Url("/pictures/gone.png");
    item.Label = "none";
    InitBundleItemCommand& missing = Fill(item);
    EXPECT_EQ(missing.m_mainImage->GetSprite(), nullptr);
    EXPECT_FALSE(missing.m_labelObject->ActiveSelf());
    EXPECT_TRUE(missing.m_threeItemsLayout.m_layout->ActiveSelf()) << "still filled";
}

// The game-over popup destroys its cards at each opening, possibly mid-download.
TEST_F(BundleCardTest, CardsDestroyedWhileTheirPicturesDownloadAreLeftAlone) {
    // A slow picture keeps the fills waiting on the download while their cards are destroyed.
    files.Trickle("/pictures/slow.png", 64, 200ms);
    ShopItem item = Bundle("offer", {{"coins", 500}, {"powerup_move", 2}});
    item.ItemProduct.ImageUrl = Picture("pictures/slow.png");
    // The tasks are held outside the loop, so the six fills from three openings of two cards
    // outlive the cards they were started on.
    std::vector<Engine::Task<>> fills;
    for (int opening = 0; opening < 3; ++opening) {
        std::vector<Engine::Ref<BundleItemView>> cards{factory.Create(), factory.Create()};
        for (const auto& card : cards) {
            card->GetGameObject().SetActive(true);
            fills.push_back(card->InitBundleItemCommand()->Execute(item, {}));
        }
        Frames(1);
        for (const auto& card : cards) Engine::Object::Destroy(&card->GetGameObject());
        Frames(1);
    }
    // Each fill must still run to its end after its card is gone, and do so without logging an
    // error.
    for (auto& fill : fills) EXPECT_TRUE(Complete(std::move(fill)));
    EXPECT_EQ(Lines(Engine::LogLevel::Error), std::vector<std::string>{});
}

} // namespace
} // namespace Client::Runtime::Testing
