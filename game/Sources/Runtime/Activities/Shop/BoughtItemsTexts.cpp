/*
 * Turns reward amounts and identifiers into short display texts. RewardText chooses a form by
 * reward type and passes lives on to LivesText, while ConvertToTitleCase works on its own.
 */
#include "game/Sources/Runtime/Activities/Shop/BoughtItemsTexts.h"

#include <cctype>

#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemIds.h"

namespace Client::Runtime::BoughtItemsTexts {

namespace {
constexpr std::int64_t HourMs = 3'600'000;
constexpr std::int64_t MinuteMs = 60'000;
} // namespace

std::string LivesText(std::int64_t milliseconds) {
    // Whole hours, rounded down: 7,200,000 gives "2 hrs".
    if (milliseconds > HourMs) return std::to_string(milliseconds / HourMs) + " hrs";
    if (milliseconds == HourMs) return "1 hr";
    // Also rounds down: 1,800,000 gives "30 mins" and 59,999 gives "0 mins".
    return std::to_string((milliseconds / MinuteMs) % 60) + " mins";
}

std::string RewardText(const SolVendar::Rewards::Reward& reward) {
    const std::string& type = reward.RewardType;
    const std::string quantity = std::to_string(reward.Quantity);
    if (type == ShopItemIds::CoinItemId) return "+" + quantity;
    if (type == ShopItemIds::ShuffleShopItemId || type == ShopItemIds::HammerShopItemId || type == ShopItemIds::HandShopItemId)
        return "x" + quantity;
    if (type == ShopItemIds::NoAdsShopItemId) return quantity + "d";
    if (type == ShopItemIds::LivesShopItemId) return LivesText(reward.Quantity);
    // An empty text marks a type with no form here.
    return {};
}

std::string ConvertToTitleCase(std::string_view text) {
    std::string result;
    std::string word;
    const auto flush = [&] {
        // Skips the empty words between neighbouring separators, so "SMALL__coin pack" becomes
        // "Small Coin Pack" with single blanks.
        if (word.empty()) return;
        if (!result.empty()) result += ' ';
        // The cast is needed because toupper is undefined for negative char values.
        result += static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
        for (std::size_t i = 1; i < word.size(); ++i) result += static_cast<char>(std::tolower(static_cast<unsigned char>(word[i])));
        word.clear();
    };
    for (const char c : text) {
        if (c == '_' || c == ' ') flush();
        else word += c;
    }
    // The last word has no separator after it, so it is added here.
    flush();
    return result;
}

} // namespace Client::Runtime::BoughtItemsTexts
