#pragma once

#include <string>
#include <vector>

#include "engine/Json/Json.h"
#include "packages/liveops/Network/Data/CreativeModel.h"
#include "packages/liveops/Popup/Manifests/ElementManifests.h"

namespace SolVendar::LiveOpsSdk {

// How a popup's files are delivered; strict on the wire.
enum class BundleType { AssetBundle = 0, Addressable = 1 };
void to_json(Engine::Json& json, BundleType type);
void from_json(const Engine::Json& json, BundleType& type);

// The platform a file is built for; strict on the wire.
enum class FilePlatformType { IOS = 9, Android = 13 };
void to_json(Engine::Json& json, FilePlatformType type);
void from_json(const Engine::Json& json, FilePlatformType& type);

// {"platform", "file_name", "manifest_file_name"}.
struct FileModel {
    LiveOpsSdk::FilePlatformType FilePlatformType = LiveOpsSdk::FilePlatformType::Android;
    std::string FileName;
    std::string ManifestFileName;
};
void to_json(Engine::Json& json, const FileModel& value);

// {"type", "files"}.
struct BundlesModel {
    LiveOpsSdk::BundleType BundleType = LiveOpsSdk::BundleType::AssetBundle;
    std::vector<FileModel> FileModels;
};
void to_json(Engine::Json& json, const BundlesModel& value);

// The description of one popup for the authoring tools: {"internal_name", "type",
// "preview_image", "layout", "bundles", "min_supported_version"}. Nothing in the
// application reads it.
struct PopupManifest {
    std::string Name;
    ManifestCreativeType Type = ManifestCreativeType::None;
    std::string PreviewFileName;
    std::vector<ElementManifestPtr> Layout;
    LiveOpsSdk::BundlesModel BundlesModel;
    std::string MinSupportedVersion;
};
void to_json(Engine::Json& json, const PopupManifest& value);

} // namespace SolVendar::LiveOpsSdk
