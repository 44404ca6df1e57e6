/*
 * Checks how a store price becomes text on two paths: the metadata extensions put a currency sign
 * before an amount with two decimals, and the shop card puts the currency code before the amount
 * as the store gave it.
 */
#include <string>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemTexts.h"
#include "game/Sources/Runtime/System/LiveOps/ProductMetadataExtensions.h"

namespace Client::Runtime {
namespace {

TEST(ProductMetadataExtensionsTest, PriceTextAndSignByCurrency) {
    struct Case {
        const char* code;
        const char* price;
        const char* text;
        const char* sign;
    };
    // Halves round up at the third decimal: 0.125 gives 0.13, where rounding to even would give
    // 0.12. A code with no sign of its own, lower-case usd among them, is shown as it is with a
    // space after it, so an empty code leaves just the space.
    for (const Case& c : {Case{"JPY", "120", "¥120.00", "¥"}, Case{"USD", "1.99", "$1.99", "$"}, Case{"KRW", "1500.5", "₩1500.50", "₩"},
                          Case{"EUR", "4.995", "€5.00", "€"}, Case{"GBP", "0.125", "£0.13", "£"}, Case{"INR", "79", "₹79.00", "₹"},
                          Case{"BRL", "9.90", "R$9.90", "R$"}, Case{"CHF", "4.99", "CHF 4.99", "CHF"}, Case{"usd", "2", "usd 2.00", "usd"},
                          Case{"", "3.5", " 3.50", ""}}) {
        SCOPED_TRACE(c.code);
        const StoreProductMetadata metadata{c.code, Engine::Decimal::Parse(c.price)};
        EXPECT_EQ(ProductMetadataExtensions::GetLocalizedPriceWithIsoCode(metadata), c.text);
        EXPECT_EQ(ProductMetadataExtensions::GetLocalizedIsoCode(metadata), c.sign);
    }
}

TEST(ProductMetadataExtensionsTest, CardPriceKeepsTheStoresDecimals) {
    EXPECT_EQ(ShopItemTexts::CardPriceText({"USD", Engine::Decimal::Parse("1.99")}), "USD 1.99");
    EXPECT_EQ(ShopItemTexts::CardPriceText({"JPY", Engine::Decimal::Parse("120")}), "JPY 120");
    EXPECT_EQ(ShopItemTexts::CardPriceText({"EUR", Engine::Decimal::Parse("4.50")}), "EUR 4.50");
}

} // namespace
} // namespace Client::Runtime
