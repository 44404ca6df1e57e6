#pragma once

#include <memory>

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

// Puts a saved level's counters and states back, in this order: the hand name to force for
// the next hand only (when not empty); the used boosters (names that are no BoosterType are
// logged and skipped); the used revives, play-ons and rewarded unlocks; the start time moved
// back by the time played; the counters through their setters, each the saved value plus
// its addition (so the caps apply), the banks refresh count, the moves and the last hand;
// then the trackers' saved forms as they are (no new first-stuck or first-alarm moment;
// a save without them leaves the trackers as they are). A state not bound is skipped.
class RestoreSavedLevelCommand final : public Commands::ICommand<const SavedLevelConfiguration&, void> {
public:
    struct States {
        std::shared_ptr<OverrideNextHandState> OverrideNextHand;
        std::shared_ptr<UsedPowerups> Powerups;
        std::shared_ptr<UsedReviveState> UsedRevive;
        std::shared_ptr<UsedPlayOnState> UsedPlayOn;
        std::shared_ptr<UsedRvUnlockState> UsedRvUnlock;
        std::shared_ptr<GameStartTimeState> GameStartTime;
        std::shared_ptr<LevelScoreState> Score;
        std::shared_ptr<CollectCoinsState> Coins;
        std::shared_ptr<CollectGemsState> Gems;
        std::shared_ptr<CollectHeartGemsState> HeartGems;
        std::shared_ptr<CollectStarGemsState> StarGems;
        std::shared_ptr<NumOfRemovedWoodenPlanksState> Wood;
        std::shared_ptr<CollectEggsState> Eggs;
        std::shared_ptr<CollectEggsBrownState> EggsBrown;
        std::shared_ptr<CollectSleepingTileState> SleepingTiles;
        std::shared_ptr<BanksRefreshCountState> Brc;
        std::shared_ptr<LevelMovesState> Moves;
        std::shared_ptr<LastHandState> LastHand;
        std::shared_ptr<Analytics::LevelStuckCountState> Stuck;
        std::shared_ptr<Analytics::AlarmCountState> Alarm;
        std::shared_ptr<Analytics::LevelProgressAnalyticsInfo> Progress;
    };

    RestoreSavedLevelCommand() = default;
    explicit RestoreSavedLevelCommand(States states) : m_states(std::move(states)) {}
    void Inject(Engine::DiContainer& container);

    void Execute(const SavedLevelConfiguration& saved) override;

private:
    States m_states;
};

} // namespace Client::Runtime
