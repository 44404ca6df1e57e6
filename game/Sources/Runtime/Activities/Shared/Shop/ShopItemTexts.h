#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/System/LiveOps/Store/IDeviceStore.h"

namespace Client::Runtime {
class ProductLabels;
}

// The texts of the shop's cards and popups.
namespace Client::Runtime::ShopItemTexts {

// Milliseconds of infinite lives: "{0} hrs" (whole hours) above one hour, "1 hr" for exactly
// one, else "{0} mins" (the minutes of the hour).
std::string LivesText(std::int64_t milliseconds);
// "_" becomes a blank; each word its first character upper case, the rest lower case; words
// joined by single blanks.
std::string ConvertToTitleCase(std::string_view text);
// A card label: "_" becomes a blank, each word capitalised, words all in capitals kept
// ("VIP_pass" -> "VIP Pass").
std::string LabelText(std::string_view label);
// A card's price: "<ISO code> <price>" in the price's own decimals ("USD 1.99").
std::string CardPriceText(const StoreProductMetadata& metadata);
// A catalogue number in the invariant form, whatever the locale (4.99f -> "4.99").
std::string InvariantNumber(float value);

// The label rule of both cards: a label neither empty nor "none" shows `labelObject`, with
// the label's picture from `labels` and its LabelText; otherwise nothing changes.
void ShowLabel(const std::string& label, const Engine::Ref<Engine::GameObject>& labelObject,
               const Engine::Ref<Engine::Image>& labelImage, const Engine::Ref<Engine::TextLabel>& labelText,
               const ProductLabels* labels);

} // namespace Client::Runtime::ShopItemTexts
