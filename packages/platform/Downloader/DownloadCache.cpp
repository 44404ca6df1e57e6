/*
 * Decides whether a URL from a server is acceptable and whether a path belongs to the download
 * cache, and deletes files only after the second check passes. Refusals are reported as false,
 * with a log line from IsServerUrl and Discard; Holds itself logs nothing.
 */
#include "packages/platform/Downloader/DownloadCache.h"

#include <string>
#include <system_error>

#include "engine/Core/Log.h"
#include "engine/Net/WebRequest.h"

namespace SolVendar::DownloadCache {

namespace fs = std::filesystem;

namespace {

// weakly_canonical also accepts a path whose last parts do not exist yet. An error gives an empty
// path, which Holds treats as not held.
fs::path Resolved(const fs::path& path) {
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(path, error);
    return error ? fs::path() : resolved;
}

} // namespace

bool IsServerUrl(std::string_view url, std::string_view what) {
    std::string why;
    // A NUL byte skips the second test and leaves `why` empty, which is how the next line knows
    // the reason.
    if (url.find('\0') == std::string_view::npos && Engine::IsAllowedWebUrl(url, &why)) return true;
    if (why.empty()) why = "it holds a NUL byte";
    Engine::Log::Error("{}: \"{}\" is refused: a server names only web addresses (https, http to loopback); {}",
                       std::string(what), std::string(url.substr(0, url.find('\0'))), why);
    return false;
}

bool Holds(const IFileDownloader& downloader, const fs::path& path) {
    if (path.empty() || downloader.DownloadPath().empty()) return false;
    const fs::path file = Resolved(path);
    const fs::path folder = Resolved(downloader.DownloadPath());
    if (file.empty() || folder.empty() || !file.has_filename()) return false;
    std::error_code error;
    if (fs::is_directory(file, error)) return false;
    // Only direct children count: "cache/a.png" is held, "cache/sub/a.png" is not.
    return file.parent_path() == folder;
}

bool Discard(const IFileDownloader& downloader, const fs::path& path) {
    if (!Holds(downloader, path)) {
        Engine::Log::Error("Download cache: \"{}\" is not a file of the cache \"{}\"; it is not deleted", path.string(),
                           downloader.DownloadPath().string());
        return false;
    }
    std::error_code error;
    // Removing a missing file is no error in the standard library; it just returns false, so
    // nothing is logged.
    const bool removed = fs::remove(path, error);
    if (error) Engine::Log::Error("Download cache: \"{}\" could not be deleted: {}", path.string(), error.message());
    return removed;
}

} // namespace SolVendar::DownloadCache
