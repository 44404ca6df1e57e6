#pragma once

#include <filesystem>


namespace SolVendar::AssetBundles {
class AssetBundleManager;
} // namespace SolVendar::AssetBundles

namespace Client::Runtime {

// The chapter bundles shipped in the resources folder: the assets shared by all chapters and
// the built-in chapters' themes.
namespace ShippedChapterBundles {
inline constexpr const char* SharedChapterAssetsName = "AssetBundles/Android/chapters_shared";
inline constexpr const char* SharedChapterAssetsBundle = "chapters_shared";
inline constexpr const char* LocalChapterAssetName = "AssetBundles/Android/forest_island_30";
inline constexpr const char* FirstChapterAssetName = "forest_island_30";

// The later built-in chapters' themes, shipped beside the first one.
inline constexpr const char* LaterChapterIds[] = {"chapter_farmyard", "chapter_orchard"};

// Adds each later chapter's shipped bundle ("resources://AssetBundles/Android/<id>") to the bundle
// manager: configured where the configuration has no address for it (a server's stays).
void AddLaterChapters(SolVendar::AssetBundles::AssetBundleManager& manager);

// `resources` empty: the current runtime's resources folder.
std::filesystem::path SharedChapterAssetsPath(const std::filesystem::path& resources = {});
std::filesystem::path LocalChapterAssetPath(const std::filesystem::path& resources = {});
} // namespace ShippedChapterBundles

} // namespace Client::Runtime
