#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Activities/GameField/States/CurrentFieldModeState.h"
#include "game/Sources/Runtime/Activities/GameField/States/TurnStates.h"
#include "game/Sources/Runtime/Configuration/HandConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/InvisibleHandConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"

namespace Client::Runtime {

// What the hand generator and its parts read, bound once per board scene. The
// level's tuning is the one the level installer chose and scaled. Counters are read
// as ints at every use. Warnings about level data meeting a valid configuration
// are logged once per context (once per level).
struct InvisibleHandContext {
    std::shared_ptr<const LevelConfiguration> Level;
    std::shared_ptr<const InvisibleHandConfiguration> Configuration;
    std::shared_ptr<IConfigurationProvider<StackGenerationConfiguration>> StackGeneration;
    std::shared_ptr<IConfigurationProvider<BankStackInjectionsConfiguration>> BankStackInjections;

    BehaviorTree::ReadOnlyPropertyPtr<int> BanksRefreshCount;
    BehaviorTree::ReadOnlyPropertyPtr<int> CollectGems;
    BehaviorTree::ReadOnlyPropertyPtr<int> CollectHeartGems;
    BehaviorTree::ReadOnlyPropertyPtr<int> CollectStarGems;
    BehaviorTree::ReadOnlyPropertyPtr<int> CollectSleepingTile;
    BehaviorTree::ReadOnlyPropertyPtr<int> GemsAddition;
    BehaviorTree::ReadOnlyPropertyPtr<int> HeartGemsAddition;
    BehaviorTree::ReadOnlyPropertyPtr<int> StarGemsAddition;
    BehaviorTree::ReadOnlyPropertyPtr<int> SleepingTileAddition;
    std::shared_ptr<FieldChangesResultState> FieldChangesResult;

    // Logs the warning the first time its key is seen.
    template <typename... A>
    void WarnOnce(const std::string& key, fmt::format_string<A...> f, A&&... args) {
        if (!m_warned.insert(key).second) return;
        Engine::Log::Warning(f, std::forward<A>(args)...);
    }

    // Redraws of stacks drawn until distinct, over the context's life (diagnostics).
    long long Redraws = 0;

    int Brc() const { return BanksRefreshCount ? BanksRefreshCount->Value() : 0; }
    static int Read(const BehaviorTree::ReadOnlyPropertyPtr<int>& p) { return p ? p->Value() : 0; }

private:
    std::set<std::string> m_warned;
};

// The entry of a BRC table at the closest key for brc; the first entry, with a
// warning once, when no key qualifies; null for an empty table.
template <typename V>
const V* ClosestBrcValue(InvisibleHandContext& context, const BrcTable<V>& table, int brc, const char* tableName) {
    if (table.empty()) {
        context.WarnOnce(std::string("empty ") + tableName, "{} is empty", tableName);
        return nullptr;
    }
    const auto at = FindClosestBrcEntry(table, brc);
    if (!at) {
        context.WarnOnce(std::string("no key ") + tableName, "{} has no key at or below BRC {}; its first entry is used",
                         tableName, brc);
        return &table.front().second;
    }
    return &table[*at].second;
}

} // namespace Client::Runtime
