#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/BundleItemDotView.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/BundleItemView.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/InitBundleItemCommand.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"

// Computed properties over a property holding a bundle card or a page dot, read afresh at
// every read, so a tree can build its nodes before the card or dot exists.
namespace Client::Runtime::BundleItemViewExtension {

// The fill command of the card `view` holds at the read (null without a card).
std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<Engine::Ref<InitBundleItemCommand>>> InitBundleItem(
    std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<Engine::Ref<BundleItemView>>> view);
// The Active / Passive object of the dot `dot` holds at the read (null without a dot).
std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<Engine::Ref<Engine::GameObject>>> Active(
    std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<Engine::Ref<BundleItemDotView>>> dot);
std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<Engine::Ref<Engine::GameObject>>> Passive(
    std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<Engine::Ref<BundleItemDotView>>> dot);

} // namespace Client::Runtime::BundleItemViewExtension
