#pragma once

#include <memory>
#include <string>

#include "game/Sources/Runtime/System/API/Chapters/IGetLocalChapterAssetCommand.h"
#include "game/Sources/Runtime/System/AssetBundle/Commands/ChapterAssetCommandDependencies.h"

namespace Client::Runtime {

// The shipped first chapter's theme, fresh at every call (the key is not used):
// 1. The shared bundle reloaded into SharedChaptersAssetsState (a held one is unloaded first,
//    its loaded assets kept).
// 2. A loaded "forest_island_30" bundle unloaded (its loaded assets kept).
// 3. The shipped "forest_island_30" loaded; failing that, error "Failed to load local
//    AssetBundle!" and null.
// 4. Its first-named asset into FirstChapterState, and returned.
class GetLocalChapterAssetCommand final : public IGetLocalChapterAssetCommand {
public:
    explicit GetLocalChapterAssetCommand(ChapterAssetCommandDependencies dependencies);

    std::shared_ptr<ChapterAsset> Execute(const std::string& key) override;

private:
    ChapterAssetCommandDependencies m_dependencies;
};

} // namespace Client::Runtime
