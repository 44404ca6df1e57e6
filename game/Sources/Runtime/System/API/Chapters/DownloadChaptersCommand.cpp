/*
 * Brings the level, order and chapter configurations in line with the chapter set the server
 * names, then publishes the chapter assets. Execute decides whether to rebuild, snapshots the
 * three shared configurations, clears them, loads the set through the manager and refills them, or
 * restores the snapshots when no level comes out. Files are written next, and the set's name is
 * stored only after the assets are resolved, so an interrupted run is not taken for a finished
 * one. The configurations are edited in place, because other holders share the same objects.
 */
#include "game/Sources/Runtime/System/API/Chapters/DownloadChaptersCommand.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>
#include <system_error>
#include <unordered_set>
#include <utility>

#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Json/Json.h"
#include "engine/Tasks/InTime.h"
#include "game/Sources/Runtime/Configuration/ChapterConfigurationExtensions.h"
#include "game/Sources/Runtime/Configuration/LevelsLayoutConfig.h"
#include "game/Sources/Runtime/Configuration/Chapters/ZorvikGameChapterLevelManager.h"
#include "packages/platform/Downloader/DownloadCache.h"
#include "packages/platform/Downloader/FileDownloader.h"

namespace Client::Runtime {

namespace {

// Level positions are summed in 64 bits and saturate here, so large counts in a set can't wrap to
// negative positions.
int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

DownloadChaptersCommand::DownloadChaptersCommand(DownloadChaptersDependencies dependencies)
    : m_dependencies(std::move(dependencies)) {
    // Missing configurations and states become empty objects, so the methods below dereference
    // them unchecked. The manager, profile, connection check and the two asset commands may stay
    // null and are tested where they are used.
    if (!m_dependencies.levels) m_dependencies.levels = std::make_shared<LevelsConfiguration>();
    if (!m_dependencies.order) m_dependencies.order = std::make_shared<LevelsOrderConfiguration>();
    if (!m_dependencies.chapters) m_dependencies.chapters = std::make_shared<ChaptersConfiguration>();
    if (!m_dependencies.levelsLoading) m_dependencies.levelsLoading = std::make_shared<LevelsLoadingConfiguration>();
    if (!m_dependencies.firstChapter) m_dependencies.firstChapter = std::make_shared<FirstChapterState>();
    if (!m_dependencies.firstLocalChapter) m_dependencies.firstLocalChapter = std::make_shared<FirstLocalChapterState>();
    if (!m_dependencies.currentChapter) m_dependencies.currentChapter = std::make_shared<CurrentChapterState>();
    if (!m_dependencies.ready) m_dependencies.ready = std::make_shared<DownloadChaptersReadyState>();
    if (!m_dependencies.write) m_dependencies.write = &Engine::AtomicFile::Write;
}

// Looked up on each call and not in the constructor, so a runtime has to exist only when the
// fallback is really used.
Engine::ISettingsStore& DownloadChaptersCommand::Settings() const {
    return m_dependencies.settings ? *m_dependencies.settings : Engine::Runtime::Current().Settings();
}

SolVendar::IFileDownloader& DownloadChaptersCommand::Downloader() const {
    return m_dependencies.downloader ? *m_dependencies.downloader : SolVendar::FileDownloader::Instance();
}

std::filesystem::path DownloadChaptersCommand::Folder() const {
    if (!m_dependencies.persistentDataPath.empty()) return m_dependencies.persistentDataPath;
    return Engine::Runtime::Current().App().PersistentDataPath();
}

std::filesystem::path DownloadChaptersCommand::LevelsConfigurationPath() const {
    return Folder() / "LevelsConfiguration.json";
}
std::filesystem::path DownloadChaptersCommand::LevelsOrderConfigurationPath() const {
    return Folder() / std::string(LevelsOrderConfiguration::FileName);
}
std::filesystem::path DownloadChaptersCommand::ChaptersConfigurationPath() const {
    return Folder() / std::string(ChaptersConfiguration::FileName);
}

Engine::Task<void> DownloadChaptersCommand::Execute(std::shared_ptr<const SolVendar::GameServer::InitCallResponse> initCallResponse,
                                                    Engine::CancellationToken cancellationToken) {
    if (!initCallResponse) {
        Engine::Log::Info("InitCallResponse is null.");
        co_await FirstChapterIntoBoth(cancellationToken);
        co_return;
    }
    // The set is identified by the local file name its address maps to, not by the address itself.
    // Two addresses with the same local name count as the same set.
    const std::optional<std::string> url = initCallResponse->ConfigUrl(ConfigName);
    std::string fileName;
    // A server names a web address, or asks for the game's own built-in set by its name.
    if (url && (*url == ZorvikGameChapterLevelManager::BuiltInConfigUrl ||
                SolVendar::DownloadCache::IsServerUrl(*url, "DownloadChaptersCommand"))) {
        try {
            fileName = std::filesystem::path(Downloader().LocalFilenameForUrl(*url)).filename().string();
        } catch (const std::exception& e) {
            // The name stays empty after a failure, which leads into the branch below.
            Engine::Log::Exception(e);
        }
    }
    if (fileName.empty()) {
        Engine::Log::Error("DownloadChaptersCommand: the init-call response names no usable \"{}\"; the levels stay as they are.",
                           ConfigName);
        co_await FirstChapterIntoBoth(cancellationToken);
        co_return;
    }

    // Has to be taken before Clear, which empties these same objects. The level and chapter
    // records are held by shared pointers, and a rebuild replaces records without editing them, so
    // copying the containers is enough.
    const Snapshots snapshots{*m_dependencies.levels, *m_dependencies.order, *m_dependencies.chapters};
    bool saved = true;
    const std::string stored = Settings().GetString(ChaptersConfigFileName);
    bool rebuild = stored.empty() || stored != fileName;
    // The connection is asked about only for an unchanged set that is running low; a new set goes
    // straight to the rebuild.
    if (!rebuild && ShouldDownloadAdditionalLevels()) {
        const AsyncResultConnection connection = co_await CheckConnection(cancellationToken);
        rebuild = connection.connected;
    }
    if (rebuild) {
        // UpdateLevelsConfiguration appends, so the lists must be empty first. They stay empty
        // while the load is awaited, until they are refilled or restored.
        Clear();
        const LoadedSet loaded = co_await LoadChaptersConfigAsync(*url, cancellationToken);
        // When no level was added, the files on disk still match the restored configurations, so
        // neither they nor the saved level are touched.
        if (UpdateLevelsConfiguration(loaded.set.get(), snapshots)) {
            DeleteSavedLevel();
            saved = SaveConfigurations();
        }
        // Overrides the default of true, so a download that is merely late is tried again at the
        // next start.
        if (!loaded.inTime) saved = false;
    }

    co_await ResolveChapterAssets(cancellationToken);
    // Comes after the files are written: the stored name claims that they hold this set.
    if (saved) Settings().SetString(ChaptersConfigFileName, fileName);
    m_dependencies.ready->SetValue(true);
}

Engine::Task<DownloadChaptersCommand::AsyncResultConnection> DownloadChaptersCommand::CheckConnection(
    Engine::CancellationToken token) {
    if (!m_dependencies.connection) co_return AsyncResultConnection{false};
    try {
        const bool connected = co_await m_dependencies.connection->Execute(token);
        co_return AsyncResultConnection{connected};
    } catch (const std::exception& e) {
        Engine::Log::Exception(e);
        co_return AsyncResultConnection{false};
    }
}

bool DownloadChaptersCommand::ShouldDownloadAdditionalLevels() const {
    if (m_dependencies.levelsLoading->UseLocalLevelsOnly) return false;
    const std::int64_t current = m_dependencies.profile ? m_dependencies.profile->CurrentLevel() : 0;
    const auto& order = m_dependencies.order->Levels;
    // With 25 entries and current level 18, 7 are left and more are needed; at level 15 exactly 10
    // are left and the record check below decides.
    if (static_cast<std::int64_t>(order.size()) - current < DownloadTillLevelNumber) return true;
    if (current < 0) return true;
    // The index is in range: the checks above leave a current level that is not negative and has
    // at least 10 entries from it to the end.
    const std::optional<std::string>& id = order[static_cast<std::size_t>(current)].first;
    if (!m_dependencies.levels->Levels) return true;
    // An entry in the order is not enough, since the level can only be played from its record. Two
    // missing ids compare equal here.
    for (const auto& level : *m_dependencies.levels->Levels)
        if (level && level->Id() == id) return false;
    return true;
}

// Also creates the two optional lists when they are absent, because UpdateLevelsConfiguration
// dereferences them unchecked. ChapterSetId is left alone.
void DownloadChaptersCommand::Clear() {
    if (m_dependencies.chapters->ChaptersOrder) m_dependencies.chapters->ChaptersOrder->clear();
    else m_dependencies.chapters->ChaptersOrder.emplace();
    if (m_dependencies.levels->Levels) m_dependencies.levels->Levels->clear();
    else m_dependencies.levels->Levels.emplace();
    m_dependencies.order->Levels.clear();
}

// Assigns the contents back and keeps the objects, so everyone sharing them sees the old values
// again.
void DownloadChaptersCommand::Restore(const Snapshots& snapshots) {
    m_dependencies.order->Levels = snapshots.order.Levels;
    m_dependencies.chapters->ChaptersOrder = snapshots.chapters.ChaptersOrder;
    m_dependencies.chapters->ChapterSetId = snapshots.chapters.ChapterSetId;
    m_dependencies.levels->Levels = snapshots.levels.Levels;
}

Engine::Task<DownloadChaptersCommand::LoadedSet> DownloadChaptersCommand::LoadChaptersConfigAsync(std::string url,
                                                                                                   Engine::CancellationToken token) {
    // By default there is no set but the load counts as in time, so a missing manager or an
    // exception reads as a set that can't be loaded, not as a late one.
    LoadedSet loaded;
    if (!m_dependencies.manager) co_return loaded;
    try {
        const std::int64_t current = m_dependencies.profile ? m_dependencies.profile->CurrentLevel() : 0;
        // Both setters come before Update, which works from them. Current level 42 gives a target
        // of 52.
        m_dependencies.manager->SetDownloadTillLevelNumber(ClampToInt(current + DownloadTillLevelNumber));
        m_dependencies.manager->SetChaptersConfigUrl(url);
        Engine::Task<void> update = m_dependencies.manager->Update();
        if (!co_await Engine::InTime(update, DownloadBound, token)) {
            if (!token.IsCancellationRequested())
                Engine::Log::Warning("DownloadChaptersCommand: the chapter set was not downloaded within {} ms; the levels stay as "
                                     "they are for this start",
                                     DownloadBound.count());
            // The unfinished task moves into a member because the local one would be destroyed on
            // return. A later late download takes its place.
            m_lateUpdate = std::move(update);
            loaded.inTime = false;
            co_return loaded;
        }
        // Awaiting the task itself lets a failure it carries reach the catch below.
        co_await update;
        if (token.IsCancellationRequested()) co_return loaded;
        loaded.set = m_dependencies.manager->LoadChaptersConfigFromFile(url);
    } catch (const std::exception& e) {
        Engine::Log::Error("Error loading chapters config: {}", e.what());
    }
    co_return loaded;
}

bool DownloadChaptersCommand::Rebuild(const ZorvikGameChaptersConfig* set) {
    // Same order as in Execute: snapshot, then clear, then refill.
    const Snapshots snapshots{*m_dependencies.levels, *m_dependencies.order, *m_dependencies.chapters};
    Clear();
    return UpdateLevelsConfiguration(set, snapshots);
}

bool DownloadChaptersCommand::UpdateLevelsConfiguration(const ZorvikGameChaptersConfig* set, const Snapshots& snapshots) {
    // Callers have cleared the configurations by now, so even this early exit has to restore them.
    if (!set || !set->Chapters || !m_dependencies.manager) {
        Restore(snapshots);
        return false;
    }
    auto& order = m_dependencies.order->Levels;
    auto& levels = *m_dependencies.levels->Levels;
    auto& chapters = *m_dependencies.chapters->ChaptersOrder;
    // Counted from the entries already in the order, 0 after Clear. Chapters of 20 and 30 levels
    // then cover positions 0 to 19 and 20 to 49: the second starts at chapterStart 20 and ends at
    // 0 + 50 - 1.
    const std::int64_t a = static_cast<std::int64_t>(order.size());
    std::int64_t chapterStart = a;
    std::int64_t sum = 0;
    std::int64_t n = 0;
    m_dependencies.chapters->ChapterSetId = set->Id;

    // Ids of the records held, so that each check is constant time.
    std::unordered_set<std::string> ids;
    // Records without an id share this one flag, as if they all had the same id.
    bool nullId = false;
    for (const auto& level : levels) {
        if (!level) continue;
        if (level->Id()) ids.insert(*level->Id());
        else nullId = true;
    }

    bool added = false;
    for (const ZorvikGameChapterConfig& chapter : *set->Chapters) {
        sum += chapter.LevelsCount;
        // A repeated chapter id keeps its first entry, but its levels are still read and counted.
        if (!chapters.Find(chapter.Id))
            chapters.Set(chapter.Id, std::make_shared<ChapterConfiguration>(chapter.Name, ClampToInt(chapterStart),
                                                                            ClampToInt(a + sum - 1), chapter.AssetBundleKey()));
        // The bound on n keeps n + 1 within int for the call below.
        if (chapter.LevelsCount > 0 && n < std::numeric_limits<int>::max()) {
            // Level numbers start at 1. After a full chapter of 20 the next one asks from 21; if
            // only 12 of the 20 came back, n becomes 13 and the next one asks from 14.
            std::vector<LevelConfig> read = m_dependencies.manager->GetLevelConfigs(
                static_cast<int>(n + 1), chapter.LevelsCount);
            for (LevelConfig& level : read) {
                const std::optional<std::string>& id = level.LayoutConfig.Id;
                // The order takes every level read, repeats included, while the record list holds
                // each id once. The id is a reference into the level, so it must be used before
                // the level is moved below.
                order.emplace_back(id, nullptr);
                // The exchange returns the old flag, so the first record without an id is fresh
                // and later ones are not.
                const bool fresh = id ? ids.insert(*id).second : !std::exchange(nullId, true);
                if (fresh) {
                    levels.push_back(std::make_shared<LevelConfiguration>(std::move(level).ToLevelConfiguration()));
                    added = true;
                }
            }
            // A missing level counts its number too: the next chapter asks for the ones after it.
            n += static_cast<std::int64_t>(read.size()) + (static_cast<int>(read.size()) < chapter.LevelsCount ? 1 : 0);
        }
        // Moves by the declared count, even when fewer levels were read, so chapter ranges follow
        // the set and not the packs.
        chapterStart += chapter.LevelsCount;
    }
    // Also undoes the new ChapterSetId and any chapters entered above.
    if (!added) Restore(snapshots);
    return added;
}

bool DownloadChaptersCommand::SaveConfigurations() {
    struct File {
        std::filesystem::path path;
        std::string text;
        const char* what;
    };
    std::vector<File> files;
    // All three texts are built before the first write, so a failure to serialize leaves every
    // file as it was.
    try {
        LevelsLayoutConfig layouts;
        if (m_dependencies.levels->Levels) {
            layouts.Levels.reserve(m_dependencies.levels->Levels->size());
            for (const auto& level : *m_dependencies.levels->Levels)
                if (level) layouts.Levels.emplace_back(*level);
        }
        files.push_back(File{LevelsConfigurationPath(), Engine::Json(layouts).dump(2), "levels configuration"});
        files.push_back(File{LevelsOrderConfigurationPath(), Engine::Json(*m_dependencies.order).dump(2),
                             "configuration LevelsOrderConfiguration"});
        files.push_back(File{ChaptersConfigurationPath(), Engine::Json(*m_dependencies.chapters).dump(2),
                             "configuration ChaptersConfiguration"});
    } catch (const std::exception& e) {
        Engine::Log::Error("Error saving levels configuration: {}", e.what());
        return false;
    }
    // Levels first: an order or a chapter map never names what the levels file lacks.
    for (const File& file : files) {
        // Stops at the first failure. Files already written stay, and the false result keeps the
        // set's name from being stored.
        const Engine::FileWriteResult result = m_dependencies.write(file.path, file.text);
        if (!result) {
            Engine::Log::Error("Error saving {} to {}: {}", file.what, file.path.string(), result.error);
            return false;
        }
    }
    return true;
}

void DownloadChaptersCommand::DeleteSavedLevel() {
    // The error code overloads don't throw, and a file that does not exist is no error, so only a
    // real failure is logged.
    std::error_code error;
    const std::filesystem::path path = Folder() / std::string(SavedLevelFileName);
    if (std::filesystem::exists(path, error)) std::filesystem::remove(path, error);
    if (error) Engine::Log::Error("Failed to delete {}: {}", path.string(), error.message());
}

Engine::Task<std::shared_ptr<ChapterAsset>> DownloadChaptersCommand::ChapterAssetAt(int index, Engine::CancellationToken token) {
    const ChaptersConfiguration& chapters = *m_dependencies.chapters;
    if (chapters.Count() == 0 || !m_dependencies.getChapterAsset) co_return nullptr;
    // A negative index means the last chapter: with 5 chapters, -1 becomes 4.
    if (index < 0) index = static_cast<int>(chapters.Count()) - 1;
    const std::shared_ptr<ChapterConfiguration> chapter = chapters.GetChapterByIndex(index);
    if (!chapter) co_return nullptr;
    // Stays null when the command throws, so callers publish an empty asset and the run goes on.
    std::shared_ptr<ChapterAsset> asset;
    try {
        asset = co_await m_dependencies.getChapterAsset->Execute(chapter->AssetBundleKey().value_or(std::string()), token);
    } catch (const std::exception& e) {
        Engine::Log::Exception(e);
    }
    co_return asset;
}

Engine::Task<void> DownloadChaptersCommand::FirstChapterIntoBoth(Engine::CancellationToken token) {
    const std::shared_ptr<ChapterAsset> first = co_await ChapterAssetAt(0, token);
    m_dependencies.firstChapter->SetValue(first);
    m_dependencies.currentChapter->SetValue(first);
}

Engine::Task<void> DownloadChaptersCommand::ResolveChapterAssets(Engine::CancellationToken token) {
    const std::shared_ptr<ChapterAsset> first = co_await ChapterAssetAt(0, token);
    m_dependencies.firstChapter->SetValue(first);
    const int current = m_dependencies.profile ? m_dependencies.profile->CurrentLevel() : 0;
    const ChaptersConfiguration& chapters = *m_dependencies.chapters;
    // An empty map gives -1, which ChapterAssetAt never turns into an index because it returns
    // null for an empty map first.
    const int index = chapters.Count() == 0 ? -1 : ChapterConfigurationExtensions::GetChapterIndex(current, chapters)->Value();
    // At level 0 the first chapter is also the current one, so its asset is used again without a
    // second request.
    if (current != 0) {
        const std::shared_ptr<ChapterAsset> asset = co_await ChapterAssetAt(index, token);
        m_dependencies.currentChapter->SetValue(asset);
    } else {
        m_dependencies.currentChapter->SetValue(first);
    }

    // What follows concerns only a player in the first chapter; for others the states are final
    // here.
    if (index != 0 || chapters.Count() == 0) co_return;
    const std::shared_ptr<ChapterConfiguration> chapter = chapters.GetChapterByIndex(0);
    const std::string key = chapter && chapter->AssetBundleKey() ? *chapter->AssetBundleKey() : std::string();
    // A stored value of 1 or more for this bundle keeps the assets published above.
    if (Settings().GetInt("bundle_" + key) >= 1) co_return;
    // The local asset is fetched only while its state is empty; a value already there is reused.
    if (!m_dependencies.firstLocalChapter->Value() && m_dependencies.getLocalChapterAsset)
        m_dependencies.firstLocalChapter->SetValue(m_dependencies.getLocalChapterAsset->Execute(key));
    // Both states take the local state's value, replacing what was published earlier in this
    // method.
    m_dependencies.firstChapter->SetValue(m_dependencies.firstLocalChapter->Value());
    m_dependencies.currentChapter->SetValue(m_dependencies.firstLocalChapter->Value());
}

} // namespace Client::Runtime
