#pragma once

#include <filesystem>

namespace Client::Runtime {

// The chapter bundles shipped in the resources folder: the assets shared by all chapters and
// the first chapter's theme.
namespace ShippedChapterBundles {
inline constexpr const char* SharedChapterAssetsName = "AssetBundles/Android/chapters_shared";
inline constexpr const char* LocalChapterAssetName = "AssetBundles/Android/forest_island_30";
inline constexpr const char* FirstChapterAssetName = "forest_island_30";

// `resources` empty: the current runtime's resources folder.
std::filesystem::path SharedChapterAssetsPath(const std::filesystem::path& resources = {});
std::filesystem::path LocalChapterAssetPath(const std::filesystem::path& resources = {});
} // namespace ShippedChapterBundles

} // namespace Client::Runtime
