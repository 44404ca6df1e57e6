/*
 * Converts creatives to and from JSON and derives the store product ids of their offers. Reading
 * goes field by field, then through the layout, and ends with CollectStoreProductIds, which works
 * from the finished Layout; code that changes Layout afterwards has to call it again to keep the
 * ids in step. An unknown type is tolerated, while a layout that is neither null nor an array
 * fails the read.
 */
#include "packages/liveops/Network/Data/CreativeModel.h"

#include <array>
#include <unordered_set>

#include "engine/Core/Log.h"
#include "packages/liveops/Json/StrictEnum.h"
#include "packages/liveops/Network/Data/DataFields.h"

namespace SolVendar::LiveOpsSdk {
namespace {

using DataFields::Field;

// None has no entry, which is why to_json finds nothing for it and writes null.
constexpr std::array<Engine::JsonEnumEntry<ManifestCreativeType>, 8> CreativeTypes{{
    {ManifestCreativeType::Offer, "offer", "Offer"},
    {ManifestCreativeType::Piggy, "piggy", "Piggy"},
    {ManifestCreativeType::PiggyIcon, "piggy_icon", "PiggyIcon"},
    {ManifestCreativeType::Generic, "generic", "Generic"},
    {ManifestCreativeType::CreativeIcon, "creative_icon", "CreativeIcon"},
    {ManifestCreativeType::ShopCreative, "shop_creative", "ShopCreative"},
    {ManifestCreativeType::QuitOffer, "quit_offer", "QuitOffer"},
    {ManifestCreativeType::SequentialOffer, "sequential_offer", "SequentialOffer"},
}};

} // namespace

void to_json(Engine::Json& json, ManifestCreativeType type) {
    const auto* entry = FindStrictEnum<ManifestCreativeType>(type, CreativeTypes);
    json = entry ? Engine::Json(entry->wire) : Engine::Json(nullptr);
}

void from_json(const Engine::Json& json, ManifestCreativeType& type) {
    type = ReadStrictEnum<ManifestCreativeType>(json, CreativeTypes, "creative type");
}

void to_json(Engine::Json& json, const CreativeModel& value) {
    json = Engine::Json::object();
    json["id"] = value.Id;
    json["variant_id"] = value.VariantId;
    json["config_ref"] = value.ConfigRef;
    json["internal_name"] = value.InternalName;
    json["type"] = value.CreativeType;
    json["file"] = value.DownloadFileModel;
    // An absent layout is written as null and an empty one as []; reading keeps the two apart as
    // well.
    if (!value.Layout) {
        json["layout"] = nullptr;
        return;
    }
    json["layout"] = Engine::Json::array();
    for (const auto& element : *value.Layout) json["layout"].push_back(element ? element->ToJson() : Engine::Json(nullptr));
}

void from_json(const Engine::Json& json, CreativeModel& value) {
    if (!Engine::JsonFields::IsRecord(json, "CreativeModel")) return;
    Field(json, "id", value.Id, "CreativeModel");
    Field(json, "variant_id", value.VariantId, "CreativeModel");
    Field(json, "config_ref", value.ConfigRef, "CreativeModel");
    Field(json, "internal_name", value.InternalName, "CreativeModel");
    // InternalName is read before the type so that the warning can name the creative. A missing or
    // null type leaves the member as it was.
    const auto type = json.find("type");
    if (type != json.end() && !type->is_null()) {
        try {
            value.CreativeType = type->get<ManifestCreativeType>();
        } catch (const std::exception&) {
            Engine::Log::Warning("[SVDLiveOps] The creative \"{}\" has the unknown type {}; read as none", value.InternalName, type->dump());
            value.CreativeType = ManifestCreativeType::None;
        }
    }
    Field(json, "file", value.DownloadFileModel, "CreativeModel");
    const auto layout = json.find("layout");
    if (layout != json.end() && !layout->is_null()) {
        if (!layout->is_array()) throw Engine::FormatError(std::string("Json: CreativeModel.layout: expected an array, found ") + layout->type_name());
        // Filled aside, so an element that fails to read leaves the old Layout in place.
        std::vector<ElementLayoutPtr> elements;
        elements.reserve(layout->size());
        for (const auto& element : *layout) elements.push_back(ReadElementLayout(element));
        value.Layout = std::move(elements);
    }
    value.CollectStoreProductIds();
}

// A layout without a matching offer gives an empty list, not none. For example, a real-price offer
// with price id "a" and sale id "b", followed by one with "b" and "c", yields a, b, c: the second
// "b" is already in the set.
void CreativeModel::CollectStoreProductIds() {
    if (!Layout) {
        StoreProductIds.reset();
        return;
    }
    std::vector<std::string> ids;
    std::unordered_set<std::string> seen;
    // The set finds duplicates while the vector keeps the first-occurrence order.
    const auto add = [&](const std::string& id) {
        if (seen.insert(id).second) ids.push_back(id);
    };
    for (const auto& element : *Layout) {
        const auto* offer = element ? As<OfferContainerLayoutValue>(*element) : nullptr;
        if (!offer || offer->Value.PriceType != PriceType::PriceReal) continue;
        add(offer->Value.Price.StoreProductId);
        const auto& sale = offer->Value.Sale;
        if (sale && sale->Price && !sale->Price->StoreProductId.empty()) add(sale->Price->StoreProductId);
    }
    StoreProductIds = std::move(ids);
}

} // namespace SolVendar::LiveOpsSdk
