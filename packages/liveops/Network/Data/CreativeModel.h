#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Json.h"
#include "packages/liveops/Network/Data/DataFields.h"
#include "packages/liveops/Network/Data/ElementLayout.h"

namespace SolVendar::LiveOpsSdk {

// A creative's kind. Strict on the wire, but a creative whose "type" names no member (or is
// unreadable) is kept with None.
enum class ManifestCreativeType {
    None = 0,
    Offer = 1,
    Piggy = 2,
    PiggyIcon = 3,
    Generic = 4,
    CreativeIcon = 5,
    ShopCreative = 6,
    QuitOffer = 7,
    SequentialOffer = 8,
};

void to_json(Engine::Json& json, ManifestCreativeType type); // None as null
void from_json(const Engine::Json& json, ManifestCreativeType& type); // FormatError for no member

struct DownloadAssetBundleModel {
    std::string AssetBundleManifestUrl;
    std::string AssetBundleUrl;
};
LIVEOPS_DATA_FIELDS(DownloadAssetBundleModel, (AssetBundleManifestUrl, "manifest_url"), (AssetBundleUrl, "url"));

struct DownloadFileModel {
    DownloadAssetBundleModel AssetBundle;
};
LIVEOPS_DATA_FIELDS(DownloadFileModel, (AssetBundle, "asset_bundle"));

// A popup described by its asset bundle and the values of its elements.
struct CreativeModel {
    std::int64_t Id = 0; // replaced by the owner's id for lasting and piggy-bank creatives
    std::uint32_t VariantId = 0;
    std::string ConfigRef;
    std::string InternalName;
    ManifestCreativeType CreativeType = ManifestCreativeType::None;
    LiveOpsSdk::DownloadFileModel DownloadFileModel;
    std::optional<std::vector<ElementLayoutPtr>> Layout;
    // Not written: after reading, the store ids of the exact "offer_container" elements with a
    // store price (the price's, then the sale price's; each once, in first-occurrence order);
    // none without "layout".
    std::optional<std::vector<std::string>> StoreProductIds;

    void CollectStoreProductIds();
};

void to_json(Engine::Json& json, const CreativeModel& value);
void from_json(const Engine::Json& json, CreativeModel& value);

} // namespace SolVendar::LiveOpsSdk
