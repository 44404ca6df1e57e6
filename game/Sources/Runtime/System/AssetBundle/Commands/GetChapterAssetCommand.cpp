/*
 * Finds the theme for a bundle key, first through the bundle manager and, when that gives none,
 * from the shipped first chapter. The constructor makes sure both state holders exist, and Execute
 * fills each one when it finds it empty. Later calls, and other commands given the same holders,
 * then reuse what is held instead of loading again.
 */
#include "game/Sources/Runtime/System/AssetBundle/Commands/GetChapterAssetCommand.h"

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/System/AssetBundle/ShippedChapterBundles.h"
#include "game/Sources/Runtime/System/AssetBundle/ZorvikAssetBundleManager.h"

namespace Client::Runtime {

GetChapterAssetCommand::GetChapterAssetCommand(ChapterAssetCommandDependencies dependencies)
    : m_dependencies(std::move(dependencies)) {
    ChapterAsset::RegisterRecordType();
    // Execute dereferences both holders unchecked, so a missing one is replaced here. A holder
    // made here starts out known only to this command, so bundles recorded in it are not seen by
    // commands built with other holders.
    if (!m_dependencies.sharedAssets) m_dependencies.sharedAssets = std::make_shared<SharedChaptersAssetsState>();
    if (!m_dependencies.firstChapter) m_dependencies.firstChapter = std::make_shared<FirstChapterState>();
}

Engine::Task<std::shared_ptr<ChapterAsset>> GetChapterAssetCommand::Execute(std::string key, Engine::CancellationToken) {
    // A copy in the coroutine's own frame, so nothing after the co_await reads the command's
    // members.
    const ChapterAssetCommandDependencies d = m_dependencies;
    if (!d.sharedAssets->Value()) {
        // Loaded already (by another command of the run): that bundle, not a refused second load.
        std::shared_ptr<Engine::AssetBundle> shared = Engine::AssetBundle::FindLoaded(ShippedChapterBundles::SharedChapterAssetsBundle);
        if (!shared) shared = Engine::AssetBundle::LoadFromFile(ShippedChapterBundles::SharedChapterAssetsPath(d.resourcesPath));
        d.sharedAssets->SetValue(std::move(shared));
    }
    std::shared_ptr<ChapterAsset> asset;
    if (d.manager) asset = co_await d.manager->GetAsset(std::move(key));
    if (asset) co_return asset;
    if (!d.firstChapter->Value()) {
        std::shared_ptr<Engine::AssetBundle> local = Engine::AssetBundle::FindLoaded(ShippedChapterBundles::FirstChapterAssetName);
        if (!local) local = Engine::AssetBundle::LoadFromFile(ShippedChapterBundles::LocalChapterAssetPath(d.resourcesPath));
        if (!local) {
            Engine::Log::Error("Failed to load local AssetBundle!");
            co_return nullptr;
        }
        // Should the theme come out null, the holder stays empty and the next call enters this
        // block again.
        d.firstChapter->SetValue(FirstChapterAssetOf(*local));
    }
    co_return d.firstChapter->Value();
}

} // namespace Client::Runtime
