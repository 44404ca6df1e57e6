/*
 * Binds the bundle manager and the two chapter-asset commands as single instances, each reachable
 * through its concrete type and its interfaces. The commands get their manager from the container,
 * so both work on the same one.
 */
#include "game/Sources/Runtime/System/AssetBundle/AssetBundleManagerInstaller.h"

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/System/AssetBundle/Commands/GetChapterAssetCommand.h"
#include "game/Sources/Runtime/System/AssetBundle/Commands/GetLocalChapterAssetCommand.h"
#include "game/Sources/Runtime/System/AssetBundle/ZorvikAssetBundleManager.h"

namespace Client::Runtime {
namespace {

// The manager is mandatory and is fetched with Resolve, while the two states are optional and use
// TryResolve. resourcesPath is not set here, and its empty value selects the current runtime's
// path.
ChapterAssetCommandDependencies DependenciesFrom(Engine::DiContainer& c) {
    ChapterAssetCommandDependencies d;
    d.manager = c.Resolve<IAssetBundleManager>();
    d.sharedAssets = c.TryResolve<SharedChaptersAssetsState>();
    d.firstChapter = c.TryResolve<FirstChapterState>();
    return d;
}

} // namespace

void AssetBundleManagerInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Bind<ZorvikAssetBundleManager, IAssetBundleManager, IAssetBundleLoader>()
        .FromMethod([](Engine::DiContainer&) { return std::make_shared<ZorvikAssetBundleManager>(); })
        .AsSingle();
    container.Bind<GetChapterAssetCommand, IGetChapterAssetCommand>()
        .FromMethod([](Engine::DiContainer& c) { return std::make_shared<GetChapterAssetCommand>(DependenciesFrom(c)); })
        .AsSingle();
    container.Bind<GetLocalChapterAssetCommand, IGetLocalChapterAssetCommand>()
        .FromMethod([](Engine::DiContainer& c) { return std::make_shared<GetLocalChapterAssetCommand>(DependenciesFrom(c)); })
        .AsSingle();
}

} // namespace Client::Runtime
