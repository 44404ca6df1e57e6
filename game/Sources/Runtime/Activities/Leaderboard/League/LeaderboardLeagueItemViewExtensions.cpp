/*
 * Wraps members of a row view as tree properties that follow whichever row the item property holds
 * at the moment. Each getter goes through Row at every read, so a property made before the row
 * exists starts to work once it is set. Two of the properties are read-only; the model can also be
 * written.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardLeagueItemViewExtensions.h"

#include "packages/behaviortree/Core/State/Property/AnonymousStateProperty.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

namespace Client::Runtime::LeaderboardLeagueItemViewExtensions {

namespace {
// Covers both a null item property and a property whose reference is empty. The raw pointer is
// used within one access and not kept.
LeaderboardLeagueItemView* Row(const ItemProperty& item) { return item ? item->Value().Get() : nullptr; }
} // namespace

BehaviorTree::ReadOnlyPropertyPtr<Engine::Ref<InitLeagueLeaderboardItemCommand>>
InitLeaderboardLeagueItem(ItemProperty item) {
    return std::make_shared<BehaviorTree::FuncStateProperty<Engine::Ref<InitLeagueLeaderboardItemCommand>>>([item] {
        const auto* row = Row(item);
        return row ? row->InitLeagueLeaderboardItemCommand() : Engine::Ref<InitLeagueLeaderboardItemCommand>{};
    });
}

std::shared_ptr<BehaviorTree::IStateProperty<std::shared_ptr<LeagueLeaderboardPlayerModel>>>
LeaderboardPlayerModel(ItemProperty item) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<std::shared_ptr<LeagueLeaderboardPlayerModel>>>(
        [item] {
            const auto* row = Row(item);
            return row ? row->LeagueLeaderboardPlayerModel : nullptr;
        },
        [item](std::shared_ptr<LeagueLeaderboardPlayerModel> model) {
            // Sets just the field; the row is not redrawn, which takes a call of Fill.
            if (auto* row = Row(item))
                row->LeagueLeaderboardPlayerModel = std::move(model);
        });
}

// The full name is needed here: inside this namespace the function hides the class of the same
// name.
BehaviorTree::ReadOnlyPropertyPtr<Engine::Ref<::Client::Runtime::ShowLeagueLeaderboardPlayerItemLabelCommand>>
ShowLeagueLeaderboardPlayerItemLabelCommand(ItemProperty item) {
    return std::make_shared<
        BehaviorTree::FuncStateProperty<Engine::Ref<::Client::Runtime::ShowLeagueLeaderboardPlayerItemLabelCommand>>>(
        [item] {
            const auto* row = Row(item);
            return row ? row->ShowLeagueLeaderboardPlayerItemLabelCommand()
                       : Engine::Ref<::Client::Runtime::ShowLeagueLeaderboardPlayerItemLabelCommand>{};
        });
}

} // namespace Client::Runtime::LeaderboardLeagueItemViewExtensions
