#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/GameField/States/ValueState.h"
#include "game/Sources/Runtime/System/Audio/BackgroundMusicInputs.h"

namespace Client::Runtime {

// The asset bundle that holds every chapter's theme assets; opaque until the chapter flows load one.
struct ChaptersAssetBundle;

// The chapter-asset states bound for the whole run; the chapter flows set them.
// The first chapter's theme assets.
class FirstChapterState final : public ValueState<std::shared_ptr<ChapterAsset>> {};
// The locally shipped first chapter's theme assets.
class FirstLocalChapterState final : public ValueState<std::shared_ptr<ChapterAsset>> {};
// The theme assets of the chapter that holds the player's current level.
class CurrentChapterState final : public ValueState<std::shared_ptr<ChapterAsset>> {};
// The bundle shared by all chapters.
class SharedChaptersAssetsState final : public ValueState<std::shared_ptr<ChaptersAssetBundle>> {};

} // namespace Client::Runtime
