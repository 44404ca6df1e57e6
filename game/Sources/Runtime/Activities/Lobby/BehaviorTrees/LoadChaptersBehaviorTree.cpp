/*
 * Builds a single task node whose work depends on one configuration flag read at build: fetch one
 * local theme, or wait for the cached response and download the chapters. Both routes are
 * coroutines started only when the node runs, so the services are captured as shared pointers and
 * a missing one shows up then rather than at build.
 */
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/LoadChaptersBehaviorTree.h"

#include <string>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/System/SDK/LoggedTaskNode.h"

namespace Client::Runtime {

namespace {

// The parameters are taken by value because the coroutine suspends at the fetch and must still own
// them when it resumes.
Engine::Task<> LoadLocalChapter(std::shared_ptr<IGetChapterAssetCommand> command, std::string key,
                                std::shared_ptr<CurrentChapterState> current) {
    IGetChapterAssetCommand& fetch = Engine::Deref(command, "m_getChapterAssetCommand");
    std::shared_ptr<ChapterAsset> asset = co_await fetch.Execute(std::move(key), {});
    Engine::Deref(current, "m_currentChapterState").SetValue(std::move(asset));
}

Engine::Task<> DownloadChapters(std::shared_ptr<IGetCachedInitCallResponseCommand> cached, std::shared_ptr<DownloadChaptersCommand> download) {
    // Both commands are checked before the first wait, so a missing one fails without the response
    // being asked for.
    IGetCachedInitCallResponseCommand& response = Engine::Deref(cached, "m_getCachedInitCallResponseCommand");
    DownloadChaptersCommand& command = Engine::Deref(download, "m_downloadChaptersCommand");
    InitCallResponsePtr answer = co_await response.ExecuteAsync();
    // The manager is looked at only once the response has arrived, just before the command that
    // depends on it.
    if (!command.Dependencies().manager) throw Engine::InvalidOperationError("The chapters load: no IZorvikGameChapterLevelManager is bound");
    co_await command.Execute(std::move(answer));
}

} // namespace

void LoadChaptersBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    if (!m_levelsLoadingConfiguration) m_levelsLoadingConfiguration = container.TryResolve<LevelsLoadingConfiguration>();
    if (!m_getCachedInitCallResponseCommand) m_getCachedInitCallResponseCommand = container.TryResolve<IGetCachedInitCallResponseCommand>();
    if (!m_downloadChaptersCommand) m_downloadChaptersCommand = container.TryResolve<DownloadChaptersCommand>();
    if (!m_currentChapterState) m_currentChapterState = container.TryResolve<CurrentChapterState>();
    if (!m_getChapterAssetCommand) m_getChapterAssetCommand = container.TryResolve<IGetChapterAssetCommand>();
    if (!m_chaptersConfiguration) m_chaptersConfiguration = container.TryResolve<ChaptersConfiguration>();
    if (!m_playerProfile) m_playerProfile = container.TryResolve<PlayerProfile>();
}

BehaviorTree::NodePtr LoadChaptersBehaviorTree::Build() {
    if (m_levelsLoadingConfiguration && m_levelsLoadingConfiguration->UseLocalLevelsOnly) {
        // The first chapter that contains the level gives the key. It stays empty when no chapter
        // matches, when the match has no bundle key, or when the profile or the chapter order is
        // absent, and the fetch is still made with it.
        std::string key;
        if (m_chaptersConfiguration && m_chaptersConfiguration->ChaptersOrder && m_playerProfile)
            for (const auto& [id, chapter] : *m_chaptersConfiguration->ChaptersOrder)
                if (chapter && chapter->Contains(m_playerProfile->CurrentLevel())) {
                    key = chapter->AssetBundleKey().value_or("");
                    break;
                }
        return std::make_shared<LoggedTaskNode>([command = m_getChapterAssetCommand, key, current = m_currentChapterState] {
            return LoadLocalChapter(command, key, current);
        });
    }
    return std::make_shared<LoggedTaskNode>([cached = m_getCachedInitCallResponseCommand, download = m_downloadChaptersCommand] {
        return DownloadChapters(cached, download);
    });
}

} // namespace Client::Runtime
