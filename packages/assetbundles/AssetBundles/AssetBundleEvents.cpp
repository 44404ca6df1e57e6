/*
 * Turns the loader's load, delete and cached-open outcomes into analytics events, each sent at
 * once through the shared Analytics instance. The functions keep no state.
 */
#include "packages/assetbundles/AssetBundles/AssetBundleEvents.h"

#include <string>

#include "packages/platform/Analytics/Analytics.h"

namespace SolVendar::AssetBundles::AssetBundleEvents {

using Analytics::PayloadValue;

void Load(std::string_view stage, std::string_view url, std::uint64_t cacheSize, std::optional<std::string_view> error,
          std::optional<std::int64_t> milliseconds) {
    // A missing error is sent as JSON null, while a missing time is sent as empty text: 1500 gives
    // "1500", 0 gives "0" and no value gives "", so a start differs from an attempt that took no
    // time.
    auto payload = Analytics::MakePayload({{"asset_url", PayloadValue(url)},
                                           {"cache_size", PayloadValue(static_cast<std::int64_t>(cacheSize))},
                                           {"error", error ? PayloadValue(*error) : PayloadValue(Engine::Json())},
                                           {"time", PayloadValue(milliseconds ? std::to_string(*milliseconds) : std::string())}});
    Analytics::Analytics::Shared().LogEvent("Asset_Bundle_Load", std::string("stage"), std::string(stage), payload);
}

void Delete(std::string_view stage, std::string_view url, std::uint64_t cacheSize) {
    auto payload = Analytics::MakePayload(
        {{"asset_url", PayloadValue(url)}, {"cache_size", PayloadValue(static_cast<std::int64_t>(cacheSize))}});
    Analytics::Analytics::Shared().LogEvent("Asset_Bundle_Delete", std::string("stage"), std::string(stage), payload);
}

void LoadCachedFailed(std::string_view path, std::uint32_t crc, std::string_view reason) {
    auto payload =
        Analytics::MakePayload({{"path", PayloadValue(path)}, {"crc", PayloadValue(crc)}, {"reason", PayloadValue(reason)}});
    // This event has no stage, so argument name and value are both left out and the reason travels
    // in the payload alone.
    Analytics::Analytics::Shared().LogEvent("Asset_Bundle_Load_Cached_Failed", std::nullopt, std::nullopt, payload);
}

} // namespace SolVendar::AssetBundles::AssetBundleEvents
