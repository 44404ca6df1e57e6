/*
 * Turns catalogue values into the words shown on cards: durations, names, labels, prices and
 * numbers. The functions keep no state and build their strings by hand; ShowLabel alone touches
 * the scene, putting the LabelText result and a looked-up sprite on a card's ribbon.
 */
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemTexts.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ProductLabels.h"

namespace Client::Runtime::ShopItemTexts {

namespace {
constexpr std::int64_t HourMs = 3'600'000;
constexpr std::int64_t MinuteMs = 60'000;

// The cast to unsigned char is needed because the cctype functions are undefined for negative
// values, which a plain char can hold for non-ASCII bytes.
char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
bool IsLower(char c) { return std::islower(static_cast<unsigned char>(c)) != 0; }
} // namespace

std::string LivesText(std::int64_t milliseconds) {
    // Integer division drops the part hour: 9,000,000 ms gives "2 hrs".
    if (milliseconds > HourMs) return std::to_string(milliseconds / HourMs) + " hrs";
    if (milliseconds == HourMs) return "1 hr";
    // At most one hour is left here, so 1,800,000 ms gives 30 and "30 mins"; anything under a
    // minute gives "0 mins".
    return std::to_string((milliseconds / MinuteMs) % 60) + " mins";
}

std::string ConvertToTitleCase(std::string_view text) {
    std::string result;
    std::string word;
    const auto flush = [&] {
        // An empty word comes from a leading, trailing or doubled separator and adds no blank.
        if (word.empty()) return;
        if (!result.empty()) result += ' ';
        result += Upper(word[0]);
        for (std::size_t i = 1; i < word.size(); ++i) result += Lower(word[i]);
        word.clear();
    };
    for (const char c : text) {
        if (c == '_' || c == ' ') flush();
        else word += c;
    }
    // The last word has no separator after it, so it is flushed here.
    flush();
    return result;
}

std::string LabelText(std::string_view label) {
    std::string result(label);
    for (char& c : result)
        if (c == '_') c = ' ';
    std::size_t start = 0;
    while (start < result.size()) {
        // For the last word find returns npos, which min cuts to the end of the text.
        const std::size_t end = std::min(result.find(' ', start), result.size());
        bool allCapitals = true;
        // Digits and signs are not lower case, so a word like "X2" counts as all capitals and is
        // kept.
        for (std::size_t i = start; i < end; ++i) allCapitals = allCapitals && !IsLower(result[i]);
        if (!allCapitals && end > start) {
            result[start] = Upper(result[start]);
            for (std::size_t i = start + 1; i < end; ++i) result[i] = Lower(result[i]);
        }
        start = end + 1;
    }
    return result;
}

std::string CardPriceText(const StoreProductMetadata& metadata) {
    return metadata.IsoCurrencyCode + " " + metadata.LocalizedPrice.ToString();
}

std::string InvariantNumber(float value) {
    char buffer[32];
    // to_chars ignores the locale, gives the shortest digits that read back as the same float, and
    // writes no terminator, hence the string built from the range.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc()) return "0";
    return std::string(buffer, end);
}

void ShowLabel(const std::string& label, const Engine::Ref<Engine::GameObject>& labelObject,
               const Engine::Ref<Engine::Image>& labelImage, const Engine::Ref<Engine::TextLabel>& labelText,
               const ProductLabels* labels) {
    if (label.empty() || label == "none") return;
    if (labelObject) labelObject->SetActive(true);
    std::shared_ptr<Engine::Sprite> sprite;
    // Without a label set the sprite stays null, yet the text is still written.
    if (labels) sprite = labels->GetLabelSpriteById(label);
    else Engine::Log::Error("{}", "label with id " + label + " not found!");
    if (labelImage) labelImage->SetSprite(std::move(sprite));
    if (labelText) labelText->SetText(LabelText(label));
}

} // namespace Client::Runtime::ShopItemTexts
