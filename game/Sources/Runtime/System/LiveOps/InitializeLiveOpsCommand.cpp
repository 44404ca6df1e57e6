/*
 * Starts the live-operations client under one time bound, so the game's start-up never depends on
 * a slow network answer. Both Execute variants lead to ExecuteAsync, which runs Steps, logs what
 * it throws and then sets the ready state. Steps goes through Init, the events request and the
 * process delegate in that order, and the first two share one deadline.
 */
#include "game/Sources/Runtime/System/LiveOps/InitializeLiveOpsCommand.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Device/Device.h"
#include "engine/Tasks/InTime.h"
#include "engine/Tasks/WhenAll.h"
#include "engine/Time/Clock.h"
#include "game/Sources/Runtime/System/LiveOps/ZorvikLiveOpsProcessDelegate.h"
#include "packages/platform/SDK/SDK.h"

namespace Client::Runtime {

namespace {

using SolVendar::LiveOpsSdk::EventsCurrentResponse;

// The client's start once the start-up has stopped waiting for it: a later failure is logged
// here rather than left unobserved (the client goes on retrying by itself). The watch ends
// with the command.
Engine::Task<> LogLateStartFailure(Engine::Task<> started, Engine::CancellationToken stop) {
    // The year-long task serves as the stop signal: the race ends when the start completes or when
    // the token is cancelled.
    const std::vector<Engine::Task<>> race{started, Engine::BoundTask<void>(std::chrono::hours(24 * 365), stop)};
    if (co_await Engine::WhenAny(race) != started) co_return;
    try {
        // The task is already done here; awaiting it rethrows its error, if it has one.
        co_await started;
    } catch (const std::exception& error) {
        Engine::Log::Warning("The live-operations client's start failed after the start-up went on: {}", error.what());
    }
}

} // namespace

InitializeLiveOpsCommand::InitializeLiveOpsCommand(std::shared_ptr<SolVendar::LiveOpsSdk::LiveOps> liveOps,
                                                   std::shared_ptr<LiveOpsInApps> inApps, std::shared_ptr<LiveOpsEventsService> events,
                                                   std::shared_ptr<LiveOpsReadyState> ready, InstallId installId)
    : m_liveOps(std::move(liveOps)), m_inApps(std::move(inApps)), m_events(std::move(events)), m_ready(std::move(ready)),
      m_installId(std::move(installId)) {
    if (!m_liveOps || !m_inApps || !m_events || !m_ready)
        throw Engine::ArgumentNullError("InitializeLiveOpsCommand needs the client, the store, the events service and the ready state.");
    if (!m_installId) m_installId = [] { return SolVendar::SDK::GameServer().InstallId(); };
}

// Stops a watch still waiting for a late start.
InitializeLiveOpsCommand::~InitializeLiveOpsCommand() { m_lateStartWatch.Cancel(); }

void InitializeLiveOpsCommand::Execute() { m_running = ExecuteAsync(Engine::CancellationToken::None()); }

void InitializeLiveOpsCommand::ExecuteWithin(std::chrono::milliseconds most) {
    m_running = ExecuteAsync(Engine::CancellationToken::None(), most);
}

Engine::Task<> InitializeLiveOpsCommand::ExecuteAsync(Engine::CancellationToken token, std::optional<std::chrono::milliseconds> most) {
    try {
        co_await Steps(token, most);
    } catch (...) {
        Engine::Log::Exception(std::current_exception(), "The live-operations start-up failed");
    }
    // Stands after the catch, so whoever waits for readiness goes on after a failure as well.
    m_ready->SetValue(true);
}

Engine::Task<> InitializeLiveOpsCommand::Steps(Engine::CancellationToken token, std::optional<std::chrono::milliseconds> most) {
    auto bound = Engine::Device::Reachability() == Engine::NetworkReachability::NotReachable ? OfflineBound : OnlineBound;
    // Online, a `most` of 800 gives 800 ms, 5000 gives 3000 and 0 or less gives 1. Offline both
    // limits are 1, so the result is 1.
    if (most) bound = std::clamp(*most, OfflineBound, bound);
    // Taken before Init, so its time counts: if Init needs 1200 of 3000 ms, the events get at most
    // 1800.
    const auto deadline = Engine::Clock::Get().Monotonic() + bound;

    Engine::Task<> started = m_liveOps->Init(m_installId());
    if (!co_await Engine::InTime(started, bound, token)) {
        Engine::Log::Warning("The live-operations client did not start within {} ms", bound.count());
        // The start itself is not cancelled, only watched. Events and the delegate are skipped for
        // this run.
        LogLateStartFailure(started, m_lateStartWatch.Token()).Forget();
        co_return;
    }
    // InTime only tells that the task ended. A failure rethrown here skips the events and the
    // delegate and is logged by ExecuteAsync.
    co_await started; // a failed start is an error of the start-up

    try {
        Engine::Task<std::shared_ptr<const EventsCurrentResponse>> loaded = m_liveOps->LoadEvents();
        // Never negative, even when the deadline has just passed.
        const auto left = std::max(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Engine::Clock::Get().Monotonic()),
                                   std::chrono::milliseconds(0));
        if (co_await Engine::InTime(loaded, left, token)) {
            const std::shared_ptr<const EventsCurrentResponse> events = co_await loaded;
            if (events) m_events->ProcessLiveOpsEvents(events);
        } else {
            Engine::Log::Warning("The live-operations events did not come within {} ms", bound.count());
        }
    } catch (...) {
        // Caught here and not in ExecuteAsync, so that the delegate below is still handed over.
        Engine::Log::Exception(std::current_exception(), "Loading the live-operations events failed");
    }

    m_liveOps->SetProcessDelegate(std::make_shared<ZorvikLiveOpsProcessDelegate>(m_inApps));
}

} // namespace Client::Runtime
