/*
 * Turns the shop catalogue's records into JSON and back, and works out the values that are derived
 * from them. Reading a Shop goes down through its sections, items, products and contents by way of
 * their own from_json functions, and then gathers the store product ids from the result. A reader
 * that is not given a record returns early and leaves its value as it was. Item contents are
 * written through one shared template, so the JSON tree and the direct text writer get the same
 * members.
 */
#include "packages/liveops/LiveOps/LiveOpsShop.h"

#include <unordered_set>
#include <cmath>
#include <limits>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Json/StrictJsonReading.h"
#include "packages/liveops/Json/ToStringConverter.h"

namespace SolVendar::LiveOpsSdk {
namespace {

using Engine::JsonFields::Read;

// When this is false the calling reader returns before it touches a field, so defaults or earlier
// values stay.
bool Record(const Engine::Json& json, std::string_view name) { return Engine::JsonFields::IsRecord(json, name); }

// An item content's writing once, to an Engine::Json or straight to text.
template <typename J>
void Write(J& json, const ItemContent& value) {
    // Starts a fresh object, so it must come before the members: on a JSON tree it discards
    // whatever was there.
    json = J::object();
    json["uuid"] = value.Uuid;
    json["item_type"] = value.ItemType;
    json["quantity"] = value.Quantity;
    ToStringConverter::WriteMember(json, "payload", value.Payload);
}

template <typename J>
void Write(J& json, const CachedItemContent& value) {
    // The cast picks the ItemContent overload; without it this function would call itself without
    // end. The base part must also go first, because it resets the object and would wipe a
    // "backup" written earlier.
    Write(json, static_cast<const ItemContent&>(value));
    json["backup"] = value.Backup;
}

} // namespace

Engine::DateTime CatalogPreset::ValidTo() const {
    constexpr std::int64_t TicksPerSecond = 10'000'000;
    return Engine::DateTime(Engine::DateTime::UnixEpochTicks + static_cast<std::int64_t>(ValidToSeconds) * TicksPerSecond,
                            Engine::DateTimeKind::Utc);
}

// Truncates towards zero, so 4.99 gives 4 and -4.99 gives -4, and clamps what does not fit. The
// tests are negated so that NaN, which fails every comparison, leaves at the first one with the
// minimum. The upper test must stay a strict "less than": as a float the 32-bit maximum rounds up
// to 2147483648, and casting that value would be undefined.
std::int32_t ShopItemPrice::GameCurrency() const noexcept {
    const float whole = std::trunc(Currency);
    if (!(whole >= static_cast<float>(std::numeric_limits<std::int32_t>::min()))) return std::numeric_limits<std::int32_t>::min();
    if (!(whole < static_cast<float>(std::numeric_limits<std::int32_t>::max()))) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(whole);
}

void to_json(Engine::Json& json, const CatalogPreset& value) {
    json = Engine::Json::object();
    // A missing key is written as null, which keeps it distinct from a key that is present and
    // None.
    json["key"] = value.Key ? Engine::Json(*value.Key) : Engine::Json(nullptr);
    json["valid_to"] = value.ValidToSeconds;
    json["localisations"] = value.Localisations;
}

void from_json(const Engine::Json& json, CatalogPreset& value) {
    if (!Record(json, "CatalogPreset")) return;
    Read(json, "key", value.Key, "CatalogPreset");
    // A time beyond 32 bits has no date here: it fails the record rather than wrap.
    const auto validTo = json.find("valid_to");
    // A missing or null member skips the check and leaves ValidToSeconds unchanged, 0 in a new
    // preset.
    if (validTo != json.end() && !validTo->is_null()) {
        // Unsigned numbers are compared as 64-bit unsigned, since a huge one read as signed could
        // wrap into the allowed range. 2147483647 passes; 2147483648, 1.5 and "12" throw. This
        // happens whether or not strict reading is active.
        if (!validTo->is_number_integer() ||
            (validTo->is_number_unsigned() && validTo->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) ||
            (!validTo->is_number_unsigned() && (validTo->get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
                                                validTo->get<std::int64_t>() > std::numeric_limits<std::int32_t>::max())))
            throw Engine::FormatError("[SVDLiveOps] The catalogue preset's valid_to " + validTo->dump() + " is no 32-bit Unix time.");
        value.ValidToSeconds = validTo->get<std::int32_t>();
    }
    Read(json, "localisations", value.Localisations, "CatalogPreset");
}

void to_json(Engine::Json& json, const ItemContent& value) { Write(json, value); }
void to_json(Engine::JsonTextWriter& json, const ItemContent& value) { Write(json, value); }

void from_json(const Engine::Json& json, ItemContent& value) {
    if (!Record(json, "ItemContent")) return;
    Read(json, "uuid", value.Uuid, "ItemContent");
    Read(json, "item_type", value.ItemType, "ItemContent");
    Read(json, "quantity", value.Quantity, "ItemContent");
    ToStringConverter::ReadMember(json, "payload", value.Payload);
}

void to_json(Engine::Json& json, const CachedItemContent& value) { Write(json, value); }
void to_json(Engine::JsonTextWriter& json, const CachedItemContent& value) { Write(json, value); }

void from_json(const Engine::Json& json, CachedItemContent& value) {
    // The base reader returns without a result when the JSON is no record, so the next line has to
    // test for an object again before it reads "backup".
    from_json(json, static_cast<ItemContent&>(value));
    if (json.is_object()) Read(json, "backup", value.Backup, "CachedItemContent");
}

void to_json(Engine::Json& json, const ItemProduct& value) {
    json = Engine::Json::object();
    json["image_url"] = value.ImageUrl;
    json["display_name_key"] = value.DisplayNameKey;
    json["content"] = value.ItemContent;
}

void from_json(const Engine::Json& json, ItemProduct& value) {
    if (!Record(json, "ItemProduct")) return;
    Read(json, "image_url", value.ImageUrl, "ItemProduct");
    Read(json, "display_name_key", value.DisplayNameKey, "ItemProduct");
    Read(json, "content", value.ItemContent, "ItemProduct");
}

void to_json(Engine::Json& json, const ShopItem& value) {
    json = Engine::Json::object();
    json["catalog_product_id"] = value.CatalogProductId;
    json["product_type"] = value.ProductType;
    json["product_id"] = value.ProductId;
    json["label"] = value.Label;
    json["label_key"] = value.LabelKey;
    json["position"] = value.Position;
    json["price_type"] = value.PriceType;
    json["price"] = value.Price;
    json["intent_jwt"] = value.IntentJWT;
    json["sale_type"] = value.SaleType;
    json["sale"] = value.Sale ? Engine::Json(*value.Sale) : Engine::Json(nullptr);
    json["product"] = value.ItemProduct;
    json["remaining_purchases"] = value.RemainingPurchases;
}

void from_json(const Engine::Json& json, ShopItem& value) {
    if (!Record(json, "ShopItem")) return;
    Read(json, "catalog_product_id", value.CatalogProductId, "ShopItem");
    Read(json, "product_type", value.ProductType, "ShopItem");
    Read(json, "product_id", value.ProductId, "ShopItem");
    Read(json, "label", value.Label, "ShopItem");
    Read(json, "label_key", value.LabelKey, "ShopItem");
    Read(json, "position", value.Position, "ShopItem");
    Read(json, "price_type", value.PriceType, "ShopItem");
    Read(json, "price", value.Price, "ShopItem");
    Read(json, "intent_jwt", value.IntentJWT, "ShopItem");
    Read(json, "sale_type", value.SaleType, "ShopItem");
    Read(json, "sale", value.Sale, "ShopItem");
    Read(json, "product", value.ItemProduct, "ShopItem");
    Read(json, "remaining_purchases", value.RemainingPurchases, "ShopItem");
}

void to_json(Engine::Json& json, const Shop& value) {
    json = Engine::Json::object();
    json["id"] = value.Id;
    json["config_ref"] = value.ConfigRef;
    json["preset"] = value.Preset;
    // Set before the loop so that a shop without sections still writes an empty object.
    json["sections"] = Engine::Json::object();
    for (const auto& [name, section] : value.Sections) json["sections"][name] = section;
}

void from_json(const Engine::Json& json, Shop& value) {
    if (!Record(json, "Shop")) return;
    Read(json, "id", value.Id, "Shop");
    Read(json, "config_ref", value.ConfigRef, "Shop");
    Read(json, "preset", value.Preset, "Shop");
    const auto sections = json.find("sections");
    if (sections != json.end() && !sections->is_null()) {
        // A wrong type throws under strict reading; otherwise it is logged and Sections stays as
        // it was.
        if (!sections->is_object()) {
            if (Engine::StrictJsonReading::Active())
                throw Engine::FormatError(std::string("Json: Shop.sections: expected an object, found ") + sections->type_name());
            Engine::Log::Warning("Json: Shop.sections: expected an object, found {}; the default is kept", sections->type_name());
        } else {
            // Cleared only once the new sections are known to be an object, so reading into a used
            // Shop replaces its sections rather than merging them.
            value.Sections.clear();
            for (const auto& [name, section] : sections->items()) value.Sections[name] = section.get<ShopSection>();
        }
    }
    // Runs even when "sections" was missing or refused, so the id list matches whatever Sections
    // now holds.
    value.CollectStoreProductIds();
}

// Rebuilds the list from nothing, so call it again after changing Sections by hand. The set only
// filters repeats while the vector keeps the order of first sight: an item with price id "a" and
// sale id "b", followed by another with "a", gives "a", "b".
void Shop::CollectStoreProductIds() {
    StoreProductIds.clear();
    std::unordered_set<std::string> seen;
    const auto add = [this, &seen](const std::string& id) {
        if (seen.insert(id).second) StoreProductIds.push_back(id);
    };
    for (const auto& [name, section] : Sections)
        for (const auto& item : section.Items) {
            if (item.PriceType != PriceType::PriceReal) continue;
            add(item.Price.StoreProductId);
            // A sale without a price of its own, or whose price names no store product, adds
            // nothing.
            if (item.Sale && item.Sale->Price && !item.Sale->Price->StoreProductId.empty()) add(item.Sale->Price->StoreProductId);
        }
}

} // namespace SolVendar::LiveOpsSdk
