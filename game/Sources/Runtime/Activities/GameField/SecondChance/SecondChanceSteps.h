#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/SpawnChipsCommand.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldView.h"
#include "game/Sources/Runtime/Activities/GameField/LevelEnd/DangerEffectBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/ChipsBankView.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/UpdateBanksBehaviorTree.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendGameStartAnalyticsCommand.h"
#include "game/Sources/Runtime/System/Interfaces/LevelEndServices.h"
#include "game/Sources/Runtime/System/Interfaces/IWeeklyQuestsObserver.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "packages/behaviortree/Core/Nodes/INode.h"

// What the revive and the play-on trees share: their analytics, the hand checks and the
// nodes of the steps both take.
namespace Client::Runtime::SecondChanceSteps {

// The services and states both trees use besides their own; each tree holds one set, filled
// from the scene's container where left unset.
struct Services {
    std::vector<Engine::Ref<ChipsBankView>> m_bankStacks;
    Engine::Ref<GameFieldView> m_gameFieldView;
    std::shared_ptr<LoseLevelState> m_loseLevelState;
    std::shared_ptr<LevelMovesState> m_levelMovesState;
    std::shared_ptr<OverrideNextHandState> m_overrideNextHandState;
    std::shared_ptr<IDespawnChipsCommand> m_despawnChipsCommand;
    std::shared_ptr<IWeeklyQuestsObserver> m_weeklyQuestsObserver;
    std::shared_ptr<ILevelFileCommands> m_levelFileCommands;
    Engine::Ref<UpdateBanksBehaviorTree> m_updateBanksBehaviorTree;
    std::shared_ptr<Commands::INoResponseCommand<Analytics::GameStartAnalyticsEventData>> m_sendGameStartAnalyticsCommand;
    std::shared_ptr<Commands::INoResponseCommand<Analytics::AnalyticsEventData>> m_sendGenericAnalyticsEventCommand;
    std::shared_ptr<GameModeState> m_gameModeState;
    std::shared_ptr<PlayerProfile> m_playerProfile;

    void Inject(Engine::DiContainer& container);
    void RemapReferences(const Engine::CloneMap& map);
};

// One "Item_Transaction" row of a second chance.
struct ItemTransaction {
    std::string ArgumentValue;
    std::string Balance;
    std::string ItemType;
    std::string Type;
};

// What a second chance reports: Game_Start with its status and source, then its two
// Item_Transaction events.
struct AnalyticsRows {
    Analytics::LevelPlayStatus Status;
    std::string Source;
    ItemTransaction Gained;
    ItemTransaction Spent;
};
const AnalyticsRows& ReviveAnalytics();
const AnalyticsRows& PlayOnAnalytics();

// The analytics node. At each start it reads the level (the profile's current level + 1) and
// the moves; its tick sends Game_Start and the two Item_Transaction events (argument type
// "amount", screen "Game_Screen", the mode's game type; payload "level", "subtype",
// "balance", "itemtype", "type"). A sender left unset sends nothing; a send that throws is
// logged and the others go on. Always Success.
BehaviorTree::NodePtr SendAnalytics(const Services& services, const AnalyticsRows& rows);

// No slot of the hand holds a chip.
bool AllSlotsEmpty(const std::vector<Engine::Ref<ChipsBankView>>& slots);

// The nodes of the steps both trees take, in their order: the override set to "savior" for
// one hand, the lost state cleared, the weekly quests told "use_revive" 1, the level file
// deleted (a failure is logged and the flow goes on), and the hand refilled on its own run
// instruction when every slot is empty (else Failure): with `hand`, or a generated one.
BehaviorTree::NodePtr SetSaviorForOneHand(const Services& services);
BehaviorTree::NodePtr ClearLost(const Services& services);
BehaviorTree::NodePtr NotifyUseRevive(const Services& services);
BehaviorTree::NodePtr DeleteLevelFile(const Services& services);
BehaviorTree::NodePtr RefillEmptyHand(const Services& services, std::optional<Hand> hand);

// The scale of one play-on cell's removal: 1, or maxDuration / (delayBetween * chips +
// hideDuration) when that total exceeds maxDuration.
float RemoveFactor(int chips, float hideDuration, float delayBetween, float maxDuration);

} // namespace Client::Runtime::SecondChanceSteps
