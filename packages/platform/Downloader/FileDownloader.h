#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/Json/JsonFields.h"
#include "engine/Net/WebRequest.h"
#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "packages/platform/Downloader/IFileDownloader.h"

namespace Engine {
class WebClient;
}

namespace SolVendar {

// The built-in resource "FileDownloader": URLs served from built-in resources. Only a
// replacement that starts with "resources://" has an effect.
struct FileDownloaderSettings {
    std::map<std::string, std::string> Predownloaded;
};
HEX_JSON_FIELDS(FileDownloaderSettings, (Predownloaded, "predownloaded"));

struct FileDownloaderOptions {
    // Empty: the current runtime's folders.
    std::filesystem::path persistentDataPath;
    std::filesystem::path resourcesPath;
    // Null: the current runtime's web client. Held weakly.
    std::shared_ptr<Engine::WebClient> web;
    // Connect within 10 s; abort below 1 KiB/s for 30 s; no total limit (packs and images may be
    // large); bodies up to 64 MiB.
    Engine::WebRequestLimits limits = DefaultLimits();
    // A ".gz" body unpacks to at most this many bytes, or the download fails.
    std::size_t maxUnpackedBytes = 64u * 1024u * 1024u;

    static Engine::WebRequestLimits DefaultLimits();
};

// The application's download cache: one file per URL directly in "<persistent data>/
// FileDownloader", named by the upper-case SHA-256 of the whole URL text plus the extension
// of the URL's path. No index, no expiry: a cached file is used until something deletes it.
// - DownloadFile: a web address (https, http to loopback) or a "resources://" URL naming a
//   plain resource; anything else (a local path, "file:", another scheme) is refused, so the
//   path handed out is always a file of the cache. A cached URL answers at once; otherwise
//   one GET per URL (later callers join it; a success stays joined for the run unless its
//   file disappears), at most MaxConcurrentDownloads at a time, progress polled every
//   100 ms of the clock, a ".gz" URL unpacked under maxUnpackedBytes. The file is written
//   atomically: a failed write or unpack leaves no file. A failure is none for every caller
//   waiting and leaves no entry, so the next call tries again.
// - DownloadTexture / DownloadSprite: one texture per URL (clamped; the decoder's verdict is
//   not checked, so a file that is no image gives the 2x2 start texture); a sprite over the
//   whole texture, pivot (0, 0), 100 pixels per unit. A failure forgets the URL.
// Main thread only. Work in flight keeps the downloader alive; Close ends it.
class FileDownloader final : public IFileDownloader, public std::enable_shared_from_this<FileDownloader> {
public:
    static constexpr const char* FolderName = "FileDownloader";
    static constexpr const char* SettingsResource = "FileDownloader";
    static constexpr std::string_view ResourcesScheme = "resources://";

    explicit FileDownloader(FileDownloaderOptions options = {});
    ~FileDownloader() override;

    // The current runtime's downloader, made on first read (a runtime that ends closes it).
    static FileDownloader& Instance();
    static std::shared_ptr<FileDownloader> InstanceShared();
    // Replaces the current runtime's downloader (tests set their own options).
    static void SetInstance(std::shared_ptr<FileDownloader> downloader);

    const std::filesystem::path& DownloadPath() const noexcept override { return m_downloadPath; }
    void SetDownloadPath(std::filesystem::path path) override { m_downloadPath = std::move(path); }
    int MaxConcurrentDownloads() const noexcept override { return m_maxConcurrentDownloads; }
    void SetMaxConcurrentDownloads(int count) override { m_maxConcurrentDownloads = count; }

    std::string LocalFilenameForUrl(std::string_view url) override;
    bool FileAlreadyDownloaded(std::string_view url) override;
    Engine::Task<std::optional<std::string>> DownloadFile(std::string url, DownloadProgressCallback progress = {}) override;
    Engine::Task<std::shared_ptr<Engine::Texture2D>> DownloadTexture(std::string url,
                                                                     DownloadProgressCallback progress = {}) override;
    Engine::Task<std::shared_ptr<Engine::Sprite>> DownloadSprite(std::string url,
                                                                 DownloadProgressCallback progress = {}) override;
    bool RemoveFromCache(std::string_view url) override;

    // Ends the work in flight: transfers are cancelled and their callers get none.
    void Close();

    const FileDownloaderOptions& Options() const noexcept { return m_options; }
    std::size_t ActiveDownloadCount() const noexcept { return m_activeDownloads.size(); }

private:
    struct DownloadEntry {
        DownloadProgressCallback progressCallback;
        Engine::TaskCompletionSource<std::optional<std::string>> completion;
    };

    void Init();
    Engine::Task<std::optional<std::string>> QueuedDownload(std::string url, DownloadProgressCallback progress);
    Engine::Task<std::optional<std::string>> Transfer(std::string url, std::shared_ptr<DownloadEntry> entry);
    std::optional<std::string> Store(const std::string& url, const std::string& body);
    void Forget(const std::string& url, const std::shared_ptr<DownloadEntry>& entry);
    void WriteBuiltInResource(std::string_view url, const std::filesystem::path& target);

    FileDownloaderOptions m_options;
    std::filesystem::path m_downloadPath;
    int m_maxConcurrentDownloads = 3;
    bool m_initialized = false;
    FileDownloaderSettings m_settings;
    std::map<std::string, std::shared_ptr<DownloadEntry>, std::less<>> m_downloadingFiles;
    std::set<std::shared_ptr<DownloadEntry>> m_activeDownloads;
    std::map<std::string, Engine::TaskCompletionSource<std::shared_ptr<Engine::Texture2D>>, std::less<>> m_downloadingTextures;
    std::weak_ptr<Engine::WebClient> m_web;
    Engine::CancellationTokenSource m_lifetime;
};

// The cache-name rules, apart from the file system (exposed for tests, fuzzing and benchmarks).
namespace CacheNames {
// 64 upper-case hexadecimal digits of the SHA-256 of the URL's UTF-8 bytes.
std::string HashName(std::string_view url);
// The URL text has an extension: its part after the last "/" holds a "." that is not its
// last character.
bool HasExtension(std::string_view url);
// The extension (with its dot; empty when none) of the path of `url` read as an absolute URI:
// after the authority, before any query or fragment, percent-escapes decoded. FormatError
// when `url` is no absolute URI or the extension holds a control character.
std::string UriPathExtension(std::string_view url);
// The file name of `url` in the cache: the hash name, then "." and the extension without its
// dot when the URL text has one (a trailing "." when its path has none).
std::string FileName(std::string_view url);
// The same for the URL's hash name computed already.
std::string FileName(std::string_view url, std::string hashName);
// The name older versions used: the URL with ".", ":", "?" and "/" made "_", then the
// extension of the URL text (from its last "." after its last "/"; none when that is last).
std::string LegacyFileName(std::string_view url);
} // namespace CacheNames

} // namespace SolVendar
