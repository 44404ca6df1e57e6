#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/ordered_map.hpp>

#include "engine/Json/Json.h"
#include "engine/Json/JsonEnum.h"
#include "engine/Json/JsonFields.h"
#include "engine/Time/DateTime.h"
#include "packages/liveops/LiveOps/ItemContent.h"

// The shop catalogue as the service sends it (init answer and "/api/v1/catalog"). Records read
// by the live-ops JSON layer: under its strict reading a member of the wrong type fails the
// catalogue. The enums with a none value read an unknown string as None.
namespace SolVendar::LiveOpsSdk {

enum class PresetKey { None = 0, MoreValue = 1, Discounted = 2 };
HEX_JSON_ENUM(PresetKey, (None, "none"), (MoreValue, "more_value"), (Discounted, "discounted"));

enum class ProductType { None = 0, CashProduct = 1, GameProduct = 2 };
HEX_JSON_ENUM(ProductType, (None, "none"), (CashProduct, "cash_product"), (GameProduct, "game_product"));

enum class PriceType { None = 0, PriceReal = 1, PriceInGame = 2, Ads = 3, Cash = 4, Free = 5 };
HEX_JSON_ENUM(PriceType, (None, "none"), (PriceReal, "store_product"), (PriceInGame, "in_game_currency"), (Ads, "ads"),
              (Cash, "cash"), (Free, "free"));

enum class SaleType { None = 0, PriceCut = 1, MoreValue = 2, ExtraAmount = 3 };
HEX_JSON_ENUM(SaleType, (None, "none"), (PriceCut, "price_cut"), (MoreValue, "more_value"), (ExtraAmount, "extra_amount"));

// An unknown "items_rounding_type" reads as None without failing the catalogue.
enum class RoundingType { None = 0, RoundUp = 1, MathRound = 2, RoundDown = 3 };
HEX_JSON_ENUM(RoundingType, (None, "none"), (RoundUp, "round_up"), (MathRound, "math_round"), (RoundDown, "round_down"));

struct CatalogPresetLocalisation {
    std::string DisclaimerText;
};
HEX_JSON_FIELDS(CatalogPresetLocalisation, (DisclaimerText, "disclaimer_text"));

struct CatalogPreset {
    std::optional<PresetKey> Key;
    std::int32_t ValidToSeconds = 0; // "valid_to", Unix seconds; beyond 32 bits fails the record
    std::vector<CatalogPresetLocalisation> Localisations;

    Engine::DateTime ValidTo() const; // UTC
};

struct ShopItemPosition {
    std::int32_t Row = 0;
    std::int32_t Column = 0;
};
HEX_JSON_FIELDS(ShopItemPosition, (Row, "row"), (Column, "column"));

struct ShopItemPrice {
    std::string StoreProductId; // the app store's product id
    float Currency = 0.0f;      // "value"

    float UsdCurrency() const noexcept { return Currency; }
    std::int32_t GameCurrency() const noexcept; // the fraction dropped
};
HEX_JSON_FIELDS(ShopItemPrice, (StoreProductId, "store_product_id"), (Currency, "value"));

struct ShopItemSaleData {
    std::optional<ShopItemPrice> Price;
    std::int32_t Percents = 0; // 150: 150 % of the regular amount
    float ExtraAmount = 0.0f;
    LiveOpsSdk::RoundingType RoundingType = LiveOpsSdk::RoundingType::None;
};
HEX_JSON_FIELDS(ShopItemSaleData, (Price, "price"), (Percents, "percents"), (ExtraAmount, "extra_amount"),
                (RoundingType, "items_rounding_type"));

struct CachedItemContent : ItemContent {
    std::vector<ItemContent> Backup;
};

struct ItemProduct {
    std::string ImageUrl;
    std::string DisplayNameKey;
    std::vector<CachedItemContent> ItemContent;
};

struct ShopItem {
    std::string CatalogProductId;
    LiveOpsSdk::ProductType ProductType = LiveOpsSdk::ProductType::None;
    std::string ProductId;
    std::string Label;
    std::string LabelKey;
    ShopItemPosition Position;
    LiveOpsSdk::PriceType PriceType = LiveOpsSdk::PriceType::None;
    ShopItemPrice Price;
    std::string IntentJWT; // passed on unread
    LiveOpsSdk::SaleType SaleType = LiveOpsSdk::SaleType::None;
    std::optional<ShopItemSaleData> Sale;
    LiveOpsSdk::ItemProduct ItemProduct;
    std::uint32_t RemainingPurchases = 0;

    // The sale's price when the sale has one, else the item's.
    const ShopItemPrice& CurrentPrice() const noexcept { return Sale && Sale->Price ? *Sale->Price : Price; }
};

struct ShopSection {
    std::vector<ShopItem> Items;
};
HEX_JSON_FIELDS(ShopSection, (Items, "items"));

// Sections in the answer's order.
using ShopSections = nlohmann::ordered_map<std::string, ShopSection>;

struct Shop {
    std::int32_t Id = 0;
    std::string ConfigRef;
    CatalogPreset Preset;
    ShopSections Sections;
    // Not written: gathered after reading (sections, then items, in order; "store_product"
    // items only, their price's id and their sale price's; each id once).
    std::vector<std::string> StoreProductIds;

    void CollectStoreProductIds();
};

void to_json(Engine::Json& json, const CatalogPreset& value);
void from_json(const Engine::Json& json, CatalogPreset& value);
void to_json(Engine::Json& json, const CachedItemContent& value);
void to_json(Engine::JsonTextWriter& json, const CachedItemContent& value);
void from_json(const Engine::Json& json, CachedItemContent& value);
void to_json(Engine::Json& json, const ItemProduct& value);
void from_json(const Engine::Json& json, ItemProduct& value);
void to_json(Engine::Json& json, const ShopItem& value);
void from_json(const Engine::Json& json, ShopItem& value);
void to_json(Engine::Json& json, const Shop& value);
void from_json(const Engine::Json& json, Shop& value);

} // namespace SolVendar::LiveOpsSdk
