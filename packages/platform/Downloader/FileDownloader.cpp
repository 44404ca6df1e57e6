/*
 * Downloads files into a cache folder and hands out their local paths, textures or sprites.
 * DownloadFile checks the URL and looks in the cache, QueuedDownload joins callers that want the
 * same URL, Transfer waits for a free slot and talks to the web client, and Store writes the
 * answer. DownloadTexture and DownloadSprite build on that path. The maps of running work are
 * changed without locks, so calls and continuations must stay on one thread. The coroutines use
 * shared_from_this, so the object must be owned by a shared_ptr.
 */
#include "packages/platform/Downloader/FileDownloader.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <vector>

#include "engine/App/Runtime.h"
#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "engine/Crypto/Crypto.h"
#include "engine/Io/AtomicFile.h"
#include "engine/Net/WebClient.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/Texture.h"
#include "engine/Storage/Resources.h"
#include "engine/Tasks/Delay.h"
#include "engine/Tasks/WhenAll.h"
#include "engine/Time/Clock.h"
#include "packages/platform/Json/JSON.h"
#include "packages/platform/Logging/Logger.h"

namespace SolVendar {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// How often a running transfer reports progress and looks for its answer.
constexpr auto kPollInterval = 100ms;

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

bool IsRegularFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

// Moves a file only when the target is free, so newer content is not overwritten. A failed move is
// logged and leaves the old file in place.
void MigrateFile(const fs::path& from, const fs::path& to) {
    if (!Exists(from) || Exists(to)) return; // an old file is the rare case: look for it first
    Logger::Log("[FD] File migrated \nfrom: {} \nto: {}", from.string(), to.string());
    std::error_code error;
    fs::rename(from, to, error);
    if (error) Logger::LogError("[FD] File \"{}\" could not be moved: {}", from.string(), error.message());
}

// The runtime's downloader, closed when the runtime ends.
struct InstanceSlot {
    std::shared_ptr<FileDownloader> downloader;
    ~InstanceSlot() {
        if (downloader) downloader->Close();
    }
};

} // namespace

// A connection that stays slow is bounded by the low-speed pair, 1024 bytes per second over 30
// seconds. The answer is capped at 64 * 1024 * 1024 = 67108864 bytes, counted before any
// unpacking.
Engine::WebRequestLimits FileDownloaderOptions::DefaultLimits() {
    Engine::WebRequestLimits limits;
    limits.connectTimeout = 10s;
    limits.totalTimeout = 0ms;
    limits.lowSpeedBytesPerSecond = 1024;
    limits.lowSpeedTime = 30s;
    limits.maxAnswerBytes = 64u * 1024u * 1024u;
    return limits;
}

// Values given in the options win; the current runtime fills in only what is empty. Without a
// runtime and without a web client the object can still serve cached files, but Transfer then
// fails with a log line.
FileDownloader::FileDownloader(FileDownloaderOptions options) : m_options(std::move(options)) {
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    if (runtime) {
        if (m_options.persistentDataPath.empty()) m_options.persistentDataPath = runtime->App().PersistentDataPath();
        if (m_options.resourcesPath.empty()) m_options.resourcesPath = runtime->App().ResourcesPath();
        if (!m_options.web) m_options.web = runtime->LocalShared<Engine::WebClient>();
    }
    m_web = m_options.web;
    m_options.web.reset(); // held weakly: the runtime owns its client
    // Must come after the runtime has filled in the data path, since the cache folder is derived
    // from it.
    m_downloadPath = m_options.persistentDataPath / FolderName;
}

FileDownloader::~FileDownloader() { m_lifetime.Cancel(); }

FileDownloader& FileDownloader::Instance() { return *InstanceShared(); }

// Creates the downloader on first use, one for each runtime. Callers that keep it across a
// suspension should hold this shared_ptr rather than the reference from Instance.
std::shared_ptr<FileDownloader> FileDownloader::InstanceShared() {
    InstanceSlot& slot = Engine::Runtime::Current().Local<InstanceSlot>();
    if (!slot.downloader) slot.downloader = std::make_shared<FileDownloader>();
    return slot.downloader;
}

void FileDownloader::SetInstance(std::shared_ptr<FileDownloader> downloader) {
    InstanceSlot& slot = Engine::Runtime::Current().Local<InstanceSlot>();
    // The replaced downloader is closed so that its transfers stop. Setting the same one again
    // must not close it, because a cancelled lifetime is not renewed.
    if (slot.downloader && slot.downloader != downloader) slot.downloader->Close();
    slot.downloader = std::move(downloader);
}

// Running downloads hold their own shared_ptr to the downloader, so dropping the last outside
// owner does not stop them; this does. Afterwards new transfers end with nullopt, while files
// already in the cache are still found.
void FileDownloader::Close() { m_lifetime.Cancel(); }

void FileDownloader::Init() {
    if (m_initialized) return;
    // Set before loading, so a load that fails or throws is not tried again on the next call.
    m_initialized = true;
    m_settings = JSON::DeserializeFromResources<FileDownloaderSettings>(SettingsResource, {}, true);
}

// More than a name lookup: it may write a built-in resource and move files with older names, so
// that the returned path holds the content if it is available locally. The file need not exist
// afterwards. A URL with an extension that does not parse as an absolute URI makes it throw
// FormatError.
std::string FileDownloader::LocalFilenameForUrl(std::string_view url) {
    Init();
    const std::string hashName = CacheNames::HashName(url);
    const fs::path plainPath = m_downloadPath / hashName;
    const bool hasExtension = CacheNames::HasExtension(url);
    const fs::path result = hasExtension ? m_downloadPath / CacheNames::FileName(url, hashName) : plainPath;

    // Runs before the moves below: once the built-in content is at the target, MigrateFile finds
    // it taken and leaves the old files alone.
    WriteBuiltInResource(url, result);

    const std::string legacyName = CacheNames::LegacyFileName(url);
    if (!legacyName.empty()) {
        const fs::path legacyPath = m_downloadPath / legacyName;
        if (!hasExtension) {
            MigrateFile(legacyPath, plainPath);
        } else {
            // The order sets the priority. If both old files exist, the legacy one takes the
            // target and the one with the plain hash name stays where it is.
            MigrateFile(legacyPath, result);
            MigrateFile(plainPath, result);
        }
    }
    return result.string();
}

void FileDownloader::WriteBuiltInResource(std::string_view url, const fs::path& target) {
    std::string_view source = url;
    if (const auto found = m_settings.Predownloaded.find(std::string(url)); found != m_settings.Predownloaded.end())
        source = found->second;
    if (!source.starts_with(ResourcesScheme)) return;
    const std::string_view name = source.substr(ResourcesScheme.size());
    if (!Engine::Resources::IsValidName(name)) {
        Logger::LogError("[FD] \"{}\" names no plain built-in resource; it is not served", std::string(source));
        return;
    }
    const std::optional<std::string> text = Engine::Resources::LoadText(name);
    // A missing resource is not reported here; for a built-in URL DownloadFile logs it when no
    // file turns up.
    if (!text) return;
    // Rewritten on every call so the built-in content is always there; a file that already
    // holds it is left as it is.
    const Engine::FileReadResult current = Engine::AtomicFile::Read(target);
    if (current.Ok() && current.content == *text) return;
    std::error_code error;
    fs::create_directories(m_downloadPath, error);
    const Engine::FileWriteResult written = Engine::AtomicFile::Write(target, *text);
    if (!written) Logger::LogError("[FD] Built-in resource \"{}\" could not be written: {}", std::string(name), written.error);
}

// Shares the side effects of LocalFilenameForUrl, so it can itself put the file in place and then
// answer true. A URL without a valid cache name is logged and counts as not downloaded.
bool FileDownloader::FileAlreadyDownloaded(std::string_view url) {
    if (url.empty()) return false;
    try {
        return IsRegularFile(LocalFilenameForUrl(url));
    } catch (const std::exception& error) {
        Logger::LogError("[FD] File \"{}\": {}", std::string(url), error.what());
        return false;
    }
}

Engine::Task<std::optional<std::string>> FileDownloader::DownloadFile(std::string url, DownloadProgressCallback progress) {
    // Keeps the downloader alive while the coroutine is suspended, even if the caller lets go of
    // it.
    const std::shared_ptr<FileDownloader> self = shared_from_this();
    Logger::Log("[FD] Downloading \"{}\"", url);
    if (url.empty()) {
        Logger::LogError("[FD] No URL to download");
        co_return std::nullopt;
    }
    const bool builtIn = std::string_view(url).starts_with(ResourcesScheme);
    if (builtIn && !Engine::Resources::IsValidName(std::string_view(url).substr(ResourcesScheme.size()))) {
        Logger::LogError("[FD] \"{}\" names no plain built-in resource; refused", url);
        co_return std::nullopt;
    }
    // Nothing but the cache is ever handed out: a local path, a "file:" URL or any other
    // scheme names no download.
    std::string why;
    // The NUL test comes first because the log line below cuts the URL at that byte.
    if (!builtIn && (url.find('\0') != std::string::npos || !Engine::IsAllowedWebUrl(url, &why))) {
        Logger::LogError("[FD] \"{}\" is no web address (https, http to loopback) nor a built-in resource; refused{}{}",
                         url.substr(0, url.find('\0')), why.empty() ? "" : ": ", why);
        co_return std::nullopt;
    }
    std::string path;
    try {
        path = LocalFilenameForUrl(url);
    } catch (const std::exception& error) {
        Logger::LogError("[FD] File \"{}\" has no cache name: {}", url, error.what());
        co_return std::nullopt;
    }
    Logger::Log("[FD] File \"{}\" cached path is \"{}\"", url, path);
    // Covers built-in resources as well: LocalFilenameForUrl has just written them, so a built-in
    // URL that gets past this point has no content.
    if (IsRegularFile(path)) {
        Logger::Log("[FD] File \"{}\" is cached", url);
        co_return path;
    }
    Logger::Log("[FD] File \"{}\" is not cached", url);
    if (builtIn) {
        Logger::LogError("[FD] There is no built-in resource for \"{}\"", url);
        co_return std::nullopt;
    }
    co_return co_await QueuedDownload(std::move(url), std::move(progress));
}

// Runs one transfer per URL at a time. The first caller does the work; later callers await its
// completion and get the same result, but their progress callbacks are not called. A finished
// success stays in the map, a failure is taken out so that the next call starts afresh.
Engine::Task<std::optional<std::string>> FileDownloader::QueuedDownload(std::string url, DownloadProgressCallback progress) {
    const std::shared_ptr<FileDownloader> self = shared_from_this();
    if (const auto found = m_downloadingFiles.find(url); found != m_downloadingFiles.end()) {
        const std::shared_ptr<DownloadEntry> joined = found->second;
        if (!joined->completion.Task().IsCompleted()) {
            Logger::Log("[FD] File \"{}\" is already being downloaded", url);
            co_return co_await joined->completion.Task();
        }
        // A success of this run whose file is gone since: download it again.
        m_downloadingFiles.erase(found);
    }
    auto entry = std::make_shared<DownloadEntry>();
    entry->progressCallback = std::move(progress);
    // Registered before the first co_await, so a second call made while this one is suspended
    // finds the entry and joins it.
    m_downloadingFiles.emplace(url, entry);
    std::optional<std::string> result;
    try {
        result = co_await Transfer(url, entry);
    } catch (...) {
        // Every exception ends here as an empty result. If one escaped, the completion would stay
        // unset and the joined callers would wait forever.
        Engine::Log::Exception(std::current_exception(), "[FD] Download");
        result.reset();
    }
    // Both maps are put in order before the completion is set. Callers waiting for it may start
    // again from there, and must find the slot free and a failed entry gone.
    m_activeDownloads.erase(entry);
    if (!result) Forget(url, entry);
    entry->completion.TrySetResult(result);
    co_return result;
}

// Compares the entry as well as the URL, so a newer download registered under the same URL stays
// in the map.
void FileDownloader::Forget(const std::string& url, const std::shared_ptr<DownloadEntry>& entry) {
    const auto found = m_downloadingFiles.find(url);
    if (found != m_downloadingFiles.end() && found->second == entry) m_downloadingFiles.erase(found);
}

Engine::Task<std::optional<std::string>> FileDownloader::Transfer(std::string url, std::shared_ptr<DownloadEntry> entry) {
    const Engine::CancellationToken token = m_lifetime.Token();
    // A setting of 0 or less still gives one slot. With 0 slots the loop below would have no
    // running download to wait for.
    const int slots = std::max(1, m_maxConcurrentDownloads);
    // Rebuilds the list and checks the size again after each wait, because several waiters can
    // wake for one freed slot and only one of them may take it. With 2 slots and 2 running
    // downloads, a third waits until either completes.
    while (m_activeDownloads.size() >= static_cast<std::size_t>(slots)) {
        std::vector<Engine::Task<std::optional<std::string>>> running;
        for (const auto& active : m_activeDownloads) running.push_back(active->completion.Task());
        (void)co_await Engine::WhenAny(running);
        // Close may have been called during the wait, so a queued download must not start now.
        if (token.IsCancellationRequested()) co_return std::nullopt;
    }
    if (token.IsCancellationRequested()) co_return std::nullopt;
    const std::shared_ptr<Engine::WebClient> web = m_web.lock();
    if (!web) {
        Logger::LogError("[FD] No web client for \"{}\"", url);
        co_return std::nullopt;
    }

    Logger::Log("[FD] Starting download \"{}\"", url);
    // There is no co_await between the size check and this insert, so no other coroutine on this
    // thread can take the slot in between.
    m_activeDownloads.insert(entry);
    const Engine::DateTime start = Engine::Clock::Get().UtcNow();
    Engine::TaskCompletionSource<Engine::WebResponse> answered;
    Engine::WebRequest request;
    request.method = "GET";
    request.url = url;
    request.limits = m_options.limits;
    // The completion source is captured by value. An answer that arrives after this coroutine has
    // returned on cancellation still finds a valid source.
    const Engine::WebRequestId id = web->Send(std::move(request), [answered](Engine::WebResponse response) {
        answered.TrySetResult(std::move(response));
    });
    const std::weak_ptr<Engine::WebClient> weakWeb = web;
    // Holds the client weakly, so a pending registration does not keep it alive past its runtime.
    // Cancelling after the client has gone does nothing.
    const Engine::CancellationTokenRegistration cancel = token.Register([weakWeb, id] {
        if (auto client = weakWeb.lock()) client->Cancel(id);
    });
    const Engine::Task<Engine::WebResponse> done = answered.Task();
    // Waiting in steps instead of on the answer itself leaves room for progress calls. Progress
    // the client cannot tell is reported as 0.
    while (!done.IsCompleted()) {
        if (entry->progressCallback) {
            const auto client = weakWeb.lock();
            entry->progressCallback(client ? client->DownloadProgress(id).value_or(0.0f) : 0.0f);
        }
        try {
            co_await Engine::Delay(kPollInterval, token);
        } catch (const Engine::OperationCanceledError&) {
            // The transfer is cancelled too; its answer comes with the client's next poll.
            if (!done.IsCompleted()) co_return std::nullopt;
        }
    }
    const Engine::WebResponse& response = done.Result();
    // Reports 1.0 for whatever answer came, before its status is examined. It marks the end of the
    // transfer, not a success.
    if (entry->progressCallback) entry->progressCallback(1.0f);
    const double seconds = (Engine::Clock::Get().UtcNow() - start).TotalSeconds();
    Logger::Log("[FD] Downloaded \"{}\" {} bytes in {} seconds", url, response.body.size(), Engine::Strings::ToString(seconds));
    // Frees the slot before unpacking and writing. The second erase in QueuedDownload then finds
    // nothing, and is there for the paths that leave early.
    m_activeDownloads.erase(entry);

    // A server's error page arrives as a completed request, so the status is tested too: a 404
    // body must not be cached as the file.
    if (response.result != Engine::WebResult::Success || response.responseCode >= 400) {
        Logger::LogError("[FD] Download of \"{}\" failed: {} {} {}", url, Engine::ToString(response.result), response.responseCode,
                         response.error);
        co_return std::nullopt;
    }
    co_return Store(url, response.body);
}

// Writes the downloaded bytes to the cache path and returns that path, or nullopt when unpacking
// or writing fails. A failed unpacking returns before anything is written, so no packed data is
// left behind as a cached file.
std::optional<std::string> FileDownloader::Store(const std::string& url, const std::string& body) {
    std::error_code error;
    fs::create_directories(m_downloadPath, error);
    const std::string path = LocalFilenameForUrl(url);
    std::string unpacked;
    const std::string* bytes = &body;
    // Tests the end of the whole URL, case included: "a.json.gz" is unpacked, "a.json.gz?v=1" is
    // stored as it came. The unpacked file keeps its ".gz" name. maxUnpackedBytes bounds the
    // output, since a small archive can expand to a very large one.
    if (url.ends_with(".gz")) {
        std::optional<std::string> inflated = Engine::Crypto::Inflate(body, Engine::Crypto::Compression::Gzip, m_options.maxUnpackedBytes);
        if (!inflated) {
            Logger::LogError("[FD] File \"{}\" could not be unpacked: no gzip data, or more than {} bytes", url,
                             m_options.maxUnpackedBytes);
            return std::nullopt;
        }
        unpacked = std::move(*inflated);
        bytes = &unpacked;
    }
    const Engine::FileWriteResult written = Engine::AtomicFile::Write(path, *bytes);
    if (!written) {
        Logger::LogError("[FD] File \"{}\" could not be written to \"{}\": {}", url, path, written.error);
        return std::nullopt;
    }
    return path;
}

// The map serves both as the list of running loads and as the texture cache: a successful signal
// stays in it, so later calls for the URL share the same texture until RemoveFromCache drops it.
Engine::Task<std::shared_ptr<Engine::Texture2D>> FileDownloader::DownloadTexture(std::string url,
                                                                                 DownloadProgressCallback progress) {
    const std::shared_ptr<FileDownloader> self = shared_from_this();
    if (IsBlank(url)) co_return nullptr;
    if (const auto found = m_downloadingTextures.find(url); found != m_downloadingTextures.end()) {
        // Takes the task out of the map before waiting, because the entry may be erased in the
        // meantime and `found` would then be invalid.
        const Engine::Task<std::shared_ptr<Engine::Texture2D>> waiting = found->second.Task();
        co_return co_await waiting;
    }
    const Engine::TaskCompletionSource<std::shared_ptr<Engine::Texture2D>> signal;
    // Entered before the first co_await, so calls made during the download share this load.
    m_downloadingTextures.emplace(url, signal);
    std::shared_ptr<Engine::Texture2D> texture;
    try {
        const std::optional<std::string> path = co_await DownloadFile(url, std::move(progress));
        if (path) {
            Engine::FileReadResult read = Engine::AtomicFile::Read(*path);
            if (read.Ok()) {
                texture = std::make_shared<Engine::Texture2D>(2, 2);
                const auto* data = reinterpret_cast<const std::uint8_t*>(read.content.data());
                (void)texture->LoadImage(std::span<const std::uint8_t>(data, read.content.size()));
                texture->SetWrapMode(Engine::TextureWrapMode::Clamp);
            } else {
                Logger::LogError("[FD] Image file \"{}\" could not be read: {}", *path,
                                 read.Missing() ? std::string("missing") : read.error);
            }
        }
    } catch (...) {
        Engine::Log::Exception(std::current_exception(), "[FD] Texture");
        texture.reset();
    }
    // A failure is not kept, so the next call tries again. The task comparison protects an entry
    // that a later call added after RemoveFromCache had dropped this one.
    if (!texture) {
        const auto found = m_downloadingTextures.find(url);
        if (found != m_downloadingTextures.end() && found->second.Task() == signal.Task()) m_downloadingTextures.erase(found);
    }
    // Set on failure too, with null, so that joined callers are released.
    signal.TrySetResult(texture);
    co_return texture;
}

Engine::Task<std::shared_ptr<Engine::Sprite>> FileDownloader::DownloadSprite(std::string url, DownloadProgressCallback progress) {
    const std::shared_ptr<FileDownloader> self = shared_from_this();
    const std::shared_ptr<Engine::Texture2D> texture = co_await DownloadTexture(std::move(url), std::move(progress));
    if (!texture) co_return nullptr;
    // The sprite covers the whole texture: 256 by 128 pixels give the rectangle (0, 0, 256, 128).
    // The texture is shared with other callers for the same URL, so changes to it show in their
    // sprites as well.
    const Engine::Rect rect(0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    co_return Engine::Sprite::Create(texture, rect, Engine::Vector2{0.0f, 0.0f}, 100.0f);
}

// Drops the texture entry only; the file on disk stays, so the next DownloadTexture loads it from
// there if it is still present. A load in progress continues, and callers already waiting still
// get its result. False means there was no entry.
bool FileDownloader::RemoveFromCache(std::string_view url) {
    if (IsBlank(url)) return false;
    const auto found = m_downloadingTextures.find(url);
    if (found == m_downloadingTextures.end()) return false;
    m_downloadingTextures.erase(found);
    return true;
}

} // namespace SolVendar
