#pragma once

#include <memory>
#include <string>

#include "game/Sources/Runtime/System/AssetBundle/Commands/ChapterAssetCommandDependencies.h"
#include "game/Sources/Runtime/System/Audio/BackgroundMusicInputs.h"

namespace Client::Runtime {

// A chapter's theme by its bundle key, never null unless the shipped theme is unreadable too.
// 1. No shared bundle held: the loaded "chapters_shared", else the shipped one loaded, into
//    SharedChaptersAssetsState (a failed load leaves it empty and the next call tries again).
// 2. IAssetBundleManager::GetAsset(key).
// 3. None: the shipped first chapter's theme, loaded into FirstChapterState when it is empty
//    (from the loaded "forest_island_30" bundle when there is one, else from its file; failing
//    that, error "Failed to load local AssetBundle!" and null).
// The token is not used; an exception faults the task.
class GetChapterAssetCommand final : public IGetChapterAssetCommand {
public:
    explicit GetChapterAssetCommand(ChapterAssetCommandDependencies dependencies);

    Engine::Task<std::shared_ptr<ChapterAsset>> Execute(std::string key, Engine::CancellationToken cancellationToken) override;

private:
    ChapterAssetCommandDependencies m_dependencies;
};

} // namespace Client::Runtime
