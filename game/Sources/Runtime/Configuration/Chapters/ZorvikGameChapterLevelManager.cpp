/*
 * Brings a chapter set and its level packs into the download cache and reads levels out of the
 * cached files. Update gets the set, queues the packs whose hash is not yet known, loads them one
 * at a time, then makes the set current and stores its URL. ResolveCurrentConfig starts from that
 * stored URL, and GetLevelConfigs finds pack files through the map from hash to URL. The
 * coroutines wait on the downloader, so members can change, or the manager itself can go, across a
 * co_await.
 */
#include "game/Sources/Runtime/Configuration/Chapters/ZorvikGameChapterLevelManager.h"

#include <algorithm>
#include <exception>
#include <set>
#include <system_error>
#include <utility>

#include "engine/App/Runtime.h"
#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Json/Json.h"
#include "engine/Json/StrictJsonReading.h"
#include "packages/platform/Downloader/DownloadCache.h"
#include "packages/platform/Downloader/FileDownloader.h"
#include "packages/platform/Json/JSON.h"
#include "packages/platform/Settings/SettingsStoreEx.h"

namespace Client::Runtime {

namespace {

bool IsBuiltInUrl(std::string_view url) { return url.starts_with(SolVendar::FileDownloader::ResourcesScheme); }

// A set's URL: a built-in set named by the game, or a web address.
bool IsSetUrlAllowed(std::string_view url) { return IsBuiltInUrl(url) || SolVendar::DownloadCache::IsServerUrl(url, "Chapter set"); }

std::string HashKey(const LevelPackConfig& pack) { return pack.Hash.value_or(std::string()); }

// '\r' counts as blank because pack files are read in binary mode, which can leave the '\r' of a
// CRLF ending on the line.
bool IsBlank(const std::string& line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

// A pack line as a LevelConfig; none for a line that holds nothing (blank or null). Parse
// errors (nesting too deep among them, refused before any value is built) and shape errors
// reach the caller.
std::optional<LevelConfig> ParseLine(const std::string& line) {
    if (IsBlank(line)) return std::nullopt;
    Engine::JsonParseResult parsed = Engine::TryParseJson(line);
    if (!parsed.Value) throw Engine::FormatError("The level pack line is not valid JSON: " + parsed.Error);
    if (parsed.Value->is_null()) return std::nullopt;
    return parsed.Value->get<LevelConfig>();
}

// Reads consecutive lines of one pack file from its first line into one kept buffer.
class PackLineReader final {
public:
    explicit PackLineReader(const std::filesystem::path& path) : m_stream(path, std::ios::binary) {}
    bool IsOpen() const { return m_stream.is_open(); }
    // Line `index` (0-based, not below the last one read), valid until the next call; none
    // past the end.
    const std::string* Line(std::int64_t index) {
        while (m_next <= index) {
            if (!std::getline(m_stream, m_line)) return nullptr;
            ++m_next;
        }
        return &m_line;
    }
    std::int64_t Next() const { return m_next; }

private:
    std::ifstream m_stream;
    std::string m_line;
    std::int64_t m_next = 0;
};

} // namespace

ZorvikGameChapterLevelManager::ZorvikGameChapterLevelManager(std::shared_ptr<SolVendar::IFileDownloader> downloader,
                                                             Engine::ISettingsStore* settings)
    : m_downloader(std::move(downloader)), m_settings(settings) {
    // Packs recorded in earlier runs are known from here on, so Update does not queue them again.
    // Without an injected store this already needs a current Runtime.
    m_packsHashUrlMap = SolVendar::SettingsStoreEx::GetObject<std::map<std::string, std::string>>(
        Settings(), PacksHashesKey, std::map<std::string, std::string>{});
}

Engine::ISettingsStore& ZorvikGameChapterLevelManager::Settings() const {
    return m_settings ? *m_settings : Engine::Runtime::Current().Settings();
}

SolVendar::IFileDownloader& ZorvikGameChapterLevelManager::Downloader() const {
    return m_downloader ? *m_downloader : SolVendar::FileDownloader::Instance();
}

// Initialize runs before the set becomes current. A null set is logged but still stored, which
// leaves the manager without a current set.
void ZorvikGameChapterLevelManager::SetChaptersConfig(std::shared_ptr<ZorvikGameChaptersConfig> config) {
    if (!config) Engine::Log::Error("ChaptersConfig is null");
    else config->Initialize();
    m_chaptersConfig = std::move(config);
}

Engine::Task<bool> ZorvikGameChapterLevelManager::LoadChaptersConfig() {
    // A call made while a load is running joins it instead of starting a second download. It
    // touches no member after the wait, since the manager may be gone by then.
    if (m_loadingChaptersConfigTcs && !m_loadingChaptersConfigTcs->Task().IsCompleted()) {
        const bool shared = co_await m_loadingChaptersConfigTcs->Task();
        co_return shared;
    }
    // The local copy lets the result be set even after the manager is gone. Each return below sets
    // it first; a return that did not would leave joined callers waiting.
    const Engine::TaskCompletionSource<bool> completion;
    m_loadingChaptersConfigTcs = completion;
    if (!m_chaptersConfigUrl || !IsSetUrlAllowed(*m_chaptersConfigUrl)) {
        completion.SetResult(false);
        co_return false;
    }
    // m_alive goes with the manager, so once this has expired no member may be touched.
    const std::weak_ptr<const bool> alive = m_alive;
    const std::optional<std::string> path = co_await Downloader().DownloadFile(*m_chaptersConfigUrl);
    if (alive.expired()) {
        completion.SetResult(false);
        co_return false;
    }
    if (!path || path->empty()) {
        completion.SetResult(false);
        co_return false;
    }
    m_chapterConfigDownloaded = LoadChaptersConfigFromFile(*m_chaptersConfigUrl);
    const bool valid = m_chapterConfigDownloaded && m_chapterConfigDownloaded->IsValid();
    m_isChaptersConfigLoaded = valid;
    completion.SetResult(valid);
    co_return valid;
}

Engine::Task<void> ZorvikGameChapterLevelManager::Update() {
    std::shared_ptr<ZorvikGameChaptersConfig> config;
    bool raiseEvent = false;
    if (m_chaptersConfig && m_isChaptersConfigLoaded) {
        config = m_chaptersConfig;
    } else {
        const bool loaded = co_await LoadChaptersConfig();
        if (!loaded) co_return;
        config = m_chapterConfigDownloaded;
        raiseEvent = true;
    }
    if (!config || !config->LevelPackConfigs) co_return;

    std::set<std::string> seen; // hashes of this set's entries walked so far
    for (const LevelPackConfig& pack : *config->LevelPackConfigs) {
        // Packs are taken whole: with the limit at 25, packs 1..20 and 21..40 are taken and 41..60
        // is left for a later call.
        if (pack.From > m_downloadTillLevelNumber) continue;
        const std::string hash = HashKey(pack);
        const bool queued = std::any_of(m_levelPacksToLoad.begin(), m_levelPacksToLoad.end(),
                                        [&](const LevelPackConfig& other) { return HashKey(other) == hash; });
        // The insert comes before the check for held packs, so a repeated hash is noticed even
        // when its first pack needs no download. The queue can also hold packs of a call that is
        // still running.
        if (!seen.insert(hash).second || queued) {
            Engine::Log::Warning("{} from {} has the hash {} of another pack of the set; it is skipped.", pack.ToString(),
                                 pack.FileUrl.value_or(std::string()), hash);
            continue;
        }
        // The hash alone decides: a pack fetched for an earlier set under another URL is reused,
        // and PackPath finds it by the stored URL.
        if (m_packsHashUrlMap.count(hash) != 0) continue;
        m_levelPacksToLoad.push_back(pack);
    }

    // LoadQueuedPack reads this to decide whether a built-in URL is acceptable for a pack, so it
    // must be set before loading starts.
    m_packsFromBuiltInSet = raiseEvent ? IsBuiltInUrl(m_chaptersConfigUrl.value_or(std::string())) : m_currentSetIsBuiltIn;
    const bool held = co_await LoadLevelPacks();
    // Leaving here comes before the switch, so this call changes neither the current set nor the
    // stored URL.
    if (!held) co_return;
    if (m_chapterConfigDownloaded) {
        SetChaptersConfig(std::move(m_chapterConfigDownloaded));
        m_chapterConfigDownloaded = nullptr;
        m_currentSetIsBuiltIn = IsBuiltInUrl(m_chaptersConfigUrl.value_or(std::string()));
        Settings().SetString(KeyChaptersConfigFileUrl, m_chaptersConfigUrl.value_or(std::string()));
        // Raised after the switch, so a handler that asks for levels is answered from the new set.
        if (raiseEvent) ChaptersConfigLoaded.Invoke();
    }
    Settings().Save();
}

Engine::Task<bool> ZorvikGameChapterLevelManager::LoadLevelPacks() {
    if (m_levelPacksToLoad.empty()) co_return true;
    // The caller gets false, but its packs stay queued; a running LoadLevelPacks goes on until the
    // queue is empty and so takes them too.
    if (m_isLoadingLevelPacks) {
        Engine::Log::Warning("Tried to start downloading new level packs before finishing downloading previous ones!");
        co_return false;
    }
    m_isLoadingLevelPacks = true;
    while (!m_levelPacksToLoad.empty()) {
        const bool loaded = co_await LoadQueuedPack();
        // The flag needs no reset here: StopLoading has done it, or the manager is gone and no
        // member may be touched.
        if (!loaded) co_return false;
    }
    m_isLoadingLevelPacks = false;
    co_return true;
}

// Loads just the head of the queue; the rest waits for another call.
Engine::Task<bool> ZorvikGameChapterLevelManager::LoadFirstLevelPack() {
    if (m_levelPacksToLoad.empty()) co_return true;
    if (m_isLoadingLevelPacks) {
        Engine::Log::Warning("Tried to start downloading a new level pack before finishing previous downloads!");
        co_return false;
    }
    m_isLoadingLevelPacks = true;
    const bool loaded = co_await LoadQueuedPack();
    if (!loaded) co_return false;
    m_isLoadingLevelPacks = false;
    co_return true;
}

Engine::Task<bool> ZorvikGameChapterLevelManager::LoadQueuedPack() {
    const LevelPackConfig pack = m_levelPacksToLoad.front();
    const std::string url = pack.FileUrl.value_or(std::string());
    // Only the game's own sets name built-in packs; a server's set names web addresses.
    if (!(m_packsFromBuiltInSet && IsBuiltInUrl(url)) && !SolVendar::DownloadCache::IsServerUrl(url, "Level pack " + pack.ToString())) {
        StopLoading();
        co_return false;
    }
    const std::weak_ptr<const bool> alive = m_alive;
    const std::optional<std::string> path = co_await Downloader().DownloadFile(url);
    if (alive.expired()) co_return false;
    if (!path) {
        Engine::Log::Error("Failed to load LevelPack from {}. Aborting loading.", url);
        StopLoading();
        co_return false;
    }
    if (!IsLevelPackValid(*path, pack)) {
        Engine::Log::Error("File for {} from {} is not valid. Aborting loading.", pack.ToString(), url);
        StopLoading();
        co_return false;
    }
    // The hash is recorded only once the file has passed, and after each pack, so when a later
    // pack fails the ones before it are not queued again.
    m_packsHashUrlMap.emplace(HashKey(pack), url);
    SolVendar::SettingsStoreEx::SetObject(Settings(), PacksHashesKey, m_packsHashUrlMap);
    if (!m_levelPacksToLoad.empty()) m_levelPacksToLoad.pop_front();
    co_return true;
}

void ZorvikGameChapterLevelManager::StopLoading() {
    m_levelPacksToLoad.clear();
    m_isLoadingLevelPacks = false;
}

bool ZorvikGameChapterLevelManager::IsLevelPackValid(const std::filesystem::path& filePath, const LevelPackConfig& config) {
    std::error_code error;
    if (!std::filesystem::exists(filePath, error)) {
        Engine::Log::Error("There is no file for {}", config.ToString());
        return false;
    }
    // From 21, To 40 needs 20 lines; From 5, To 3 gives -1 and still asks for 1. The 64-bit type
    // keeps the difference from overflowing. Lines past that number are not looked at.
    const std::int64_t needed = std::max<std::int64_t>(static_cast<std::int64_t>(config.To) - config.From + 1, 1);
    try {
        PackLineReader reader(filePath);
        if (!reader.IsOpen()) throw Engine::IoError("The file " + filePath.string() + " cannot be opened.");
        for (std::int64_t i = 0; i < needed; ++i) {
            const std::string* line = reader.Line(i);
            // Thrown to reach the catch below, so a file that is too short is logged and discarded
            // like one with a malformed line.
            if (!line) throw Engine::IoError(config.ToString() + " ends after " + std::to_string(i) + " lines.");
            if (!ParseLine(*line)) {
                Engine::Log::Error("Can't parse LevelData in line {} in {} at {}", i, config.ToString(), filePath.string());
                DeleteFile(filePath);
                return false;
            }
        }
    } catch (const std::exception& e) {
        Engine::Log::Exception(e);
        DeleteFile(filePath);
        return false;
    }
    return true;
}

void ZorvikGameChapterLevelManager::DeleteFile(const std::filesystem::path& filePath) {
    Engine::Log::Error("File {} is not a valid LevelPack. File will be deleted.", filePath.string());
    SolVendar::DownloadCache::Discard(Downloader(), filePath); // refuses any file outside the cache
}

// A file is cached under the URL it was downloaded from, which may differ from the one this set
// gives for the same hash, so the map is asked first. A missing file or a URL the downloader
// throws on gives none.
std::optional<std::filesystem::path> ZorvikGameChapterLevelManager::PackPath(const LevelPackConfig& pack) {
    std::string url;
    if (const auto it = m_packsHashUrlMap.find(HashKey(pack)); it != m_packsHashUrlMap.end()) {
        url = it->second;
    } else {
        Engine::Log::Warning("Tried loading level pack with hash {}, but no stored level pack with such hash found! Using "
                             "original url from level pack.",
                             HashKey(pack));
        url = pack.FileUrl.value_or(std::string());
    }
    try {
        std::filesystem::path path = Downloader().LocalFilenameForUrl(url);
        std::error_code error;
        if (!std::filesystem::exists(path, error)) return std::nullopt;
        return path;
    } catch (const std::exception& e) {
        Engine::Log::Exception(e);
        return std::nullopt;
    }
}

// Opens the pack file anew on each call, so a run of levels is cheaper to read with one
// GetLevelConfigs call.
std::optional<LevelConfig> ZorvikGameChapterLevelManager::GetLevelConfig(int levelNumber) {
    std::vector<LevelConfig> levels = GetLevelConfigs(levelNumber, 1);
    if (levels.empty()) return std::nullopt;
    return std::move(levels.front());
}

std::vector<LevelConfig> ZorvikGameChapterLevelManager::GetLevelConfigs(int first, int count) {
    std::vector<LevelConfig> levels;
    if (!m_chaptersConfig || count <= 0) return levels;
    // Caps the allocation made up front, not the result: a count of 100000 reserves 256 and the
    // vector grows as needed.
    levels.reserve(static_cast<std::size_t>(std::min(count, 256)));
    const LevelPackConfig* openPack = nullptr;
    std::optional<PackLineReader> reader;
    // Counted in 64 bits so that first + count cannot overflow an int.
    for (std::int64_t number = first; number < static_cast<std::int64_t>(first) + count; ++number) {
        const LevelPackConfig* pack = m_chaptersConfig->GetLevelPack(number);
        if (!pack) break;
        const std::int64_t line = number - pack->From;
        // The reader cannot go back, so the file is opened again when the pack changes or the line
        // has been passed. As numbers rise by one, each further level of the same pack costs one
        // more line.
        if (pack != openPack || !reader || reader->Next() > line) {
            const std::optional<std::filesystem::path> path = PackPath(*pack);
            if (!path) break;
            reader.emplace(*path);
            openPack = pack;
            if (!reader->IsOpen()) {
                Engine::Log::Error("The level pack file {} cannot be opened.", path->string());
                break;
            }
        }
        try {
            const std::string* text = reader->Line(line);
            if (!text) break;
            std::optional<LevelConfig> level = ParseLine(*text);
            if (!level) break;
            levels.push_back(std::move(*level));
        } catch (const std::exception& e) {
            // A bad line ends the run, but the levels read before it are still returned.
            Engine::Log::Exception(e);
            break;
        }
    }
    return levels;
}

std::shared_ptr<ZorvikGameChaptersConfig> ZorvikGameChapterLevelManager::LoadChaptersConfigFromFile(std::string_view url) {
    std::string path;
    try {
        path = Downloader().LocalFilenameForUrl(url);
    } catch (const std::exception& e) {
        Engine::Log::Exception(e);
        return nullptr;
    }
    // A server's set is what it claims or nothing; the game's own is read as it is.
    std::optional<Engine::StrictJsonReading> strict;
    if (!IsBuiltInUrl(url)) strict.emplace();
    std::optional<ZorvikGameChaptersConfig> read =
        SolVendar::JSON::DeserializeFromFile<std::optional<ZorvikGameChaptersConfig>>(path, std::nullopt);
    strict.reset();
    if (!read) return nullptr;
    auto config = std::make_shared<ZorvikGameChaptersConfig>(std::move(*read));
    // Update queues packs in this order, so lower levels are fetched first; the stable sort keeps
    // the file's order for packs with the same From.
    if (config && config->LevelPackConfigs)
        std::stable_sort(config->LevelPackConfigs->begin(), config->LevelPackConfigs->end(),
                         [](const LevelPackConfig& a, const LevelPackConfig& b) { return a.From < b.From; });
    return config;
}

void ZorvikGameChapterLevelManager::ResolveCurrentConfig() {
    const std::string url = Settings().GetString(KeyChaptersConfigFileUrl, BuiltInConfigUrl);
    // A refused URL leaves the current set as it was, whereas a set file that cannot be read,
    // further down, leaves the manager with none.
    if (url.empty() || !IsSetUrlAllowed(url)) return;
    m_currentSetIsBuiltIn = IsBuiltInUrl(url);
    SetChaptersConfig(LoadChaptersConfigFromFile(url));
}

// Tells whether the current set has a chapter for the number, not whether the level's pack is
// held.
bool ZorvikGameChapterLevelManager::DoesLevelExist(int levelNumber) const {
    return m_chaptersConfig && m_chaptersConfig->GetChapter(levelNumber) != nullptr;
}

// Matches by address, so the argument has to be an element of the current set's own list; an equal
// copy gives -1. Without a current set or its chapter list the answer is 0.
int ZorvikGameChapterLevelManager::IndexOfChapter(const ZorvikGameChapterConfig& chapterConfig) const {
    if (!m_chaptersConfig || !m_chaptersConfig->Chapters) return 0;
    const auto& chapters = *m_chaptersConfig->Chapters;
    for (std::size_t i = 0; i < chapters.size(); ++i)
        if (&chapters[i] == &chapterConfig) return static_cast<int>(i);
    return -1;
}

} // namespace Client::Runtime
