#pragma once

#include <map>
#include <string>

#include "engine/Json/JsonFields.h"

namespace SolVendar::LiveOpsSdk {

// A manifest address's first bundle name and that bundle's hash (32 hexadecimal digits).
struct ManifestCache {
    std::string AssetBundleName;
    std::string AssetBundleHash;
};
HEX_JSON_FIELDS(ManifestCache, (AssetBundleName, "asset_bundle_name"), (AssetBundleHash, "asset_bundle_hash"));

// Every manifest address ever read, kept in "/LiveOps/CachedAssetBundleManifests.json".
struct CachedManifests {
    std::map<std::string, ManifestCache> CachedManifestsDictionary;
};
HEX_JSON_FIELDS(CachedManifests, (CachedManifestsDictionary, "cached_manifests"));

} // namespace SolVendar::LiveOpsSdk
