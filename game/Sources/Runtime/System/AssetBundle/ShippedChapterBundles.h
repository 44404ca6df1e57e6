#pragma once

#include <filesystem>

#include "engine/Json/Json.h"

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

// Adds each later chapter's shipped bundle ("resources://AssetBundles/Android/<id>") to a bundle
// manager's config that has no address for it (a config from the server keeps its own).
void AddLaterChapters(Engine::Json& config);

// `resources` empty: the current runtime's resources folder.
std::filesystem::path SharedChapterAssetsPath(const std::filesystem::path& resources = {});
std::filesystem::path LocalChapterAssetPath(const std::filesystem::path& resources = {});
} // namespace ShippedChapterBundles

} // namespace Client::Runtime
