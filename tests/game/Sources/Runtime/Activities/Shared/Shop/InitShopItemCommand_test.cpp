/*
 * Checks how a shop card shows one catalogue item: picture, count, price lines, label, and the
 * ad-free card's description. Each test builds an item, has the factory make a card from a
 * template, runs the card's command and then reads the labels and images it changed. Prices come
 * from the scripted store when it knows the product and otherwise from the numbers in the item
 * itself. The picture download makes a fill asynchronous, so a fill is driven to its end before
 * its results are read, except where a card is destroyed halfway.
 */
#include <clocale>
#include <locale>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Ui/RectTransform.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/InitNoAdsShopItemCommand.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/InitShopItemCommand.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopCardLooks.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemFactory.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemTexts.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "tests/game/Sources/Runtime/Activities/Shared/Shop/ShopCardTest.h"

namespace Client::Runtime::Testing {
namespace {

using SolVendar::LiveOpsSdk::ShopItem;

// The ids are built from type and quantity, so ("coins", 500) becomes product "coins_500" with
// store id "com.game.coins_500". The default of 1.99 is what a card shows when the store has no
// entry for that id, and several tests rely on it.
ShopItem Single(const std::string& type, std::int64_t quantity, float dollars = 1.99f) {
    ShopItem item;
    item.ProductId = type + "_" + std::to_string(quantity);
    item.PriceType = SolVendar::LiveOpsSdk::PriceType::PriceReal;
    item.Price.StoreProductId = "com.game." + item.ProductId;
    item.Price.Currency = dollars;
    SolVendar::LiveOpsSdk::CachedItemContent content;
    content.ItemType = type;
    content.Quantity = quantity;
    item.ItemProduct.ItemContent.push_back(content);
    return item;
}

// A sale at `sale` dollars under its own store id, off the regular price.
ShopItem PriceCut(ShopItem item, float sale) {
    // Both the sale type and the sale data are set. The item came in by value, so the caller's
    // regular item stays without a sale.
    item.SaleType = SolVendar::LiveOpsSdk::SaleType::PriceCut;
    item.Sale = SolVendar::LiveOpsSdk::ShopItemSaleData{};
    // The ".sale" suffix gives the sale a store id of its own, so the store can quote another
    // amount and even another currency for it.
    item.Sale->Price = SolVendar::LiveOpsSdk::ShopItemPrice{item.Price.StoreProductId + ".sale", sale};
    return item;
}

// A price line's container is what the fill shows or hides.
bool LineShown(const Engine::Ref<Engine::TextLabel>& label) {
    // ActiveSelf reads the container's own flag, so the answer does not depend on whether the card
    // above it is active.
    return label->GetTransform().Parent()->GetGameObject().ActiveSelf();
}

// Members are initialised in declaration order, so the template has to stay above the factory that
// is built from it. The container and canvas come from the base fixture and are ready before both.
struct SingleCardTest : ShopCardTest {
    ShopItemView& cardTemplate = ShopCardLooks::ItemCard(canvas.GetTransform(), "CoinsItem", {300, 240}, Look::Palette::Coin);
    ShopItemFactory factory{container, cardTemplate};

    // A new card filled with `item`; its command.
    InitShopItemCommand& Fill(const ShopItem& item) {
        // Every call makes another card, and earlier ones stay in the scene: tests go on reading
        // the command of a first card after filling a second.
        const Engine::Ref<ShopItemView> card = factory.Create();
        card->GetGameObject().SetActive(true);
        InitShopItemCommand& command = *card->InitShopItemCommand();
        // A fatal ASSERT cannot be used here because it returns void, while this function has to
        // return the command.
        EXPECT_TRUE(Complete(command.Execute(item, {})));
        return command;
    }
};

TEST_F(SingleCardTest, CountByTheFirstContentWithThePictureAtItsNativeSize) {
    struct Case {
        const char* type;
        std::int64_t quantity;
        const char* count; // null: the template's text and size stay
    };
    // For infinite_lives the quantity is a time in milliseconds: 7,200,000 / 3,600,000 gives "2
    // hrs". The gems case stands for a type without a count rule.
    for (const Case& c : {Case{"coins", 500, "500"}, Case{"powerup_move", 3, "x3"}, Case{"powerup_erase", 2, "x2"},
                          Case{"powerup_shuffle", 1, "x1"}, Case{"infinite_lives", 7'200'000, "2 hrs"}, Case{"gems", 9, nullptr}}) {
        SCOPED_TRACE(c.type);
        ShopItem item = Single(c.type, c.quantity);
        item.ItemProduct.ImageUrl = Picture(std::string("pictures/") + c.type + ".png");
        item.ItemProduct.ItemContent.push_back(Single("coins", 1).ItemProduct.ItemContent.front()); // a second content is ignored
        InitShopItemCommand& command = Fill(item);
        ASSERT_NE(command.m_itemImage->GetSprite(), nullptr) << "the downloaded picture";
        // A sprite that is not null could still be the built-in circle, so this check proves that
        // the picture really replaced it.
        EXPECT_NE(command.m_itemImage->GetSprite(), Look::Shapes::Circle());
        const Engine::Vector2 size = dynamic_cast<Engine::RectTransform&>(command.m_itemImage->GetTransform()).SizeDelta();
        const auto& rect = command.m_itemImage->GetSprite()->GetRect();
        if (c.count) {
            EXPECT_EQ(command.m_countText->GetText(), c.count);
            // Native size is the sprite's pixels divided by the pixels per unit: 100 pixels at 2
            // per unit would give 50.
            EXPECT_FLOAT_EQ(size.x, rect.width / command.m_itemImage->PixelsPerUnit());
            EXPECT_FLOAT_EQ(size.y, rect.height / command.m_itemImage->PixelsPerUnit());
        } else {
            // A type without a count rule still gets its picture, but neither the count nor the
            // image size is touched.
            EXPECT_EQ(command.m_countText->GetText(), "");
            EXPECT_FLOAT_EQ(size.x, 72) << "the template's size";
        }
        EXPECT_EQ(command.m_shopItemState->Value().ProductId, item.ProductId);
    }
}

// Times from one hour up are cut to whole hours, shorter ones are given in minutes. The singular
// belongs to exactly one hour: 5,400,000 ms is 1.5 hours, cut to 1 but still written "hrs".
// Minutes have no singular form, hence "1 mins".
TEST_F(SingleCardTest, LivesTextRule) {
    for (const auto& [ms, text] : std::vector<std::pair<std::int64_t, std::string>>{
             {7'200'000, "2 hrs"}, {3'600'000, "1 hr"}, {5'400'000, "1 hrs"}, {1'800'000, "30 mins"}, {9'000'000, "2 hrs"}, {60'000, "1 mins"}}) {
        EXPECT_EQ(ShopItemTexts::LivesText(ms), text) << ms;
    }
}

TEST_F(SingleCardTest, PricesFromTheStoreOrTheCatalogueWhateverTheLocale) {
    const ShopItem plain = Single("coins", 500, 1.99f);
    const ShopItem cut = PriceCut(Single("coins", 1200, 4.99f), 2.5f);
    // The sale's product is quoted in another currency than its regular one, so a card that mixed
    // up the two store ids would show it.
    Prices({{plain.Price.StoreProductId, "USD", "1.99"}, {cut.Price.StoreProductId, "USD", "4.99"}, {cut.Sale->Price->StoreProductId, "CHF", "2.50"}});

    InitShopItemCommand& known = Fill(plain);
    EXPECT_EQ(known.m_costText->GetText(), "USD 1.99");
    // Without a sale the regular price goes into both texts, and the choice of the visible
    // container decides which line the player sees.
    EXPECT_EQ(known.m_noDiscountText->GetText(), "USD 1.99");
    EXPECT_TRUE(LineShown(known.m_noDiscountText));
    EXPECT_FALSE(LineShown(known.m_costWithDiscountText));

    InitShopItemCommand& sale = Fill(cut);
    EXPECT_EQ(sale.m_costWithDiscountText->GetText(), "CHF 2.50") << "the sale's own product";
    EXPECT_EQ(sale.m_costText->GetText(), "USD 4.99") << "the regular price's paid product";
    EXPECT_TRUE(LineShown(sale.m_costWithDiscountText));
    EXPECT_FALSE(LineShown(sale.m_noDiscountText));

    // Without store data the catalogue's numbers, in the invariant form under a German locale.
    store->SetScript({});
    // A default-constructed std::locale copies the current global one, which is kept here for the
    // way back.
    const std::locale previous;
    bool german = true;
    try {
        // The constructor throws std::runtime_error when the system lacks this locale. The test
        // then goes on in the current one and reports the skip at the end.
        std::locale::global(std::locale("de_DE.utf8"));
    } catch (const std::runtime_error&) {
        german = false;
    }
    InitShopItemCommand& unknownPlain = Fill(plain);
    InitShopItemCommand& unknownCut = Fill(cut);
    // Restored before the checks, so that neither they nor later tests run under the German
    // locale.
    std::locale::global(previous);
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(unknownPlain.m_costText->GetText(), "1.99");
    EXPECT_EQ(unknownPlain.m_noDiscountText->GetText(), "1.99");
    // 2.5 keeps its point and gets no padding to "2.50". German formatting would have written a
    // comma.
    EXPECT_EQ(unknownCut.m_costWithDiscountText->GetText(), "2.5");
    EXPECT_EQ(unknownCut.m_costText->GetText(), "4.99");
    if (!german) GTEST_SKIP() << "no German locale installed; checked in the classic one";
}

// The shown text is made from the id: underscores become spaces and each word's first letter is
// raised, the rest being kept, so "mega_DEAL" reads "Mega DEAL". Both "none" and an empty id hide
// the label. An id without a configured sprite still shows its text, with no sprite and one logged
// error.
TEST_F(SingleCardTest, LabelRule) {
    struct Case {
        const char* label;
        bool shown;
        const char* text;
        std::shared_ptr<Engine::Sprite> sprite;
        const char* error;
    };
    for (const Case& c : {Case{"best_value", true, "Best Value", bestValueSprite, nullptr}, Case{"VIP_pass", true, "VIP Pass", vipSprite, nullptr},
                          Case{"none", false, "", nullptr, nullptr}, Case{"", false, "", nullptr, nullptr},
                          Case{"mega_DEAL", true, "Mega DEAL", nullptr, "label with id mega_DEAL not found!"}}) {
        SCOPED_TRACE(c.label);
        // The cases share one log, so without this a later case would also see the errors of an
        // earlier one.
        log->Clear();
        ShopItem item = Single("coins", 500);
        item.Label = c.label;
        InitShopItemCommand& command = Fill(item);
        EXPECT_EQ(command.m_labelObject->ActiveSelf(), c.shown);
        EXPECT_EQ(command.m_labelText->GetText(), c.text);
        if (c.shown) {
            EXPECT_EQ(command.m_labelImage->GetSprite(), c.sprite) << "the first label with the id";
        }
        EXPECT_EQ(Lines(Engine::LogLevel::Error), c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{});
    }
}

TEST_F(SingleCardTest, AMissingPictureLeavesNoSpriteAndACachedOneIsNotFetchedAgain) {
    ShopItem missing = Single("coins", 500);
    missing.ItemProduct.ImageUrl = files.Url("/pictures/gone.png");
    // A failed download clears the sprite instead of keeping the template's, and the later steps
    // still run.
    InitShopItemCommand& without = Fill(missing);
    EXPECT_EQ(without.m_itemImage->GetSprite(), nullptr);
    EXPECT_EQ(without.m_countText->GetText(), "500") << "the card is still filled";
    EXPECT_EQ(without.m_noDiscountText->GetText(), "1.99");

    ShopItem pictured = Single("coins", 700);
    pictured.ItemProduct.ImageUrl = Picture("pictures/coins.png");
    // Two separate cards ask for the same address, yet the file server counts a single request.
    EXPECT_NE(Fill(pictured).m_itemImage->GetSprite(), nullptr);
    EXPECT_NE(Fill(pictured).m_itemImage->GetSprite(), nullptr);
    EXPECT_EQ(files.Count("/pictures/coins.png"), 1u);
}

TEST_F(SingleCardTest, ACardDestroyedWhileItsPictureDownloadsIsLeftAlone) {
    // The picture is served slowly, so that the fill is still waiting when the card is destroyed.
    files.Trickle("/pictures/slow.png", 64, 200ms);
    ShopItem item = Single("coins", 500);
    item.ItemProduct.ImageUrl = Picture("pictures/slow.png");
    const Engine::Ref<ShopItemView> card = factory.Create();
    card->GetGameObject().SetActive(true);
    const Engine::Ref<InitShopItemCommand> command = card->InitShopItemCommand();
    const Engine::Ref<Engine::TextLabel> count = command->m_countText;
    Engine::Task<> fill = command->Execute(item, {});
    Frames(1);
    ASSERT_FALSE(fill.IsCompleted()) << "the picture is still on its way";
    Engine::Object::Destroy(&card->GetGameObject());
    // The destroyed object goes at the end of a frame, so one has to pass before the reference to
    // the card reads as empty.
    Frames(1);
    ASSERT_FALSE(card);
    EXPECT_TRUE(Complete(std::move(fill))) << "the fill ends quietly once the picture arrives";
    EXPECT_EQ(Lines(Engine::LogLevel::Error), std::vector<std::string>{});
}

TEST_F(SingleCardTest, TheAdFreeCardPutsTheDaysIntoItsDescriptionAsPlainText) {
    auto configuration = std::make_shared<GameConfigurationProvider>();
    auto record = std::make_shared<GameConfiguration>();
    record->NoAdsDays = 30;
    configuration->SetDownloaded(record);
    // Bound before the factory makes its first card, so the configuration is there when a card's
    // command needs the days.
    container.Bind<GameConfigurationProvider>().FromInstance(configuration);
    ShopItemView& noAdsTemplate = ShopCardLooks::NoAdsCard(canvas.GetTransform(), "NoAdsItem", {640, 200});
    ShopItemFactory noAdsFactory{container, noAdsTemplate};

    // The placeholder is replaced as plain text, not by a format call: every {0} is filled, while
    // {1}, doubled braces and a lone brace stay as they are and cause no failure.
    for (const auto& [description, shown] : std::vector<std::pair<std::string, std::string>>{
             {"No ads for {0} days", "No ads for 30 days"}, {"{0} days {1} {{x}} {0}", "30 days {1} {{x}} 30"}, {"{", "{"}}) {
        SCOPED_TRACE(description);
        const Engine::Ref<ShopItemView> card = noAdsFactory.Create();
        card->GetGameObject().SetActive(true);
        auto& command = dynamic_cast<InitNoAdsShopItemCommand&>(*card->InitShopItemCommand());
        // The command takes its pattern from the label itself, so the text has to be set before
        // Execute overwrites it with the filled one.
        command.m_descriptionText->SetText(description);
        EXPECT_TRUE(Complete(command.Execute(Single("noads", 30), {})));
        EXPECT_EQ(command.m_descriptionText->GetText(), shown);
        EXPECT_EQ(command.m_noDiscountText->GetText(), "1.99") << "then the single-card steps";
        EXPECT_EQ(command.m_shopItemState->Value().ProductId, "noads_30");
    }
}

} // namespace
} // namespace Client::Runtime::Testing
