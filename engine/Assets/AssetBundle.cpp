/*
 * Turns a bundle file into named, ready-made objects and keeps a process-wide table of the loaded
 * bundles. Loading from a file checks size and optional checksum, then joins the path for bytes in
 * memory: parse, refuse a name already loaded, build every asset, register. A failure at one of
 * these checks is logged and returns null, with nothing registered. Assets are built in passes, so
 * that later kinds can refer to earlier ones by name. Unloading takes the bundle out of the table
 * and either destroys its assets or merely lets go of them.
 */
#include "engine/Assets/AssetBundle.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <system_error>

#include "engine/Assets/AssetComponentRegistry.h"
#include "engine/Assets/AssetRecordRegistry.h"
#include "engine/Assets/ObjectTemplate.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Crypto/Crypto.h"
#include "engine/Render/Texture.h"

namespace Engine {
namespace {

// The table shares ownership, so a bundle stays loaded after its caller drops the pointer, until
// Unload removes it.
std::vector<std::shared_ptr<AssetBundle>>& Loaded() {
    static std::vector<std::shared_ptr<AssetBundle>> loaded;
    return loaded;
}

// The assets made so far, by name, for the ones made after them.
class MadeSoFar final : public AssetResolver {
public:
    std::map<std::string, std::shared_ptr<ObjectTemplate>, std::less<>> templates;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> images;

    std::shared_ptr<ObjectTemplate> Template(std::string_view name) const override { return Find(templates, name); }
    std::shared_ptr<AudioClip> Clip(std::string_view name) const override { return Find(clips, name); }
    std::shared_ptr<Texture2D> Image(std::string_view name) const override { return Find(images, name); }

private:
    // An unknown name gives null. The maps use std::less<>, so a string_view is looked up without
    // building a string.
    template <typename M>
    static typename M::mapped_type Find(const M& map, std::string_view name) {
        const auto it = map.find(name);
        return it == map.end() ? nullptr : it->second;
    }
};

Json ParseJson(const std::vector<std::uint8_t>& payload) {
    try {
        return Json::parse(payload.begin(), payload.end());
    } catch (const std::exception& error) {
        // Rethrown as FormatError so that MakeAssets can put the asset's name in front: asset "x":
        // not JSON: ...
        throw FormatError(std::string("not JSON: ") + error.what());
    }
}

// Builds all entries or throws on the first that fails. Each pass walks the whole file but handles
// only its own kinds, storing results by entry index, so the returned assets keep the file's order
// whatever order they were built in.
std::vector<AssetBundle::Asset> MakeAssets(const BundleFile& file, const AssetBundle::Options& options) {
    const AssetComponentRegistry& components = options.components ? *options.components : AssetComponentRegistry::Default();
    const AssetRecordRegistry& records = options.records ? *options.records : AssetRecordRegistry::Default();
    std::vector<std::shared_ptr<Object>> values(file.entries.size());
    MadeSoFar made;
    const auto pass = [&](auto&& makeOne, std::initializer_list<BundleAssetKind> kinds) {
        for (std::size_t i = 0; i < file.entries.size(); ++i) {
            const BundleFile::Entry& entry = file.entries[i];
            if (std::find(kinds.begin(), kinds.end(), entry.kind) == kinds.end()) continue;
            try {
                values[i] = makeOne(entry);
            } catch (const std::exception& error) {
                throw FormatError("asset \"" + entry.name + "\": " + error.what());
            }
        }
    };
    // Clips and images come first because they are built from their payload alone, without the
    // resolver.
    pass(
        [&](const BundleFile::Entry& entry) -> std::shared_ptr<Object> {
            std::string error;
            if (entry.kind == BundleAssetKind::Clip) {
                auto clip = BundleFile::DecodeClip(entry.name, entry.payload, error);
                if (!clip) throw FormatError(error);
                made.clips.emplace(entry.name, clip);
                return clip;
            }
            auto image = std::make_shared<Texture2D>(2, 2, entry.name);
            if (entry.payload.empty() || !image->LoadImage(entry.payload)) throw FormatError("not a PNG or JPEG image");
            made.images.emplace(entry.name, image);
            return image;
        },
        {BundleAssetKind::Clip, BundleAssetKind::Image});
    pass(
        [&](const BundleFile::Entry& entry) -> std::shared_ptr<Object> {
            // The template joins the map only after it is read, so it can find clips, images and
            // templates listed earlier in the file. Looking up itself or a later template gives
            // null.
            auto made_ = ObjectTemplate::Read(entry.name, ParseJson(entry.payload), made, components);
            made.templates.emplace(entry.name, made_);
            return made_;
        },
        {BundleAssetKind::Template});
    // Records come last, when every template, clip and image can be found. They are not added to
    // the resolver, so one record cannot look up another.
    pass(
        [&](const BundleFile::Entry& entry) -> std::shared_ptr<Object> {
            std::shared_ptr<Object> record = records.Read(ParseJson(entry.payload), made);
            record->SetName(entry.name);
            return record;
        },
        {BundleAssetKind::Record});
    std::vector<AssetBundle::Asset> assets;
    assets.reserve(file.entries.size());
    for (std::size_t i = 0; i < file.entries.size(); ++i)
        assets.push_back({file.entries[i].name, file.entries[i].kind, std::move(values[i])});
    return assets;
}

} // namespace

AssetBundle::AssetBundle(std::string name, std::vector<Asset> assets) : Object(std::move(name)), m_assets(std::move(assets)) {}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path, Options options) {
    return LoadFromFile(path, 0, options);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path, std::uint32_t crc, Options options) {
    std::error_code code;
    // The error_code form reports a missing file without throwing. A directory is refused by the
    // regular-file test and logs the same message.
    const std::uintmax_t size = std::filesystem::file_size(path, code);
    if (code || !std::filesystem::is_regular_file(path, code)) {
        Log::Error("Asset bundle '{}': no such file", path.string());
        return nullptr;
    }
    // Tested before the buffer is allocated, so an oversized file costs no memory.
    if (size > MaxFileBytes) {
        Log::Error("Asset bundle '{}': larger than {} bytes", path.string(), MaxFileBytes);
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // A file that yields fewer bytes than its measured size fails here. An empty file passes, and
    // the parser decides on it.
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        Log::Error("Asset bundle '{}': the file cannot be read", path.string());
        return nullptr;
    }
    // A crc of 0 means no check, which is what the overload without a crc passes.
    if (crc != 0 && Crypto::Crc32(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())) != crc) {
        Log::Error("Asset bundle '{}': the file does not match its CRC {}", path.string(), crc);
        return nullptr;
    }
    return LoadFromMemory(bytes, path.string(), options);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::span<const std::uint8_t> bytes, std::string_view origin,
                                                         Options options) {
    BundleFile file;
    std::string error;
    if (!BundleFile::Parse(bytes, file, error)) {
        Log::Error("Asset bundle '{}': {}", origin, error);
        return nullptr;
    }
    // Names must be unique among loaded bundles. Testing before MakeAssets saves building assets
    // that would be thrown away.
    if (FindLoaded(file.name)) {
        Log::Error("Asset bundle '{}': a bundle named \"{}\" is already loaded", origin, file.name);
        return nullptr;
    }
    std::vector<Asset> assets;
    try {
        assets = MakeAssets(file, options);
    } catch (const std::exception& failure) {
        Log::Error("Asset bundle '{}': {}", origin, failure.what());
        return nullptr;
    }
    auto bundle = std::make_shared<AssetBundle>(std::move(file.name), std::move(assets));
    // Registered only once every asset exists, so the table never holds a half-built bundle.
    Loaded().push_back(bundle);
    return bundle;
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() { return Loaded(); }

std::shared_ptr<AssetBundle> AssetBundle::FindLoaded(std::string_view name) {
    for (const auto& bundle : Loaded())
        if (bundle->Name() == name) return bundle;
    return nullptr;
}

void AssetBundle::UnloadAllAssetBundles(bool unloadLoadedObjects) {
    // Works on a copy because each Unload erases from the table. The copy also keeps every bundle
    // alive until the loop ends.
    const auto all = Loaded();
    for (const auto& bundle : all) bundle->Unload(unloadLoadedObjects);
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    names.reserve(m_assets.size());
    for (const Asset& asset : m_assets) names.push_back(asset.name);
    return names;
}

// The first entry with the name wins. After Unload the table of assets is empty, so every name
// gives null.
std::shared_ptr<Object> AssetBundle::LoadAsset(std::string_view name) const {
    for (const Asset& asset : m_assets)
        if (asset.name == name) return asset.value;
    return nullptr;
}

// Works once: after Unload(false), a later Unload(true) returns at once and destroys nothing. With
// false, assets that someone else still holds live on; the bundle only drops its own references.
void AssetBundle::Unload(bool unloadLoadedObjects) {
    if (!m_loaded) return;
    m_loaded = false;
    // The table may hold the last owner.
    const std::shared_ptr<const Object> keep = KeepInMemory();
    auto& loaded = Loaded();
    loaded.erase(std::remove_if(loaded.begin(), loaded.end(), [this](const auto& bundle) { return bundle.get() == this; }),
                 loaded.end());
    // Destroyed while m_assets still owns them, so each pointer stays valid during the call; the
    // references are dropped afterwards.
    if (unloadLoadedObjects)
        for (Asset& asset : m_assets)
            if (asset.value) Object::DestroyImmediate(asset.value.get());
    m_assets.clear();
}

// Destroying the bundle takes its assets along, unless an earlier Unload has already released
// them.
void AssetBundle::DestroyNow() {
    Unload(true);
    MarkDestroyed();
}

} // namespace Engine
