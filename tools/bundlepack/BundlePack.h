#pragma once

#include <filesystem>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Assets/BundleFile.h"

namespace Tools::BundlePack {

// The bundle of a folder: its "bundle.json" {"name": bundle name, "assets": [{"name", "kind":
// "Template" | "Record" | "Clip" | "Image", "file": a file of the folder}]} in that order.
// Templates and records are JSON files (written compact), clips WAV files, images PNG or JPEG
// files. None, with the reason in `error`, when anything is missing or malformed, or when the
// packed bundle does not load.
std::optional<Engine::BundleFile> Pack(const std::filesystem::path& folder, std::string& error);

// The manifest bundle of a packed bundle file: named "<name>.manifest", one record
// "AssetBundleManifest" listing the bundle's name with the content hash of `bundleBytes`.
Engine::BundleFile ManifestFor(const Engine::BundleFile& bundle, const std::vector<std::uint8_t>& bundleBytes);

// The text manifest of a packed bundle file: line 1 "CRC: <CRC-32 in decimal>", line 5
// "Hash: <content hash>", the other lines descriptive.
std::string TextManifestFor(const Engine::BundleFile& bundle, const std::vector<std::uint8_t>& bundleBytes);

// The asset names of a bundle file in order; none (and the reason) when it does not load.
std::optional<std::vector<std::string>> List(const std::filesystem::path& file, std::string& error);

} // namespace Tools::BundlePack
