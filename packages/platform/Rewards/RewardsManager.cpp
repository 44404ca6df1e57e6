/*
 * Tracks rewards from announcement to confirmed consumption, so that neither a restart nor a
 * failed report loses an id. An init call leads to a fetch, whose items pass through AddReward to
 * the RewardReceived event; the game answers with ConsumeRewards, which queues ids for the consume
 * loop. The queue and the transaction map are mirrored in the settings store, while the set of
 * confirmed ids lives in memory only. Init has to run before ids are queued, because it replaces
 * the in-memory queue with the stored one. Both coroutines can outlive the manager, so they test a
 * shared flag after waiting, before they use its members again.
 */
#include "packages/platform/Rewards/RewardsManager.h"

#include <algorithm>
#include <chrono>

#include "engine/Core/Log.h"
#include "engine/Tasks/Delay.h"
#include "packages/platform/GameServer/GameServer.h"
#include "packages/platform/Logging/Logger.h"
#include "packages/platform/Settings/SettingsStoreEx.h"

namespace SolVendar::Rewards {

namespace {

Engine::Task<> PlainCooldown(float seconds, float maxCooldown, Engine::CancellationTokenSource* cts) {
    // The cap is applied before the conversion to milliseconds: 200 s with a cap of 180 s waits
    // 180000 ms. A negative value waits 0.
    const double wait = std::min(seconds, maxCooldown) * 1000.0;
    const std::chrono::milliseconds delay(wait > 0 ? static_cast<std::int64_t>(wait) : 0);
    const Engine::CancellationToken token = cts ? cts->Token() : Engine::CancellationToken::None();
    try {
        co_await Engine::Delay(delay, token);
    } catch (const Engine::OperationCanceledError&) {
    }
}

void LogFailure(const std::exception_ptr& error, std::string_view what) {
    Logger::LogError("[SVDSDK][Rewards] {} failed", what);
    Engine::Log::Exception(error);
}

} // namespace

RewardsManager::RewardsManager(GameServer::GameServer& server, Engine::ISettingsStore& settings, Cooldown cooldown)
    : m_server(server), m_settings(settings), m_cooldown(cooldown ? std::move(cooldown) : Cooldown(PlainCooldown)) {}

// The flag is cleared before the cancel, so a consume loop woken from its cooldown by the cancel
// already reads false and leaves the members alone.
RewardsManager::~RewardsManager() {
    *m_alive = false;
    m_lifetime.Cancel();
}

void RewardsManager::Init() {
    m_unreportedIds = SettingsStoreEx::GetObject<std::vector<std::int64_t>>(m_settings, UnreportedIdsPrefsKey, {});
    m_rewardTransactions =
        SettingsStoreEx::GetObject<std::map<std::int64_t, std::string>>(m_settings, RewardTransactionsPrefsKey, {});
    // Dropping the earlier connection keeps a repeated Init from fetching twice per init call.
    m_initCallConnection.Disconnect();
    m_initCallConnection =
        m_server.RegisterInitCallHandler([this](const GameServer::InitCallResponse&) { HandleInitCall().Forget(); });
}

Engine::Task<> RewardsManager::HandleInitCall() {
    // The coroutine frame holds its own reference to the flag, which therefore stays readable
    // after the manager is gone.
    const std::shared_ptr<bool> alive = m_alive;
    try {
        auto response = co_await m_server.Call<UnconsumedRequest, UnconsumedResponse>("/rewards/unconsumed", UnconsumedRequest{});
        if (!*alive || !response.IsSuccessful()) co_return;
        const std::vector<UserReward>& items = response.data->Items;
        if (items.empty()) co_return;
        for (const UserReward& item : items) AddReward(item);
        // Also picks up ids loaded from the store by Init, not just those the handlers consumed in
        // the loop above; it does nothing if a loop is already running.
        StartConsumeLoop();
    } catch (const Engine::OperationCanceledError&) {
        // The client went away.
    } catch (...) {
        LogFailure(std::current_exception(), "The unconsumed rewards fetch");
    }
}

void RewardsManager::AddReward(const UserReward& userReward) {
    if (userReward.Status != 0) return;
    const std::int64_t id = userReward.Id;
    // An id still waiting for confirmation was already consumed by the game, so announcing it
    // again could grant the reward twice.
    if (std::find(m_unreportedIds.begin(), m_unreportedIds.end(), id) != m_unreportedIds.end()) return;
    if (m_confirmedIds.contains(id)) return;
    UserReward announced = userReward;
    if (!announced.TransactionId.empty()) {
        m_rewardTransactions[id] = announced.TransactionId;
        SaveRewardTransactions();
    } else if (const auto found = m_rewardTransactions.find(id); found != m_rewardTransactions.end()) {
        announced.TransactionId = found->second;
    }
    RewardReceived.SafeInvoke(announced);
}

void RewardsManager::ConsumeRewards(const UserReward& reward) { ConsumeRewards(std::vector<std::int64_t>{reward.Id}); }

// Saving comes before sending, so ids survive if the process ends during the request. Duplicates
// are accepted here and disappear together once the id is confirmed.
void RewardsManager::ConsumeRewards(const std::vector<std::int64_t>& ids) {
    m_unreportedIds.insert(m_unreportedIds.end(), ids.begin(), ids.end());
    SaveUnreportedIds();
    StartConsumeLoop();
}

void RewardsManager::StartConsumeLoop() { ConsumeLoop().Forget(); }

Engine::Task<> RewardsManager::ConsumeLoop() {
    // One loop at a time: a running loop rereads the queue on each pass and finds new ids by
    // itself.
    if (m_consumeLoopActive) co_return;
    const std::shared_ptr<bool> alive = m_alive;
    m_consumeLoopActive = true;
    int retryCount = 0;
    try {
        while (!m_unreportedIds.empty()) {
            // A snapshot, because ConsumeRewards may append to the queue during the await.
            const std::vector<std::int64_t> sent = m_unreportedIds;
            ConsumeCallRequest request;
            request.Ids = sent;
            const auto response =
                co_await m_server.LoggedCall<ConsumeCallRequest, GameServer::GameServerEmptyResponse>("/rewards/consume", request);
            if (!*alive) co_return;
            if (response.httpStatusCode == 200) {
                retryCount = 0;
                // Removes by value, not by clearing: if 5 and 7 were sent and 9 arrived meanwhile,
                // 9 stays and the loop goes round again.
                std::erase_if(m_unreportedIds, [&](std::int64_t id) { return std::find(sent.begin(), sent.end(), id) != sent.end(); });
                SaveUnreportedIds();
                for (const std::int64_t id : sent) {
                    m_rewardTransactions.erase(id);
                    m_confirmedIds.insert(id);
                }
                SaveRewardTransactions();
            } else {
                // The first failure pauses 10 s, the second 20 s, and from the eighteenth on 180
                // s. A 200 answer starts the series over.
                const float pause = std::min(10.0f * static_cast<float>(retryCount + 1), 180.0f);
                co_await m_cooldown(pause, 180.0f, &m_lifetime);
                if (!*alive) co_return;
                ++retryCount;
            }
        }
    } catch (const Engine::OperationCanceledError&) {
        // The client went away; the ids stay stored for the next run.
    } catch (...) {
        LogFailure(std::current_exception(), "The consume loop");
    }
    if (*alive) m_consumeLoopActive = false;
}

void RewardsManager::SaveUnreportedIds() {
    SettingsStoreEx::SetObject(m_settings, UnreportedIdsPrefsKey, m_unreportedIds);
    m_settings.Save();
}

void RewardsManager::SaveRewardTransactions() {
    SettingsStoreEx::SetObject(m_settings, RewardTransactionsPrefsKey, m_rewardTransactions);
    m_settings.Save();
}

} // namespace SolVendar::Rewards
