#pragma once

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Storage/ISettingsStore.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "game/Sources/Runtime/Configuration/Chapters/IZorvikGameChapterLevelManager.h"
#include "packages/platform/Downloader/IFileDownloader.h"

namespace Client::Runtime {

// The level-pack manager: loads a chapter set, holds the packs that cover the levels ahead of
// the player and reads single levels out of them.
// - Packs held: hash -> the URL it was first downloaded from ("SVD_LevelPack_Hashes", rewritten
//   after every pack that passes its check). A pack is known by its hash alone: a hash held or
//   queued already is not fetched again, whatever URL a set gives it (a second entry with the
//   hash of another is skipped with a warning).
// - Update: loads the set at the URL unless one is current and loaded, queues the packs whose
//   From is at most DownloadTillLevelNumber, downloads and checks them in order; the first
//   failed pack stops the top-up. With every pack held, a waiting set becomes current, its URL
//   is stored under "SVD_ChaptersConfig_Url" and ChaptersConfigLoaded is raised. Update
//   completes without an error when downloads fail.
// - A pack file needs max(To - From + 1, 1) lines that parse; a short or broken file is deleted
//   (only ever a file of the download cache).
// - A server's set and its packs are named by web addresses only (SolVendar::DownloadCache);
//   "resources://" packs only from the built-in set. A server's set with a value of the wrong
//   type is not read at all.
// Main thread only.
class ZorvikGameChapterLevelManager final : public IZorvikGameChapterLevelManager {
public:
    static constexpr std::string_view BuiltInLevelsFolder = "BuiltInLevels";
    static constexpr std::string_view BuiltInConfigName = "config.json";
    static constexpr std::string_view BuiltInConfigUrl = "resources://BuiltInLevels/config";
    static constexpr std::string_view KeyChaptersConfigFileUrl = "SVD_ChaptersConfig_Url";
    static constexpr std::string_view PacksHashesKey = "SVD_LevelPack_Hashes";

    // Null downloader: the application's download cache; null settings: the current runtime's.
    explicit ZorvikGameChapterLevelManager(std::shared_ptr<SolVendar::IFileDownloader> downloader = nullptr,
                                           Engine::ISettingsStore* settings = nullptr);

    int ChaptersSetId() const override { return m_chaptersConfig ? m_chaptersConfig->Id : -1; }
    void SetChaptersConfigUrl(std::optional<std::string> url) override { m_chaptersConfigUrl = std::move(url); }
    const std::optional<std::string>& ChaptersConfigUrl() const noexcept { return m_chaptersConfigUrl; }
    int DownloadTillLevelNumber() const override { return m_downloadTillLevelNumber; }
    void SetDownloadTillLevelNumber(int levelNumber) override { m_downloadTillLevelNumber = levelNumber; }

    Engine::Task<void> Update() override;
    std::optional<LevelConfig> GetLevelConfig(int levelNumber) override;
    std::vector<LevelConfig> GetLevelConfigs(int first, int count) override;
    std::shared_ptr<ZorvikGameChaptersConfig> LoadChaptersConfigFromFile(std::string_view url) override;
    void ResolveCurrentConfig() override;

    const std::shared_ptr<ZorvikGameChaptersConfig>& ChaptersConfig() const noexcept { return m_chaptersConfig; }
    // Stores the set and numbers its chapters; null logs "ChaptersConfig is null".
    void SetChaptersConfig(std::shared_ptr<ZorvikGameChaptersConfig> config);
    const std::map<std::string, std::string>& PacksHashUrlMap() const noexcept { return m_packsHashUrlMap; }

    // Shared by concurrent callers: one load at a time.
    Engine::Task<bool> LoadChaptersConfig();
    Engine::Task<bool> LoadLevelPacks();
    Engine::Task<bool> LoadFirstLevelPack();
    void StopLoading();
    bool DoesLevelExist(int levelNumber) const;
    bool IsLevelPackValid(const std::filesystem::path& filePath, const LevelPackConfig& config);
    // The chapter's position in the current set; -1 when not in it; 0 without a set or chapters.
    int IndexOfChapter(const ZorvikGameChapterConfig& chapterConfig) const;

    Engine::Event<> ChaptersConfigLoaded;

private:
    Engine::ISettingsStore& Settings() const;
    SolVendar::IFileDownloader& Downloader() const;
    // One round: downloads and checks the first queued pack; false when it fails.
    Engine::Task<bool> LoadQueuedPack();
    void DeleteFile(const std::filesystem::path& filePath);
    // The cache file of a held pack; none when the file is not there.
    std::optional<std::filesystem::path> PackPath(const LevelPackConfig& pack);

    std::shared_ptr<SolVendar::IFileDownloader> m_downloader;
    Engine::ISettingsStore* m_settings;
    std::map<std::string, std::string> m_packsHashUrlMap;
    std::optional<Engine::TaskCompletionSource<bool>> m_loadingChaptersConfigTcs;
    bool m_isChaptersConfigLoaded = false;
    bool m_isLoadingLevelPacks = false;
    // A download may end after the manager is gone (a stalled host at shutdown): its loader
    // checks this before it touches the manager again.
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
    std::shared_ptr<ZorvikGameChaptersConfig> m_chaptersConfig;
    std::shared_ptr<ZorvikGameChaptersConfig> m_chapterConfigDownloaded;
    std::optional<std::string> m_chaptersConfigUrl;
    int m_downloadTillLevelNumber = 0;
    std::deque<LevelPackConfig> m_levelPacksToLoad;
    // Built-in packs ("resources://") are taken only from the game's own sets.
    bool m_currentSetIsBuiltIn = false;
    bool m_packsFromBuiltInSet = false;
};

} // namespace Client::Runtime
