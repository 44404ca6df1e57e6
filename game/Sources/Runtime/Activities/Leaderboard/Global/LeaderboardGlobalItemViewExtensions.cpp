/*
 * Exposes parts of a row view as behaviour tree properties. Both functions capture the item
 * property by value, which keeps it alive, and go through Row at each read or write, so they
 * follow whatever view the property holds at that moment.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/Global/LeaderboardGlobalItemViewExtensions.h"

#include "packages/behaviortree/Core/State/Property/AnonymousStateProperty.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

namespace Client::Runtime::LeaderboardGlobalItemViewExtensions {

namespace {
// Null without a property or a view in it, so callers must test the result.
LeaderboardGlobalItemView* Row(const ItemProperty& item) { return item ? item->Value().Get() : nullptr; }
} // namespace

BehaviorTree::ReadOnlyPropertyPtr<Engine::Ref<InitGlobalLeaderboardItemCommand>>
InitLeaderboardGlobalItem(ItemProperty item) {
    return std::make_shared<BehaviorTree::FuncStateProperty<Engine::Ref<InitGlobalLeaderboardItemCommand>>>([item] {
        const auto* row = Row(item);
        return row ? row->InitGlobalLeaderboardItemCommand() : Engine::Ref<InitGlobalLeaderboardItemCommand>{};
    });
}

std::shared_ptr<BehaviorTree::IStateProperty<std::shared_ptr<GlobalLeaderboardPlayerModel>>>
LeaderboardPlayerModel(ItemProperty item) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<std::shared_ptr<GlobalLeaderboardPlayerModel>>>(
        [item] {
            const auto* row = Row(item);
            return row ? row->GlobalLeaderboardPlayerModel : nullptr;
        },
        [item](std::shared_ptr<GlobalLeaderboardPlayerModel> model) {
            // Only the pointer is replaced; the labels are not redrawn, unlike in Fill.
            if (auto* row = Row(item))
                row->GlobalLeaderboardPlayerModel = std::move(model);
        });
}

} // namespace Client::Runtime::LeaderboardGlobalItemViewExtensions
