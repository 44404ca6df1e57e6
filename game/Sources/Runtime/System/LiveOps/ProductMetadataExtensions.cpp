/*
 * Builds price texts from a currency code and a decimal price; both public methods look the sign
 * up through SignOf and fall back to the code itself.
 */
#include "game/Sources/Runtime/System/LiveOps/ProductMetadataExtensions.h"

#include <array>
#include <string_view>
#include <utility>

namespace Client::Runtime {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 7> Signs{{
    {"JPY", "¥"},
    {"USD", "$"},
    {"KRW", "₩"},
    {"EUR", "€"},
    {"GBP", "£"},
    {"INR", "₹"},
    {"BRL", "R$"},
}};

// Matches the code exactly, so "usd" finds no sign. The pointer refers to the static table and
// stays valid.
const std::string_view* SignOf(const std::string& code) {
    for (const auto& [iso, sign] : Signs)
        if (iso == code) return &sign;
    return nullptr;
}

// Two decimals, midpoints away from zero.
std::string TwoDecimals(const Engine::Decimal& value) {
    // 2.345 becomes 2.35. The scale is then at most 2, so only 0 and 1 need padding: 5 gives
    // "5.00", 4.5 gives "4.50".
    const Engine::Decimal rounded = Engine::Decimal::Round(value, 2, Engine::MidpointRounding::AwayFromZero);
    std::string text = rounded.ToString();
    if (rounded.Scale() == 0) text += ".00";
    else if (rounded.Scale() == 1) text += "0";
    return text;
}

} // namespace

std::string ProductMetadataExtensions::GetLocalizedPriceWithIsoCode(const StoreProductMetadata& metadata) {
    if (const std::string_view* sign = SignOf(metadata.IsoCurrencyCode)) return std::string(*sign) + TwoDecimals(metadata.LocalizedPrice);
    // An empty code leaves the price behind a leading space.
    return metadata.IsoCurrencyCode + " " + TwoDecimals(metadata.LocalizedPrice);
}

std::string ProductMetadataExtensions::GetLocalizedIsoCode(const StoreProductMetadata& metadata) {
    if (const std::string_view* sign = SignOf(metadata.IsoCurrencyCode)) return std::string(*sign);
    return metadata.IsoCurrencyCode;
}

} // namespace Client::Runtime
