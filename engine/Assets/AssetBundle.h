#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets/BundleFile.h"
#include "engine/Scenes/Object.h"

namespace Engine {

class AssetComponentRegistry;
class AssetRecordRegistry;

// A loaded bundle of named assets in a fixed order: object templates, audio clips, images and
// data records (BundleFile is its file).
// - Load: reads the whole file at once and makes every asset (clips and images first, then
//   templates in order, each seeing the ones before it, then records). Null with one logged
//   error "Asset bundle '<path>': <reason>" for a missing, truncated or malformed file, a bad
//   description, an unknown component or record type, or a name that is loaded already; a
//   failed load leaves nothing loaded.
// - A loaded bundle stays in the table of loaded bundles until Unload, which forgets its
//   assets; with unloadLoadedObjects they are destroyed too (templates refuse to instantiate),
//   otherwise whoever holds one keeps it.
// Main thread only.
class AssetBundle final : public Object {
public:
    // Null registries: the Default() ones.
    struct Options {
        const AssetComponentRegistry* components;
        const AssetRecordRegistry* records;
    };

    static constexpr std::uintmax_t MaxFileBytes = 256u * 1024u * 1024u;

    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path, Options options = {nullptr, nullptr});
    // The same, when `crc` is 0 or the file's CRC-32; a file of another CRC loads nothing.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path, std::uint32_t crc,
                                                     Options options = {nullptr, nullptr});
    // `origin` names the bytes in the log.
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::span<const std::uint8_t> bytes, std::string_view origin,
                                                       Options options = {nullptr, nullptr});

    // The loaded bundles in load order.
    static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();
    static std::shared_ptr<AssetBundle> FindLoaded(std::string_view name);
    static void UnloadAllAssetBundles(bool unloadLoadedObjects);

    // The asset names in the file's order (empty once unloaded).
    std::vector<std::string> GetAllAssetNames() const;
    // The asset of that name when it is a T; null otherwise (or once unloaded).
    template <typename T>
    std::shared_ptr<T> LoadAsset(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(LoadAsset(name));
    }
    std::shared_ptr<Object> LoadAsset(std::string_view name) const;
    bool IsLoaded() const noexcept { return m_loaded; }
    void Unload(bool unloadLoadedObjects);

    struct Asset {
        std::string name;
        BundleAssetKind kind;
        std::shared_ptr<Object> value;
    };
    explicit AssetBundle(std::string name, std::vector<Asset> assets);

protected:
    void DestroyNow() override;

private:
    std::vector<Asset> m_assets;
    bool m_loaded = true;
};

} // namespace Engine
