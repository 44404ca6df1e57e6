#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/Core/Errors.h"
#include "fuzz/FuzzSupport.h"
#include "packages/platform/Downloader/FileDownloader.h"

// Cache names of outside URLs (init answers, chapter sets, shop images name them): a name is
// the 64-digit hash, then at most an extension without "/" or control characters, and the
// cache path always lies directly in the cache folder; a URL the rules cannot name raises
// FormatError, nothing else. The legacy name never holds a "/".
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hex-fuzz-cache-name-" + std::to_string(::getpid()));
    static const std::shared_ptr<SolVendar::FileDownloader> downloader = [] {
        SolVendar::FileDownloaderOptions options;
        options.persistentDataPath = folder;
        options.resourcesPath = folder / "resources";
        return std::make_shared<SolVendar::FileDownloader>(options);
    }();
    const std::string_view url = Fuzz::Text(data, size);
    const std::string hash = SolVendar::CacheNames::HashName(url);
    if (hash.size() != 64) Fuzz::Fail("a hash name is not 64 digits", hash);

    std::string name;
    try {
        name = SolVendar::CacheNames::FileName(url);
    } catch (const Engine::FormatError&) {
        if (!SolVendar::CacheNames::HasExtension(url)) Fuzz::Fail("a URL without extension was refused", url);
        return 0;
    }
    if (name.compare(0, 64, hash) != 0) Fuzz::Fail("a cache name does not start with the hash", name, hash);
    if (!SolVendar::CacheNames::HasExtension(url) && name != hash) Fuzz::Fail("a URL without extension got one", name);
    for (const char c : std::string_view(name).substr(64))
        if (c == '/' || static_cast<unsigned char>(c) < 0x20) Fuzz::Fail("an extension holds a separator or control", name);

    const std::filesystem::path path = downloader->LocalFilenameForUrl(url);
    if (path.parent_path() != downloader->DownloadPath()) Fuzz::Fail("a cache path leaves the cache folder", path.string());
    if (SolVendar::CacheNames::LegacyFileName(url).find('/') != std::string::npos) Fuzz::Fail("a legacy name holds a /", url);
    return 0;
}
