/*
 * Reloads the shipped bundles on each call and publishes the results in the two state holders,
 * which other commands may share. Execute runs without suspending: old bundles are unloaded first,
 * then their files are loaded again.
 */
#include "game/Sources/Runtime/System/AssetBundle/Commands/GetLocalChapterAssetCommand.h"

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/System/AssetBundle/ShippedChapterBundles.h"
#include "game/Sources/Runtime/System/AssetBundle/ZorvikAssetBundleManager.h"

namespace Client::Runtime {

GetLocalChapterAssetCommand::GetLocalChapterAssetCommand(ChapterAssetCommandDependencies dependencies)
    : m_dependencies(std::move(dependencies)) {
    ChapterAsset::RegisterRecordType();
    if (!m_dependencies.sharedAssets) m_dependencies.sharedAssets = std::make_shared<SharedChaptersAssetsState>();
    if (!m_dependencies.firstChapter) m_dependencies.firstChapter = std::make_shared<FirstChapterState>();
}

std::shared_ptr<ChapterAsset> GetLocalChapterAssetCommand::Execute(const std::string&) {
    const ChapterAssetCommandDependencies& d = m_dependencies;
    // Unloading must come before the load, because a bundle that is still loaded refuses a second
    // load. False keeps the assets already taken from it alive for their users.
    if (const auto held = d.sharedAssets->Value()) held->Unload(false);
    d.sharedAssets->SetValue(Engine::AssetBundle::LoadFromFile(ShippedChapterBundles::SharedChapterAssetsPath(d.resourcesPath)));
    for (const auto& bundle : Engine::AssetBundle::GetAllLoadedAssetBundles())
        if (bundle->Name() == ShippedChapterBundles::FirstChapterAssetName) {
            bundle->Unload(false);
            // Leaving at the match means the loop never steps on through the list after an unload.
            break;
        }
    const auto local = Engine::AssetBundle::LoadFromFile(ShippedChapterBundles::LocalChapterAssetPath(d.resourcesPath));
    if (!local) {
        Engine::Log::Error("Failed to load local AssetBundle!");
        // This return leaves FirstChapterState with its earlier value, while the shared bundle has
        // already been replaced.
        return nullptr;
    }
    std::shared_ptr<ChapterAsset> asset = FirstChapterAssetOf(*local);
    d.firstChapter->SetValue(asset);
    return asset;
}

} // namespace Client::Runtime
