/*
 * Turns the "layout" elements of a creative into typed records and back. ReadElementLayout takes
 * an element's "type", finds its row in ElementTypes and calls that row's Read<T>, which builds an
 * ElementLayout<T> and fills its Value through the ReadLayoutValue overload for T. A type with no
 * row becomes a FallbackElementLayout. Writing goes the other way: ElementLayout<T>::ToJson calls
 * the WriteLayoutValue overload for its T. The two overload sets use the same keys, so a key
 * changed in one must change in the other.
 */
#include "packages/liveops/Network/Data/ElementLayout.h"

#include <array>
#include <string_view>

#include "packages/liveops/Network/Data/DataFields.h"

namespace SolVendar::LiveOpsSdk {
namespace {

using DataFields::Field;

// The cast selects the from_json of the ShopItem base, as the derived struct adds no members.
// PiggyOfferContainerLayoutValue has no overload of its own and binds here through its base.
void ReadLayoutValue(const Engine::Json& json, OfferContainerLayoutValue& value) { from_json(json, static_cast<ShopItem&>(value)); }

void ReadLayoutValue(const Engine::Json& json, SequentialOffersLayoutValue& value) {
    if (!Engine::JsonFields::IsRecord(json, "SequentialOffersLayoutValue")) return;
    Field(json, "current_position", value.CurrentOfferPosition, "SequentialOffersLayoutValue");
    const auto products = json.find("products");
    if (products == json.end() || products->is_null()) return;
    if (!products->is_array()) throw Engine::FormatError("Json: SequentialOffersLayoutValue.products: expected an array");
    // Reached only for an array, so a missing or null "products" leaves Offers as it was, while an
    // empty array empties it.
    value.Offers.clear();
    for (const auto& product : *products) ReadLayoutValue(product, value.Offers.emplace_back());
}

void ReadLayoutValue(const Engine::Json& json, TimerLayoutValue& value) {
    if (!Engine::JsonFields::IsRecord(json, "TimerLayoutValue")) return;
    DataFields::UnixSecondsField(json, "timer", value.Timer, "TimerLayoutValue");
    // Presence is tested, not the number: a timer of 0 gives 1 January 1970, 86400 gives 2 January
    // 1970, and only an empty Timer gives MinValue.
    value.TimeStamp = value.Timer ? Engine::DateTime::FromUnixTimeSeconds(*value.Timer) : Engine::DateTime::MinValue();
}

void ReadLayoutValue(const Engine::Json& json, PiggyBankContainerLayoutValue& value) {
    if (!Engine::JsonFields::IsRecord(json, "PiggyBankContainerLayoutValue")) return;
    Field(json, "accumulated_amount", value.AccumulatedAmount, "PiggyBankContainerLayoutValue");
    Field(json, "max_amount", value.MaxAmount, "PiggyBankContainerLayoutValue");
    Field(json, "min_break_amount", value.MinAmount, "PiggyBankContainerLayoutValue");
}

void ReadLayoutValue(const Engine::Json& json, TextLayoutValue& value) {
    if (Engine::JsonFields::IsRecord(json, "TextLayoutValue")) Field(json, "text", value.Text, "TextLayoutValue");
}

void ReadLayoutValue(const Engine::Json& json, AppLinkButtonLayoutValue& value) {
    if (Engine::JsonFields::IsRecord(json, "AppLinkButtonLayoutValue")) Field(json, "app_link", value.AppLink, "AppLinkButtonLayoutValue");
}

// There is no member to fill, so the result of the check is dropped.
void ReadLayoutValue(const Engine::Json& json, CreativeCloseLayoutValue&) { Engine::JsonFields::IsRecord(json, "CreativeCloseLayoutValue"); }

void ReadLayoutValue(const Engine::Json& json, TextLocalisedLayoutValue& value) {
    if (Engine::JsonFields::IsRecord(json, "TextLocalisedLayoutValue")) Field(json, "text_key", value.TextKey, "TextLocalisedLayoutValue");
}

void ReadLayoutValue(const Engine::Json& json, PictureLayoutValue& value) {
    if (Engine::JsonFields::IsRecord(json, "PictureLayoutValue")) Field(json, "url", value.Url, "PictureLayoutValue");
}

// The overload for T is found by plain lookup, since argument-dependent lookup does not search the
// unnamed namespace; a new ReadLayoutValue must therefore stand above this template. An absent or
// null "value" keeps the default Value.
template <typename T>
ElementLayoutPtr Read(const Engine::Json& json, std::string type) {
    auto element = std::make_shared<ElementLayout<T>>();
    element->Type = std::move(type);
    Field(json, "internal_name", element->InternalName, "ElementLayout");
    const auto value = json.find("value");
    if (value != json.end() && !value->is_null()) ReadLayoutValue(*value, element->Value);
    return element;
}

struct ElementType {
    std::string_view type;
    ElementLayoutPtr (*read)(const Engine::Json&, std::string);
};

// Types are compared whole, so "text" does not catch "text_localised", and the order of the rows
// does not matter while each type stands once. A new row needs a default-constructible T that both
// ReadLayoutValue and WriteLayoutValue accept.
constexpr std::array ElementTypes{
    ElementType{"offer_container_group", &Read<SequentialOffersLayoutValue>},
    ElementType{"timer", &Read<TimerLayoutValue>},
    ElementType{"piggy_bank_container", &Read<PiggyBankContainerLayoutValue>},
    ElementType{"piggy_offer_container", &Read<PiggyOfferContainerLayoutValue>},
    ElementType{"text", &Read<TextLayoutValue>},
    ElementType{"app_link_button", &Read<AppLinkButtonLayoutValue>},
    ElementType{"offer_container", &Read<OfferContainerLayoutValue>},
    ElementType{"creative_close", &Read<CreativeCloseLayoutValue>},
    ElementType{"text_localised", &Read<TextLocalisedLayoutValue>},
    ElementType{"picture", &Read<PictureLayoutValue>},
};

} // namespace

void WriteLayoutValue(Engine::Json& json, const OfferContainerLayoutValue& value) { to_json(json, static_cast<const ShopItem&>(value)); }

void WriteLayoutValue(Engine::Json& json, const SequentialOffersLayoutValue& value) {
    json = Engine::Json::object();
    json["current_position"] = value.CurrentOfferPosition;
    json["products"] = Engine::Json::array();
    for (const auto& offer : value.Offers) {
        Engine::Json product;
        WriteLayoutValue(product, offer);
        json["products"].push_back(std::move(product));
    }
}

// TimeStamp is left out because reading derives it from "timer".
void WriteLayoutValue(Engine::Json& json, const TimerLayoutValue& value) {
    json = Engine::Json::object();
    json["timer"] = value.Timer;
}

void WriteLayoutValue(Engine::Json& json, const PiggyBankContainerLayoutValue& value) {
    json = Engine::Json::object();
    json["accumulated_amount"] = value.AccumulatedAmount;
    json["max_amount"] = value.MaxAmount;
    json["min_break_amount"] = value.MinAmount;
}

// The opt-in state is not written, so the output equals that of the plain container.
void WriteLayoutValue(Engine::Json& json, const OptInPiggyBankContainerLayoutValue& value) {
    WriteLayoutValue(json, value.PiggyBankContainer);
}

void WriteLayoutValue(Engine::Json& json, const TextLayoutValue& value) { json = {{"text", value.Text}}; }
void WriteLayoutValue(Engine::Json& json, const AppLinkButtonLayoutValue& value) { json = {{"app_link", value.AppLink}}; }
void WriteLayoutValue(Engine::Json& json, const CreativeCloseLayoutValue&) { json = Engine::Json::object(); }
void WriteLayoutValue(Engine::Json& json, const TextLocalisedLayoutValue& value) { json = {{"text_key", value.TextKey}}; }
void WriteLayoutValue(Engine::Json& json, const PictureLayoutValue& value) { json = {{"url", value.Url}}; }

Engine::Json FallbackElementLayout::ToJson() const { return {{"type", Type}}; }

ElementLayoutPtr ReadElementLayout(const Engine::Json& json) {
    if (!json.is_object()) throw Engine::FormatError(std::string("Json: ElementLayout expected an object, found ") + json.type_name());
    std::string type;
    Field(json, "type", type, "ElementLayout");
    // The comparison is done before the move and the return ends the loop, so the moved-from
    // string is not used again. An empty type matches no row and ends in the fallback.
    for (const auto& known : ElementTypes)
        if (known.type == type) return known.read(json, std::move(type));
    return std::make_shared<FallbackElementLayout>(std::move(type));
}

} // namespace SolVendar::LiveOpsSdk
