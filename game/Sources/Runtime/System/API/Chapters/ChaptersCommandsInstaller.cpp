/*
 * Registers the level-pack manager and the chapter download command as single instances built by
 * factory functions. The command's factory gathers its collaborators from the container at the
 * moment it runs, so the order in which installers run matters less than what is bound by the
 * first resolve.
 */
#include "game/Sources/Runtime/System/API/Chapters/ChaptersCommandsInstaller.h"

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Configuration/Chapters/ZorvikGameChapterLevelManager.h"
#include "game/Sources/Runtime/System/API/Chapters/DownloadChaptersCommand.h"

namespace Client::Runtime {

void ChaptersCommandsInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Bind<IZorvikGameChapterLevelManager>()
        .FromMethod([](Engine::DiContainer&) { return std::make_shared<ZorvikGameChapterLevelManager>(); })
        .AsSingle();
    container.Bind<DownloadChaptersCommand>()
        .FromMethod([](Engine::DiContainer& c) {
            // Settings store, downloader, data path and write function are not set here, so the
            // command falls back on the runtime's own.
            DownloadChaptersDependencies d;
            // This is the single manager bound above; the command steers it through its setters,
            // so other users of the interface see the same state.
            d.manager = c.TryResolve<IZorvikGameChapterLevelManager>();
            d.levels = c.TryResolve<LevelsConfiguration>();
            d.order = c.TryResolve<LevelsOrderConfiguration>();
            d.chapters = c.TryResolve<ChaptersConfiguration>();
            d.profile = c.TryResolve<PlayerProfile>();
            d.levelsLoading = c.TryResolve<LevelsLoadingConfiguration>();
            d.getChapterAsset = c.TryResolve<IGetChapterAssetCommand>();
            d.getLocalChapterAsset = c.TryResolve<IGetLocalChapterAssetCommand>();
            d.firstChapter = c.TryResolve<FirstChapterState>();
            d.firstLocalChapter = c.TryResolve<FirstLocalChapterState>();
            d.currentChapter = c.TryResolve<CurrentChapterState>();
            d.ready = c.TryResolve<DownloadChaptersReadyState>();
            d.connection = c.TryResolve<ICheckInternetConnectionCommand>();
            return std::make_shared<DownloadChaptersCommand>(std::move(d));
        })
        .AsSingle();
}

} // namespace Client::Runtime
