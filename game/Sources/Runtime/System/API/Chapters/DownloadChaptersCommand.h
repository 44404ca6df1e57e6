#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Io/AtomicFile.h"
#include "engine/Storage/ISettingsStore.h"
#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/Task.h"
#include "game/Sources/Runtime/Configuration/Chapters/IZorvikGameChapterLevelManager.h"
#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"
#include "game/Sources/Runtime/Configuration/DownloadReadyStates.h"
#include "game/Sources/Runtime/Configuration/LevelsConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsLoadingConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsOrderConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/API/Chapters/IGetLocalChapterAssetCommand.h"
#include "game/Sources/Runtime/System/AssetBundle/ChapterAssetStates.h"
#include "game/Sources/Runtime/System/Audio/BackgroundMusicInputs.h"
#include "game/Sources/Runtime/System/Connection/ICheckInternetConnectionCommand.h"
#include "packages/platform/Downloader/IFileDownloader.h"
#include "packages/platform/GameServer/InitCallResponse.h"

namespace Client::Runtime {

struct DownloadChaptersDependencies {
    std::shared_ptr<IZorvikGameChapterLevelManager> manager;
    std::shared_ptr<LevelsConfiguration> levels;
    std::shared_ptr<LevelsOrderConfiguration> order;
    std::shared_ptr<ChaptersConfiguration> chapters;
    std::shared_ptr<PlayerProfile> profile;
    std::shared_ptr<const LevelsLoadingConfiguration> levelsLoading; // null: defaults
    std::shared_ptr<IGetChapterAssetCommand> getChapterAsset;
    std::shared_ptr<IGetLocalChapterAssetCommand> getLocalChapterAsset;
    std::shared_ptr<FirstChapterState> firstChapter;
    std::shared_ptr<FirstLocalChapterState> firstLocalChapter;
    std::shared_ptr<CurrentChapterState> currentChapter;
    std::shared_ptr<DownloadChaptersReadyState> ready;
    std::shared_ptr<ICheckInternetConnectionCommand> connection;
    std::shared_ptr<SolVendar::IFileDownloader> downloader; // null: the application's download cache
    Engine::ISettingsStore* settings = nullptr;             // null: the current runtime's store
    std::filesystem::path persistentDataPath;               // empty: the current runtime's
    // Writes one level file; null: Engine::AtomicFile::Write.
    std::function<Engine::FileWriteResult(const std::filesystem::path&, std::string_view)> write;
};

// Keeps the level records, the order and the chapter map in step with the chapter set that the
// init-call response names under "chapter_set", then resolves the chapter assets for the lobby.
// - A set other than the one applied last ("ChaptersConfigFileName"): the three are rebuilt from
//   it. The same set: they are rebuilt only when fewer than 10 levels are left (or the current
//   level has no record) and the connection check answers true.
// - A rebuild that adds no level (the set can't be loaded, or gives none) puts the three back
//   as they were; one that adds levels deletes "saved_level.json" and writes the files, each
//   atomically, levels first, then order, then chapters. A failed write is logged and leaves
//   "ChaptersConfigFileName" unwritten, so that the next start rebuilds.
// - The set and its packs are waited for at most DownloadBound in all: a download not done by
//   then counts as a set that can't be loaded for this start, except that the set is not
//   marked applied, so the next start rebuilds from what the download stored meanwhile.
// - No response, or one without "chapter_set": the first chapter's asset goes into the first
//   and the current chapter states, and nothing else changes.
// Main thread; the command must outlive its run.
class DownloadChaptersCommand final {
public:
    static constexpr std::string_view ConfigName = "chapter_set";
    static constexpr std::string_view ChaptersConfigFileName = "ChaptersConfigFileName";
    static constexpr int DownloadTillLevelNumber = 10;
    static constexpr std::string_view SavedLevelFileName = "saved_level.json";
    // The start-up's network bound.
    static constexpr std::chrono::milliseconds DownloadBound{3000};

    explicit DownloadChaptersCommand(DownloadChaptersDependencies dependencies);

    Engine::Task<void> Execute(std::shared_ptr<const SolVendar::GameServer::InitCallResponse> initCallResponse,
                               Engine::CancellationToken cancellationToken = Engine::CancellationToken::None());

    // Clears the three configurations and refills them from the set through the manager's
    // current set, as a run does; when no level is added they are put back as they were.
    // Whether a level was added. Nothing is written.
    bool Rebuild(const ZorvikGameChaptersConfig* set);

    std::filesystem::path LevelsConfigurationPath() const;
    std::filesystem::path LevelsOrderConfigurationPath() const;
    std::filesystem::path ChaptersConfigurationPath() const;

    const DownloadChaptersDependencies& Dependencies() const noexcept { return m_dependencies; }

private:
    struct Snapshots {
        LevelsConfiguration levels;
        LevelsOrderConfiguration order;
        ChaptersConfiguration chapters;
    };

    struct AsyncResultConnection {
        bool connected = false;
    };

    struct LoadedSet {
        std::shared_ptr<ZorvikGameChaptersConfig> set;
        bool inTime = true;
    };

    bool ShouldDownloadAdditionalLevels() const;
    // The connection check's answer; false without a check or when it fails.
    Engine::Task<AsyncResultConnection> CheckConnection(Engine::CancellationToken token);
    void Clear();
    void Restore(const Snapshots& snapshots);
    Engine::Task<LoadedSet> LoadChaptersConfigAsync(std::string url, Engine::CancellationToken token);
    // Whether a level record was added; none added puts the snapshots back.
    bool UpdateLevelsConfiguration(const ZorvikGameChaptersConfig* set, const Snapshots& snapshots);
    // Whether every file was written.
    bool SaveConfigurations();
    void DeleteSavedLevel();
    Engine::Task<void> ResolveChapterAssets(Engine::CancellationToken token);
    Engine::Task<void> FirstChapterIntoBoth(Engine::CancellationToken token);
    Engine::Task<std::shared_ptr<ChapterAsset>> ChapterAssetAt(int index, Engine::CancellationToken token);
    Engine::ISettingsStore& Settings() const;
    SolVendar::IFileDownloader& Downloader() const;
    std::filesystem::path Folder() const;

    DownloadChaptersDependencies m_dependencies;
    Engine::Task<void> m_lateUpdate; // a download past the bound, left to finish
};

} // namespace Client::Runtime
