/*
 * Converts a popup manifest and its nested bundle and file models to JSON through to_json
 * overloads that the JSON library finds by argument type. The two enums convert both ways, using
 * one table each for writing and reading; the structs are only written here.
 */
#include "packages/liveops/Popup/Manifests/PopupManifest.h"

#include <array>

#include "packages/liveops/Json/StrictEnum.h"

namespace SolVendar::LiveOpsSdk {

namespace {

// The second column is the text written to JSON. A new enum value needs a row here, or Wire writes
// null for it.
constexpr std::array<Engine::JsonEnumEntry<BundleType>, 2> BundleTypes{{
    {BundleType::AssetBundle, "asset_bundle", "AssetBundle"},
    {BundleType::Addressable, "addressable", "Addressable"},
}};

constexpr std::array<Engine::JsonEnumEntry<FilePlatformType>, 2> FilePlatforms{{
    {FilePlatformType::Android, "android", "Android"},
    {FilePlatformType::IOS, "ios", "IOS"},
}};

template <typename E, std::size_t N>
Engine::Json Wire(E value, const std::array<Engine::JsonEnumEntry<E>, N>& entries) {
    // A value without a row gives a null entry, written as JSON null instead of an error.
    const auto* entry = FindStrictEnum<E>(value, entries);
    return entry ? Engine::Json(entry->wire) : Engine::Json(nullptr);
}

} // namespace

void to_json(Engine::Json& json, BundleType type) { json = Wire(type, BundleTypes); }
// Reads with the table used for writing, so the two directions can't drift apart.
void from_json(const Engine::Json& json, BundleType& type) { type = ReadStrictEnum<BundleType>(json, BundleTypes, "bundle type"); }

void to_json(Engine::Json& json, FilePlatformType type) { json = Wire(type, FilePlatforms); }
void from_json(const Engine::Json& json, FilePlatformType& type) {
    type = ReadStrictEnum<FilePlatformType>(json, FilePlatforms, "file platform");
}

void to_json(Engine::Json& json, const FileModel& value) {
    json = Engine::Json::object();
    // Assigning the enum goes through its to_json above, so its wire text is stored, not a number.
    json["platform"] = value.FilePlatformType;
    json["file_name"] = value.FileName;
    json["manifest_file_name"] = value.ManifestFileName;
}

void to_json(Engine::Json& json, const BundlesModel& value) {
    json = Engine::Json::object();
    json["type"] = value.BundleType;
    // Each file is written by the FileModel overload above.
    json["files"] = value.FileModels;
}

void to_json(Engine::Json& json, const PopupManifest& value) {
    json = Engine::Json::object();
    json["internal_name"] = value.Name;
    json["type"] = value.Type;
    json["preview_image"] = value.PreviewFileName;
    // Calls ToJson by name because the elements are shared pointers to a polymorphic type; the
    // virtual call lets containers add their components.
    json["layout"] = ToJson(value.Layout);
    json["bundles"] = value.BundlesModel;
    json["min_supported_version"] = value.MinSupportedVersion;
}

} // namespace SolVendar::LiveOpsSdk
