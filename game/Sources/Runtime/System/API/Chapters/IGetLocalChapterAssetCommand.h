#pragma once

#include <memory>
#include <string>

#include "game/Sources/Runtime/System/Audio/BackgroundMusicInputs.h"

namespace Client::Runtime {

// The locally shipped first chapter's asset, loaded into the shared chapter-assets state; the
// key is not consulted.
class IGetLocalChapterAssetCommand {
public:
    virtual ~IGetLocalChapterAssetCommand() = default;
    virtual std::shared_ptr<ChapterAsset> Execute(const std::string& key) = 0;
};

} // namespace Client::Runtime
