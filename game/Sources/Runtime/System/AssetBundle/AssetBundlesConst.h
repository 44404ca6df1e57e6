#pragma once

#include <string>
#include <string_view>

namespace Client::Runtime {

// The stored marker of a downloaded chapter bundle: "bundle_<key>" = 1 once it was
// downloaded; a value below 1 (or none) is never.
namespace AssetBundlesConst {
inline constexpr std::string_view AssetBundlesVersionKey = "bundle_";
inline constexpr int AssetBundlesMinRequiredVersion = 1;

inline std::string MarkerKey(std::string_view bundleKey) {
    std::string key(AssetBundlesVersionKey);
    key.append(bundleKey);
    return key;
}
} // namespace AssetBundlesConst

// Bundle keys come from the remote chapter set and name a stored setting and a bundle: only
// [A-Za-z0-9_.-], 1 to 64 characters, without "..", are keys; any other text is no key.
namespace AssetBundleKeys {
inline constexpr std::size_t MaxLength = 64;
bool IsValid(std::string_view key) noexcept;
} // namespace AssetBundleKeys

} // namespace Client::Runtime
