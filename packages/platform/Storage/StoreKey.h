#pragma once

#include <filesystem>
#include <string_view>

namespace SolVendar {

// Store keys name files below a store folder: "<folder>/<key>.json", "/" between plain
// segments making sub-folders. A key with an empty, "." or ".." segment, a leading "/" or a
// NUL byte is refused, so a key never leaves its folder.
struct StoreKey final {
    static bool IsValid(std::string_view key) noexcept;
    // ArgumentError naming the key when it is refused.
    static std::filesystem::path FilePath(const std::filesystem::path& folder, std::string_view key);
    // The error line for a refused key, logged at the error level.
    static void LogRefused(std::string_view key);
};

} // namespace SolVendar
