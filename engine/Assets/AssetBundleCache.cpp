#include "engine/Assets/AssetBundleCache.h"

#include <system_error>

#include "engine/App/Application.h"
#include "engine/Assets/AssetBundle.h"
#include "engine/Core/Log.h"
#include "engine/Io/AtomicFile.h"

namespace Engine {

AssetBundleCache::AssetBundleCache(std::filesystem::path folder) : m_folder(std::move(folder)) {}

AssetBundleCache AssetBundleCache::InPersistentData() {
    return AssetBundleCache(Application::Current().PersistentDataPath() / "AssetBundleCache");
}

bool AssetBundleCache::IsValidName(std::string_view name) noexcept {
    if (name.empty() || name == "." || name.size() > 128 || name.find("..") != std::string_view::npos) return false;
    for (const char c : name) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::optional<std::filesystem::path> AssetBundleCache::PathOf(std::string_view name, const Hash128& hash) const {
    if (!IsValidName(name) || hash.IsZero()) return std::nullopt;
    return m_folder / std::string(name) / hash.ToString();
}

bool AssetBundleCache::IsCached(std::string_view name, const Hash128& hash) const {
    const auto path = PathOf(name, hash);
    std::error_code code;
    return path && std::filesystem::exists(*path, code);
}

bool AssetBundleCache::Store(std::string_view name, const Hash128& hash, std::span<const std::uint8_t> bytes) const {
    const auto path = PathOf(name, hash);
    if (!path || Hash128::Of(bytes) != hash) return false;
    std::error_code code;
    std::filesystem::create_directories(path->parent_path(), code);
    const FileWriteResult written =
        AtomicFile::Write(*path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!written) Log::Error("Asset bundle cache: cannot store {}: {}", path->string(), written.error);
    return written.ok;
}

std::optional<std::vector<std::uint8_t>> AssetBundleCache::Load(std::string_view name, const Hash128& hash) const {
    const auto path = PathOf(name, hash);
    if (!path) return std::nullopt;
    std::error_code code;
    const auto size = std::filesystem::file_size(*path, code);
    if (code || size > AssetBundle::MaxFileBytes) return std::nullopt;
    const FileReadResult read = AtomicFile::Read(*path);
    if (!read) {
        if (!read.Missing()) Log::Error("Asset bundle cache: cannot read {}: {}", path->string(), read.error);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(read.content.begin(), read.content.end());
    if (Hash128::Of(bytes) != hash) {
        Log::Error("Asset bundle cache: {} no longer matches its hash", path->string());
        return std::nullopt;
    }
    return bytes;
}

bool AssetBundleCache::ClearAllCachedVersions(std::string_view name) const {
    if (!IsValidName(name)) return false;
    std::error_code code;
    std::filesystem::remove_all(m_folder / std::string(name), code);
    if (code) Log::Error("Asset bundle cache: cannot remove {}: {}", (m_folder / std::string(name)).string(), code.message());
    return !code;
}

bool AssetBundleCache::ClearOtherCachedVersions(std::string_view name, const Hash128& keep) const {
    if (!IsValidName(name)) return false;
    const std::string kept = keep.ToString();
    bool ok = true;
    std::error_code code;
    for (std::filesystem::directory_iterator entry(m_folder / std::string(name), code), end; !code && entry != end; entry.increment(code)) {
        if (entry->path().filename() == kept) continue;
        std::error_code removed;
        std::filesystem::remove_all(entry->path(), removed);
        if (removed) {
            Log::Error("Asset bundle cache: cannot remove {}: {}", entry->path().string(), removed.message());
            ok = false;
        }
    }
    return ok;
}

std::uint64_t AssetBundleCache::SizeBytes() const {
    std::uint64_t total = 0;
    std::error_code code;
    for (std::filesystem::recursive_directory_iterator entry(m_folder, code), end; !code && entry != end; entry.increment(code)) {
        std::error_code sized;
        if (entry->is_regular_file(sized)) {
            const auto size = entry->file_size(sized);
            if (!sized) total += size;
        }
    }
    return total;
}

} // namespace Engine
