#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace SolVendar::AssetBundles::AssetBundleEvents {

// "Asset_Bundle_Load", argument "stage" = start | complete | fail; payload "asset_url",
// "cache_size" (bytes, 64-bit), "error" (null unless it failed), "time" (milliseconds as
// decimal text, empty for start).
void Load(std::string_view stage, std::string_view url, std::uint64_t cacheSize, std::optional<std::string_view> error,
          std::optional<std::int64_t> milliseconds);
// "Asset_Bundle_Delete", argument "stage" = complete | fail; payload "asset_url", "cache_size".
void Delete(std::string_view stage, std::string_view url, std::uint64_t cacheSize);
// "Asset_Bundle_Load_Cached_Failed": payload "path", "crc", "reason".
void LoadCachedFailed(std::string_view path, std::uint32_t crc, std::string_view reason);

} // namespace SolVendar::AssetBundles::AssetBundleEvents
