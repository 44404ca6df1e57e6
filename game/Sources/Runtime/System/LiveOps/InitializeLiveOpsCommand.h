#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/Task.h"
#include "game/Sources/Runtime/Configuration/Features/LiveOpsReadyState.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsEventsService.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsInApps.h"
#include "packages/commands/Commands/ICommand.h"
#include "packages/liveops/LiveOps/LiveOps.h"

namespace Client::Runtime {

// The bounded start of the live-operations client.
// - The bound is 1 ms without network reachability, else 3000 ms.
// - Init with the install id, raced against a Delay of the bound (observing the token); a
//   start not done in time ends the start-up there.
// - LoadEvents raced against what is left of the same bound: the start waits at most the
//   bound in all. An answer in time and present is processed, a late one is never awaited.
// - The process delegate is handed over whenever the start completed in time (also after a
//   failed events request); every error is logged and LiveOpsReadyState becomes true in
//   every case.
// - ExecuteWithin(most) lowers the bound to `most` (what the start-up has left of its one
//   network bound when the init call's wait took part of it).
// Execute starts ExecuteAsync without a token and returns at once.
class InitializeLiveOpsCommand final : public Commands::ICommand<> {
public:
    static constexpr std::chrono::milliseconds OfflineBound{1};
    static constexpr std::chrono::milliseconds OnlineBound{3000};
    // The install id handed to Init (the game server's unless given).
    using InstallId = std::function<std::string()>;

    InitializeLiveOpsCommand(std::shared_ptr<SolVendar::LiveOpsSdk::LiveOps> liveOps, std::shared_ptr<LiveOpsInApps> inApps,
                             std::shared_ptr<LiveOpsEventsService> events, std::shared_ptr<LiveOpsReadyState> ready,
                             InstallId installId = {});
    ~InitializeLiveOpsCommand() override;
    InitializeLiveOpsCommand(const InitializeLiveOpsCommand&) = delete;
    InitializeLiveOpsCommand& operator=(const InitializeLiveOpsCommand&) = delete;

    void Execute() override;
    void ExecuteWithin(std::chrono::milliseconds most);
    Engine::Task<> ExecuteAsync(Engine::CancellationToken token, std::optional<std::chrono::milliseconds> most = std::nullopt);

    // The start-up Execute began (none before).
    const std::optional<Engine::Task<>>& Running() const noexcept { return m_running; }

private:
    Engine::Task<> Steps(Engine::CancellationToken token, std::optional<std::chrono::milliseconds> most);

    std::shared_ptr<SolVendar::LiveOpsSdk::LiveOps> m_liveOps;
    std::shared_ptr<LiveOpsInApps> m_inApps;
    std::shared_ptr<LiveOpsEventsService> m_events;
    std::shared_ptr<LiveOpsReadyState> m_ready;
    InstallId m_installId;
    std::optional<Engine::Task<>> m_running;
    // Ends the watch over a start that outlived its bound (see Steps).
    Engine::CancellationTokenSource m_lateStartWatch;
};

} // namespace Client::Runtime
