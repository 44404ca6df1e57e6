#pragma once

#include <memory>

#include "engine/Render/Sprite.h"
#include "game/Sources/Runtime/Configuration/AvatarsCollection.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"

namespace Client::Runtime::AvatarsCollectionExtension {

// The picture of the avatar the given property holds, read anew at every read.
std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<std::shared_ptr<Engine::Sprite>>>
AvatarSprite(std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<AvatarData>> avatar);

} // namespace Client::Runtime::AvatarsCollectionExtension
