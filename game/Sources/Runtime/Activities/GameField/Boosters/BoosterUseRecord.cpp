/*
 * Makes the single-step nodes that record a booster's use: count, analytics, weekly quest, usage
 * tally, haptic and sound. Whatever depends only on the kind is looked up when the node is made,
 * while live values such as the count and the moves are read when it runs. The nodes hold shared
 * references to their services and do not depend on each other, so their order is up to the tree
 * that places them.
 */
#include "game/Sources/Runtime/Activities/GameField/Boosters/BoosterUseRecord.h"

#include <exception>

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Activities/GameField/Boosters/BoosterTraits.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime::BoosterUseRecord {

namespace {

using Client::Runtime::TreeNodes::Action;

} // namespace

BehaviorTree::NodePtr TakeOne(std::shared_ptr<PlayerProfile> profile, BoosterType type) {
    // The property is bound once here, but its value is read at the run, so a count of 3 at that
    // moment becomes 2 whatever it was at build. There is no floor, so the count must be above 0
    // before this step.
    auto count = profile ? Boosters::OwnedCount(profile, type) : nullptr;
    return Action([count] {
        if (count) count->SetValue(count->Value() - 1);
    });
}

void SendTransaction(Analytics::SendBoosterUpdateAnalyticsEventCommand* command, BoosterType type, int balanceChange,
                     const std::string& transactionType, const GameModeState* gameMode, const LevelMovesState* moves) {
    if (!command) return;
    SendLevelAnalytics([&] {
        Analytics::BoosterUpdateAnalyticsEventData data;
        data.BalanceUpdate = balanceChange;
        data.ScreenName = "Game_Screen";
        data.BoosterType = type;
        data.GameMode = gameMode ? gameMode->Value() : GameMode::Journey;
        // -1 marks an unknown number of moves, which keeps it apart from a real 0.
        data.MovesCount = moves ? moves->Value() : -1;
        data.TransactionType = transactionType;
        command->Execute(std::move(data));
    });
}

BehaviorTree::NodePtr SendUseTransaction(std::shared_ptr<Analytics::SendBoosterUpdateAnalyticsEventCommand> command,
                                         BoosterType type, std::shared_ptr<GameModeState> gameMode,
                                         std::shared_ptr<LevelMovesState> moves) {
    return Action([command, type, gameMode, moves] {
        SendTransaction(command.get(), type, -1, "in_game", gameMode.get(), moves.get());
    });
}

BehaviorTree::NodePtr NotifyQuest(std::shared_ptr<IWeeklyQuestsObserver> quests, BoosterType type) {
    // Looked up outside the action, so an invalid kind throws while the tree is being built and
    // not in the middle of a use.
    const std::string name(Boosters::Traits(type).QuestName);
    return Action([quests, name] {
        if (quests) quests->Notify(name, 1);
    });
}

BehaviorTree::NodePtr AddUsed(std::shared_ptr<UsedPowerups> used, BoosterType type) {
    return Action([used, type] {
        if (used) used->Add(type);
    });
}

BehaviorTree::NodePtr PlayHaptic(HapticPlayer haptic, std::shared_ptr<HapticsConfigurationProvider> table, BoosterType type) {
    const auto row = Boosters::Traits(type).UseHaptic;
    return Action([haptic, table, row] {
        if (!haptic) return;
        // The haptic is only feedback. An exception leaving this node would stop the steps after
        // it, so it ends here in the log.
        try {
            haptic->Execute(table ? table->FirstEntry(row) : std::nullopt);
        } catch (const std::exception& e) {
            Engine::Log::Error("Booster haptic failed: {}", e.what());
        }
    });
}

BehaviorTree::NodePtr PlaySound(SoundPlayer player, PlayOneShotEffectIds::SoundEffect sound) {
    return Action([player, sound] {
        if (player) player->Play(sound);
    });
}

} // namespace Client::Runtime::BoosterUseRecord
