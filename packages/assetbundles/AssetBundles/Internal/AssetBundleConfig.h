#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Json/Json.h"
#include "engine/Json/JsonFields.h"

namespace SolVendar::AssetBundles::Internal {

struct AssetBundleConfigItem {
    std::string Url;
};
HEX_JSON_FIELDS(AssetBundleConfigItem, (Url, "url"));

// The known bundles: bundle id -> item, as the init call's "asset_bundle_config" section and
// the stored configuration hold them ({"<id>": {"url": "<url>"}}).
struct AssetBundleConfig {
    std::map<std::string, AssetBundleConfigItem> Items;

    const AssetBundleConfigItem* GetItem(std::string_view id) const;

    // The configuration a JSON value describes; none, with the reason in `error`, for anything
    // but an object whose values are objects with a text "url" (or none).
    static std::optional<AssetBundleConfig> FromJson(const Engine::Json& json, std::string* error = nullptr);
    Engine::Json ToJson() const;
};

} // namespace SolVendar::AssetBundles::Internal
