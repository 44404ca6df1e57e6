#pragma once

#include <cstdint>
#include <memory>

#include "engine/Assets/AssetBundle.h"
#include "game/Sources/Runtime/System/AssetBundle/ChapterAsset.h"

namespace Client::Runtime {

// A chapter's theme with the bundle it came from; nothing reads or writes it yet.
struct ChapterAssetInfo {
    std::shared_ptr<ChapterAsset> ThemeAsset;
    std::shared_ptr<Engine::AssetBundle> AssetBundle;
    std::int32_t ChapterIndex = 0;
};

} // namespace Client::Runtime
