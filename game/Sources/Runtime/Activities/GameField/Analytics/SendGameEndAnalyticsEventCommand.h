#pragma once

#include <functional>
#include <memory>

#include "engine/Core/Enum.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/System/Analytics/LevelAnalyticsCounters.h"
#include "game/Sources/Runtime/System/Analytics/PlayedLevelAnalytics.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/State/LevelUsageStates.h"

namespace Engine {
class DiContainer;
}

namespace Client::Runtime {
class GameFieldView;
class LastHandState;
} // namespace Client::Runtime

namespace Client::Runtime::Analytics {

class AlarmCountState;
class LevelProgressAnalyticsInfo;
class LevelStuckCountState;

// Why a level ended, as Game_End reports it (SendGameEndAnalyticsEventCommand::Reason).
HEX_ENUM(GameEndReason, int, (Win, 0), (Fail, 1), (Discontinue, 2), (Restart, 3));

// "Game_End" of the level being played, with argument "reason" = the reason's name, the current
// mode's game type and screen "Game_Screen"; bound by the game-field scene, since it reads the
// level's counters and trackers.
// - n = the current level index + 1; in the journey the record carries the attribution name
//   "Game_End_<n>" when the configuration lists n. The level is taken as Game_Start takes it
//   (its errors reach the caller and nothing is sent).
// - Payload in order: "level_bank_id" (journey: the level's; daily challenge: the variant id),
//   "game_length" (ms since GameStartTimeState, float), "level", "level_name", "layout_hash",
//   "hard", "move_count", "hammer_used", "hand_used", "shuffle_used", "adtile_used",
//   "playon_used", "revive_used", "attempt" (journey: the profile's attempt number; daily
//   challenge: the attempts stored for the date, 1 when none), the ten stuck keys, the two alarm
//   keys, the four milestones, "last_hand", "Chapter_Set_Id", "Chapter_Id"; then for each target
//   above 0 "goal_type" (kinds joined with "_", first key of the goals) and its goal and
//   collected count (score, screw, chickenegg, chickeneggbrown, coin, gems, sleeping_tile,
//   heart_gems, star_gems); in the daily challenge "total_progress" and "seed"; with a board
//   whose pepper-bomb totals sum P > 0, "pepper_bombs_count" = P and "pepper_bombs_used".
// - Then, journey only, for Win and Fail: "Journey_Game_End<n>" (argument "result" "win" or
//   "lose", no screen, no payload, itself as attribution name) when listed, and for Win
//   "Journey_Level_Won<n>" ("result" "win") when listed.
// A state not bound reads 0 (none for the last hand).
class SendGameEndAnalyticsEventCommand final : public ::Commands::INoResponseCommand<GameEndReason> {
public:
    using Reason = GameEndReason;

    // What the command reads; Resolve takes each from the scene's container.
    struct Sources {
        PlayedLevelAnalytics Level;
        LevelAnalyticsCounters Counters;
        std::shared_ptr<GameStartTimeState> GameStartTime;
        std::shared_ptr<UsedPowerups> Powerups;
        std::shared_ptr<UsedRvUnlockState> RvUnlocks;
        std::shared_ptr<UsedPlayOnState> PlayOns;
        std::shared_ptr<UsedReviveState> Revives;
        std::shared_ptr<LevelStuckCountState> Stuck;
        std::shared_ptr<AlarmCountState> Alarm;
        std::shared_ptr<LevelProgressAnalyticsInfo> Progress;
        std::shared_ptr<LastHandState> LastHand;
        Engine::Ref<GameFieldView> Field;
        std::function<float()> Now; // engine time in seconds; the frame time when empty

        static Sources Resolve(Engine::DiContainer& container, Engine::Ref<GameFieldView> field);
    };

    SendGameEndAnalyticsEventCommand(std::shared_ptr<SendGenericAnalyticsEventCommand> sender, Sources sources)
        : m_sender(std::move(sender)), m_s(std::move(sources)) {}
    void Execute(Reason reason) override;

private:
    void AddLevelKeys(AnalyticsPayload& payload, const LevelConfiguration& level, int number) const;
    void AddGoals(AnalyticsPayload& payload, const LevelConfiguration& level) const;
    void AddPepperBombs(AnalyticsPayload& payload) const;
    void SendJourneyEvent(const char* name, int number, const char* result) const;

    std::shared_ptr<SendGenericAnalyticsEventCommand> m_sender;
    Sources m_s;
};

} // namespace Client::Runtime::Analytics
