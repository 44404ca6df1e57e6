/*
 * Derives a picture property from an avatar property without storing a picture of its own.
 */
#include "game/Sources/Runtime/Activities/Avatar/AvatarsCollectionExtension.h"

#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

namespace Client::Runtime::AvatarsCollectionExtension {

std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<std::shared_ptr<Engine::Sprite>>>
AvatarSprite(std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<AvatarData>> avatar) {
    // The lambda shares ownership of the avatar property, keeping it alive as long as the result;
    // a null property gives a null picture.
    return std::make_shared<BehaviorTree::FuncStateProperty<std::shared_ptr<Engine::Sprite>>>(
        [avatar] { return avatar ? avatar->Value().AvatarSprite : nullptr; });
}

} // namespace Client::Runtime::AvatarsCollectionExtension
