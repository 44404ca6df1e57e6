#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/Sources/Runtime/System/AssetBundle/ChapterAsset.h"
#include "packages/commands/Commands/IAsyncCommand.h"

namespace Client::Runtime {

// The chapter asset for a chapter's asset key; null when there is none.
using IGetChapterAssetCommand = ::Commands::IAsyncCommand<std::string, std::shared_ptr<ChapterAsset>>;

// The chapter look-ups of the background music: the 0-based index of the chapter that holds
// the player's current level (-1 when none does) and a chapter's asset key by index (none
// out of range).
class IChapterLookup {
public:
    virtual ~IChapterLookup() = default;
    virtual int CurrentChapterIndex() const = 0;
    virtual std::optional<std::string> ChapterAssetKey(int index) const = 0;
};

} // namespace Client::Runtime
