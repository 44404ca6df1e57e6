#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Tasks/Task.h"

namespace Engine {
class Sprite;
class Texture2D;
} // namespace Engine

namespace SolVendar {

// Called with the share of a download received so far, 0 to 1.
using DownloadProgressCallback = std::function<void(float)>;

// A URL-keyed download cache: the local path of a URL's content, downloaded when it is not
// cached yet. A failed download is none (never an exception); what failed is logged.
class IFileDownloader {
public:
    virtual ~IFileDownloader() = default;

    virtual const std::filesystem::path& DownloadPath() const noexcept = 0;
    virtual void SetDownloadPath(std::filesystem::path path) = 0;
    virtual int MaxConcurrentDownloads() const noexcept = 0;
    virtual void SetMaxConcurrentDownloads(int count) = 0;

    // The cache path of `url`, whether or not its file exists. FormatError for a URL whose
    // text has an extension but is no absolute URI.
    virtual std::string LocalFilenameForUrl(std::string_view url) = 0;
    virtual bool FileAlreadyDownloaded(std::string_view url) = 0;
    virtual Engine::Task<std::optional<std::string>> DownloadFile(std::string url, DownloadProgressCallback progress = {}) = 0;
    virtual Engine::Task<std::shared_ptr<Engine::Texture2D>> DownloadTexture(std::string url,
                                                                             DownloadProgressCallback progress = {}) = 0;
    virtual Engine::Task<std::shared_ptr<Engine::Sprite>> DownloadSprite(std::string url,
                                                                         DownloadProgressCallback progress = {}) = 0;
    // Forgets the texture remembered for `url`; false when none was (or the URL is blank).
    virtual bool RemoveFromCache(std::string_view url) = 0;
};

} // namespace SolVendar
