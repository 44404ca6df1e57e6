#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Storage/ISettingsStore.h"
#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/Task.h"
#include "packages/platform/Rewards/RewardModels.h"

namespace SolVendar::GameServer {
class GameServer;
struct InitCallResponse;
} // namespace SolVendar::GameServer

namespace SolVendar::Rewards {

// The rewards the game server holds for the player.
// - After every successful init call (and at once when one already succeeded) the
//   unconsumed rewards are fetched and each announced through AddReward; a fetch that lists
//   any starts the consume loop. A failed fetch waits for the next init call.
// - AddReward announces a reward of status 0 that the game has not consumed in this run or
//   left unconfirmed; a transaction id is remembered by reward id and fills a later copy
//   that has none. Every handler is called, whatever another throws.
// - ConsumeRewards stores the ids and starts the loop, which reports them until the server
//   answers 200; other answers pause min(10 s x (failures + 1), 180 s) through the cooldown.
//   Ids added while a report is in flight go in the next one. The loop ends when no id is
//   left (or on an unexpected error, logged); the next ConsumeRewards starts a new one.
// - The unconfirmed ids and the transaction ids are stored and flushed after every change,
//   so a restart sends what the last run left.
// Main thread only. The manager must not outlive its game-server client; work it leaves in
// flight when destroyed ends without touching it.
class RewardsManager final {
public:
    static constexpr std::string_view UnreportedIdsPrefsKey = "SVD_RewadsManager_ConsumedIds";
    static constexpr std::string_view RewardTransactionsPrefsKey = "SVD_RewadsManager_RewardTransactions";

    // Waits `seconds` (at most `maxCooldown`), ending early when `cts` is cancelled; the
    // platform facade passes its retry cooldown, the default waits on the clock.
    using Cooldown = std::function<Engine::Task<>(float seconds, float maxCooldown, Engine::CancellationTokenSource* cts)>;

    RewardsManager(GameServer::GameServer& server, Engine::ISettingsStore& settings, Cooldown cooldown = {});
    ~RewardsManager();
    RewardsManager(const RewardsManager&) = delete;
    RewardsManager& operator=(const RewardsManager&) = delete;

    // Loads the stored ids and registers for init-call completions.
    void Init();
    void AddReward(const UserReward& userReward);
    void ConsumeRewards(const UserReward& reward);
    void ConsumeRewards(const std::vector<std::int64_t>& ids);

    Engine::Event<const UserReward&> RewardReceived;

    const std::vector<std::int64_t>& UnreportedIds() const noexcept { return m_unreportedIds; }
    const std::map<std::int64_t, std::string>& RewardTransactions() const noexcept { return m_rewardTransactions; }
    bool ConsumeLoopActive() const noexcept { return m_consumeLoopActive; }

private:
    Engine::Task<> HandleInitCall();
    Engine::Task<> ConsumeLoop();
    void StartConsumeLoop();
    void SaveUnreportedIds();
    void SaveRewardTransactions();

    GameServer::GameServer& m_server;
    Engine::ISettingsStore& m_settings;
    Cooldown m_cooldown;
    std::vector<std::int64_t> m_unreportedIds;
    std::map<std::int64_t, std::string> m_rewardTransactions;
    std::set<std::int64_t> m_confirmedIds; // confirmed in this run: a fetch in flight may still list them
    bool m_consumeLoopActive = false;
    Engine::Connection m_initCallConnection;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    Engine::CancellationTokenSource m_lifetime;
};

} // namespace SolVendar::Rewards
