#pragma once

#include <memory>

#include "engine/Assets/AssetBundle.h"
#include "game/Sources/Runtime/System/AssetBundle/ChapterAsset.h"
#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"

namespace Client::Runtime {

// The chapter-asset states bound for the whole run; the chapter flows set them.
// The first chapter's theme assets.
class FirstChapterState final : public ValueState<std::shared_ptr<ChapterAsset>> {};
// The locally shipped first chapter's theme assets.
class FirstLocalChapterState final : public ValueState<std::shared_ptr<ChapterAsset>> {};
// The theme assets of the chapter that holds the player's current level.
class CurrentChapterState final : public ValueState<std::shared_ptr<ChapterAsset>> {};
// The loaded bundle of the assets shared by all chapters.
class SharedChaptersAssetsState final : public ValueState<std::shared_ptr<Engine::AssetBundle>> {};

} // namespace Client::Runtime
