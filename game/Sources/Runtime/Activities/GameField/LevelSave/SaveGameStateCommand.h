#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/GameField/LevelSave/LevelSaveCommands.h"
#include "game/Sources/Runtime/Activities/GameField/States/CurrentFieldModeState.h"
#include "game/Sources/Runtime/Activities/GameField/States/TurnStates.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/ChipsBankView.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/Configuration/SavedLevelConfiguration.h"
#include "game/Sources/Runtime/System/Analytics/AlarmCountState.h"
#include "game/Sources/Runtime/System/Analytics/LevelProgressAnalyticsInfo.h"
#include "game/Sources/Runtime/System/Analytics/LevelStuckCountState.h"
#include "game/Sources/Runtime/System/State/InvisibleHandStates.h"
#include "game/Sources/Runtime/System/State/LevelCounterStates.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "game/Sources/Runtime/System/State/LevelUsageStates.h"
#include "packages/commands/Commands/ICommand.h"

namespace Engine {
class DiContainer;
}

namespace Client::Runtime {

// Saves the level in progress through the mode's writer. Synchronous; the profile is not saved.
// The record holds:
// - the bound level (identity, colours, fixed hands, targets, hand settings) with all eight
//   optional settings from its getters (unset ones 0, false and ScaleBRC 1.0), and one cell
//   per cell of the current board model, in its order: the cell's chips; the unlock values
//   of the level's cell at that position while the cell is still locked or blocked (else
//   none); its planks, pepper bombs and nests as they are now;
// - the hand, slot by slot in slot order, bottom chip first (an empty slot: an empty list);
// - each board cell's initial planks under "X.Y";
// - every counter and what the turn being played back still adds, the moves, the banks
//   refresh count, the hand names, the used boosters, revives, play-ons and rewarded
//   unlocks, the trackers' saved forms and the seconds played (now minus the start time).
// After the write, when a turn is still being played back, its weekly-quest progress goes
// into the profile's SavedWeeklyQuestsProgress: "merge_3_blocks" the turn's flips / 3 (from
// 3 flips), "collect_chips" its block removals (from 1), each only when this week has a
// quest of that type.
// InvalidOperationError without a level, a board model or a writer. A state not bound is
// left out (its value is 0 or none).
class SaveGameStateCommand final : public Commands::ICommand<> {
public:
    struct States {
        std::shared_ptr<const LevelConfiguration> Level;
        std::shared_ptr<CurrentFieldModeState> FieldModel;
        std::shared_ptr<LevelScoreState> Score;
        std::shared_ptr<CollectCoinsState> Coins;
        std::shared_ptr<CollectGemsState> Gems;
        std::shared_ptr<CollectHeartGemsState> HeartGems;
        std::shared_ptr<CollectStarGemsState> StarGems;
        std::shared_ptr<CollectSleepingTileState> SleepingTiles;
        std::shared_ptr<NumOfRemovedWoodenPlanksState> Wood;
        std::shared_ptr<CollectEggsState> Eggs;
        std::shared_ptr<CollectEggsBrownState> EggsBrown;
        std::shared_ptr<CalculatedScoreAdditionState> ScoreAddition;
        std::shared_ptr<CalculatedWoodAdditionState> WoodAddition;
        std::shared_ptr<CalculatedEggsAdditionState> EggsAddition;
        std::shared_ptr<CalculatedEggsBrownAdditionState> EggsBrownAddition;
        std::shared_ptr<CalculatedSleepingTileAdditionState> SleepingTileAddition;
        std::shared_ptr<GoldenCoinsAdditionState> CoinsAddition;
        std::shared_ptr<GemsAdditionState> GemsAddition;
        std::shared_ptr<HeartGemsAdditionState> HeartGemsAddition;
        std::shared_ptr<StarGemsAdditionState> StarGemsAddition;
        std::shared_ptr<LevelMovesState> Moves;
        std::shared_ptr<BanksRefreshCountState> Brc;
        std::shared_ptr<OverrideNextHandState> OverrideNextHand;
        std::shared_ptr<LastHandState> LastHand;
        std::shared_ptr<UsedPowerups> Powerups;
        std::shared_ptr<UsedRvUnlockState> UsedRvUnlock;
        std::shared_ptr<UsedReviveState> UsedRevive;
        std::shared_ptr<UsedPlayOnState> UsedPlayOn;
        std::shared_ptr<GameStartTimeState> GameStartTime;
        std::shared_ptr<Analytics::LevelStuckCountState> Stuck;
        std::shared_ptr<Analytics::AlarmCountState> Alarm;
        std::shared_ptr<Analytics::LevelProgressAnalyticsInfo> Progress;
        std::shared_ptr<FieldChangesResultState> TurnResult;
        std::shared_ptr<PlayerProfile> Profile;
    };
    // Engine time now, in seconds (the frame time of the current runtime unless set).
    using Clock = std::function<float()>;

    SaveGameStateCommand(std::vector<Engine::Ref<ChipsBankView>> slots, std::shared_ptr<IWriteGameSaveCommand> writer)
        : m_slots(std::move(slots)), m_writer(std::move(writer)) {}
    SaveGameStateCommand(std::vector<Engine::Ref<ChipsBankView>> slots, std::shared_ptr<IWriteGameSaveCommand> writer,
                         States states, Clock now = {})
        : m_slots(std::move(slots)), m_writer(std::move(writer)), m_states(std::move(states)), m_now(std::move(now)) {}
    void Inject(Engine::DiContainer& container);

    void Execute() override;
    // Once the level is paid its file is done with: every later Execute writes nothing (and
    // records no turn progress). For the rest of this command's life, that is of the scene.
    void Close() noexcept { m_closed = true; }
    bool Closed() const noexcept { return m_closed; }

    // The record as Execute writes it.
    SavedLevelConfiguration BuildRecord() const;
    // The level rebuilt from the bound level and the board model.
    static LevelConfiguration RebuildLevel(const LevelConfiguration& level, const ReadonlyFieldModel& board);
    // The weekly-quest progress of an interrupted turn, into the profile.
    static void RecordInterruptedTurn(const FieldChangesResult& turn, PlayerProfile& profile);

private:
    std::vector<Engine::Ref<ChipsBankView>> m_slots;
    std::shared_ptr<IWriteGameSaveCommand> m_writer;
    States m_states;
    Clock m_now;
    bool m_closed = false;
};

} // namespace Client::Runtime
