/*
 * Converts the bundle configuration between JSON and a map by id. Reading is all or nothing: the
 * first bad entry ends it with no configuration, so a caller never gets a partly filled one.
 */
#include "packages/assetbundles/AssetBundles/Internal/AssetBundleConfig.h"

#include <exception>

#include "engine/Json/StrictJsonReading.h"

namespace SolVendar::AssetBundles::Internal {

// The pointer leads into Items and is valid only while that entry exists; an unknown id gives
// null.
const AssetBundleConfigItem* AssetBundleConfig::GetItem(std::string_view id) const {
    const auto it = Items.find(std::string(id));
    return it == Items.end() ? nullptr : &it->second;
}

std::optional<AssetBundleConfig> AssetBundleConfig::FromJson(const Engine::Json& json, std::string* error) {
    const auto fail = [error](std::string why) -> std::optional<AssetBundleConfig> {
        // The error text is written only on failure, so success shows in the returned optional,
        // not in an empty text.
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (!json.is_object()) return fail(std::string("expected an object, found ") + json.type_name());
    AssetBundleConfig config;
    Engine::StrictJsonReading strict;
    for (const auto& [id, value] : json.items()) {
        if (!value.is_object()) return fail("the entry \"" + id + "\" is not an object");
        try {
            config.Items[id] = value.get<AssetBundleConfigItem>();
        } catch (const std::exception& failure) {
            return fail("the entry \"" + id + "\": " + failure.what());
        }
    }
    return config;
}

Engine::Json AssetBundleConfig::ToJson() const {
    // Starting from an object makes an empty configuration {} rather than null, which FromJson
    // would refuse.
    Engine::Json json = Engine::Json::object();
    for (const auto& [id, item] : Items) json[id] = item;
    return json;
}

} // namespace SolVendar::AssetBundles::Internal
