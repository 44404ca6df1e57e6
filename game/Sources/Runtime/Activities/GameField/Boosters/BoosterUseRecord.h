#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/Sources/Runtime/Configuration/BoosterType.h"
#include "game/Sources/Runtime/Configuration/HapticConfig.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendItemTransactionAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/Interfaces/IWeeklyQuestsObserver.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "game/Sources/Runtime/System/State/LevelUsageStates.h"
#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/commands/Commands/INoResponseCommand.h"

// The steps every applied booster (hammer strike, hand move, shuffle) records, as nodes that
// each tree places where its flow needs them. Each node succeeds; an unset service skips its
// step. Analytics and haptics that throw are logged and never stop the flow.
namespace Client::Runtime::BoosterUseRecord {

using SoundPlayer = Engine::Ref<Effects::PlayableEffect<PlayOneShotEffectIds::SoundEffect>>;
using HapticPlayer = std::shared_ptr<Commands::INoResponseCommand<std::optional<Haptic::HapticConfig::HapticEntry>>>;

// The owned count of the kind minus 1.
BehaviorTree::NodePtr TakeOne(std::shared_ptr<PlayerProfile> profile, BoosterType type);
// The booster Item_Transaction of a use: -1, "Game_Screen", the kind, the mode of
// `gameMode` (journey without one), "in_game", the level's moves (read when run).
BehaviorTree::NodePtr SendUseTransaction(std::shared_ptr<Analytics::SendBoosterUpdateAnalyticsEventCommand> command,
                                         BoosterType type, std::shared_ptr<GameModeState> gameMode,
                                         std::shared_ptr<LevelMovesState> moves);
// The weekly quests' "use_hammer", "use_shuffle" or "use_hand" with 1.
BehaviorTree::NodePtr NotifyQuest(std::shared_ptr<IWeeklyQuestsObserver> quests, BoosterType type);
// UsedPowerups[type] + 1 (the entry made at the first use).
BehaviorTree::NodePtr AddUsed(std::shared_ptr<UsedPowerups> used, BoosterType type);
// The first haptics row of the kind's use (none when the table has no such row).
BehaviorTree::NodePtr PlayHaptic(HapticPlayer haptic, std::shared_ptr<HapticsConfigurationProvider> table, BoosterType type);
// One one-shot sound.
BehaviorTree::NodePtr PlaySound(SoundPlayer player, PlayOneShotEffectIds::SoundEffect sound);

// The booster Item_Transaction with any balance change and transaction type (the purchase's
// "purchase" +1 and a use's "in_game" -1), sent now and guarded.
void SendTransaction(Analytics::SendBoosterUpdateAnalyticsEventCommand* command, BoosterType type, int balanceChange,
                     const std::string& transactionType, const GameModeState* gameMode, const LevelMovesState* moves);

} // namespace Client::Runtime::BoosterUseRecord
