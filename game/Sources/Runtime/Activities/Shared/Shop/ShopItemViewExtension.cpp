/*
 * Wraps a view property in a computed one that yields the view's fill command. The lambda shares
 * ownership of the source property, so the result stays usable after the caller lets go of it.
 */
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemViewExtension.h"

#include <utility>

#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

namespace Client::Runtime::ShopItemViewExtension {

std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<Engine::Ref<InitShopItemCommand>>> InitShopItem(
    std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<Engine::Ref<ShopItemView>>> view) {
    return std::make_shared<BehaviorTree::FuncStateProperty<Engine::Ref<InitShopItemCommand>>>(
        [view = std::move(view)]() -> Engine::Ref<InitShopItemCommand> {
            // Both a missing property and an empty view give a null command.
            if (!view) return nullptr;
            const Engine::Ref<ShopItemView> held = view->Value();
            return held ? held->InitShopItemCommand() : nullptr;
        });
}

} // namespace Client::Runtime::ShopItemViewExtension
