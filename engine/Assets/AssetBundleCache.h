#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/Assets/Hash128.h"

namespace Engine {

// Downloaded bundle files kept by bundle name and content hash: one file
// "<folder>/<name>/<hash>" each. Names come from downloaded manifests, so only
// `[A-Za-z0-9._-]+` of at most 128 characters, neither "." nor holding "..", is accepted,
// and a zero hash never names an entry.
// - Store keeps the bytes only when they hash to `hash` (written atomically); false otherwise.
// - Load gives the bytes of an entry whose file still hashes to its hash; none otherwise.
// - ClearAllCachedVersions removes every entry of a name, ClearOtherCachedVersions every
//   entry of the name but `keep`; both false when something could not be removed.
// - SizeBytes: the bytes of every file in the folder.
// Never throws; file failures are logged.
class AssetBundleCache final {
public:
    explicit AssetBundleCache(std::filesystem::path folder);
    // "<persistent data>/AssetBundleCache" of the current application.
    static AssetBundleCache InPersistentData();

    static bool IsValidName(std::string_view name) noexcept;

    bool IsCached(std::string_view name, const Hash128& hash) const;
    bool Store(std::string_view name, const Hash128& hash, std::span<const std::uint8_t> bytes) const;
    std::optional<std::vector<std::uint8_t>> Load(std::string_view name, const Hash128& hash) const;
    bool ClearAllCachedVersions(std::string_view name) const;
    bool ClearOtherCachedVersions(std::string_view name, const Hash128& keep) const;
    std::uint64_t SizeBytes() const;

    // The file of an entry (whether or not it is stored); none for a refused name or zero hash.
    std::optional<std::filesystem::path> PathOf(std::string_view name, const Hash128& hash) const;

    const std::filesystem::path& Folder() const noexcept { return m_folder; }

private:
    std::filesystem::path m_folder;
};

} // namespace Engine
