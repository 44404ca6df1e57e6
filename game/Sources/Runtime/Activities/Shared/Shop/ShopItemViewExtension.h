#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/InitShopItemCommand.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemView.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"

// Computed properties over a property holding a card view, read afresh at every read, so a
// tree can build its nodes before the card exists.
namespace Client::Runtime::ShopItemViewExtension {

// The fill command of the view `view` holds at the read (null without a view).
std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<Engine::Ref<InitShopItemCommand>>> InitShopItem(
    std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<Engine::Ref<ShopItemView>>> view);

} // namespace Client::Runtime::ShopItemViewExtension
