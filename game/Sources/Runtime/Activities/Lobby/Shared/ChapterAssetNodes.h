#pragma once

#include <memory>
#include <string>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Configuration/ChapterConfiguration.h"
#include "game/Sources/Runtime/System/Audio/BackgroundMusicInputs.h"
#include "game/Sources/Runtime/System/State/BackgroundStates.h"
#include "packages/behaviortree/Core/Nodes/INode.h"

// Chapter themes and islands as the lobby's chapter trees use them.
namespace Client::Runtime::ChapterAssetNodes {

using AssetHolder = std::shared_ptr<std::shared_ptr<ChapterAsset>>;

// Fetches the theme of `key` into `out` (none given: the result is dropped); a missing
// command, a failed request or no theme is logged and fails the node.
BehaviorTree::NodePtr Fetch(std::shared_ptr<IGetChapterAssetCommand> command, std::string key, int index, AssetHolder out = nullptr);

// A chapter's name and theme key; "" for none.
std::string NameOf(const std::shared_ptr<ChapterConfiguration>& chapter);
std::string KeyOf(const std::shared_ptr<ChapterConfiguration>& chapter);

// The island at `index`; empty outside the list.
Engine::Ref<Engine::GameObject> IslandAt(const Engine::Ref<IslandsState>& islands, int index);

} // namespace Client::Runtime::ChapterAssetNodes
