#pragma once

#include <filesystem>
#include <string_view>

#include "packages/platform/Downloader/IFileDownloader.h"

// What a server may name, and what a download may touch.
// - A server names content only by a web address: https, or http to a loopback host
//   (Engine::IsAllowedWebUrl). A local path, a "file:" URL, a relative name or a
//   "resources://" name coming from a server is refused; only the game itself names its
//   built-in resources (read-only, copied into the cache by the downloader).
// - A download deletes or rewrites only a file of the download cache: a regular file directly
//   inside the downloader's DownloadPath (links and ".." resolved first). Every other path,
//   whoever gave it (an answer, a stored setting), is left alone.
namespace SolVendar::DownloadCache {

// True when a server may name `url`; otherwise false, and `what` (the field it came from)
// is logged as an error with the reason.
bool IsServerUrl(std::string_view url, std::string_view what);

// True when `path` is a file of `downloader`'s cache (it need not exist yet).
bool Holds(const IFileDownloader& downloader, const std::filesystem::path& path);

// Deletes `path` when the cache holds it; any other path is refused with an error line.
// False when nothing was deleted.
bool Discard(const IFileDownloader& downloader, const std::filesystem::path& path);

} // namespace SolVendar::DownloadCache
