#include "game/Sources/Runtime/System/LiveOps/InitializeLiveOpsCommand.h"

#include <exception>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Device/Device.h"
#include "engine/Tasks/Delay.h"
#include "engine/Tasks/WhenAll.h"
#include "game/Sources/Runtime/System/LiveOps/ZorvikLiveOpsProcessDelegate.h"
#include "packages/platform/SDK/SDK.h"

namespace Client::Runtime {

namespace {

using SolVendar::LiveOpsSdk::EventsCurrentResponse;

// The bound as a task of T: ends (with T's empty value) after `bound` or when the token is
// cancelled.
template <typename T>
Engine::Task<T> Bound(std::chrono::milliseconds bound, Engine::CancellationToken token) {
    try {
        co_await Engine::Delay(bound, token);
    } catch (const Engine::OperationCanceledError&) {
    }
    if constexpr (!std::is_void_v<T>) co_return T{};
}

// True when `work` completed (in any way) before the bound ended.
template <typename T>
Engine::Task<bool> InTime(Engine::Task<T> work, std::chrono::milliseconds bound, Engine::CancellationToken token) {
    if (work.IsCompleted()) co_return true;
    auto stop = Engine::CancellationTokenSource::CreateLinkedTokenSource(token);
    const Engine::Task<T> limit = Bound<T>(bound, stop->Token());
    const std::vector<Engine::Task<T>> race{work, limit};
    const Engine::Task<T> first = co_await Engine::WhenAny(race);
    stop->Cancel();
    co_return first == work;
}

// The client's start once the start-up has stopped waiting for it: a later failure is logged
// here rather than left unobserved (the client goes on retrying by itself). The watch ends
// with the command.
Engine::Task<> LogLateStartFailure(Engine::Task<> started, Engine::CancellationToken stop) {
    const std::vector<Engine::Task<>> race{started, Bound<void>(std::chrono::hours(24 * 365), stop)};
    if (co_await Engine::WhenAny(race) != started) co_return;
    try {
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

InitializeLiveOpsCommand::~InitializeLiveOpsCommand() { m_lateStartWatch.Cancel(); }

void InitializeLiveOpsCommand::Execute() { m_running = ExecuteAsync(Engine::CancellationToken::None()); }

Engine::Task<> InitializeLiveOpsCommand::ExecuteAsync(Engine::CancellationToken token) {
    try {
        co_await Steps(token);
    } catch (...) {
        Engine::Log::Exception(std::current_exception(), "The live-operations start-up failed");
    }
    m_ready->SetValue(true);
}

Engine::Task<> InitializeLiveOpsCommand::Steps(Engine::CancellationToken token) {
    const auto bound = Engine::Device::Reachability() == Engine::NetworkReachability::NotReachable ? OfflineBound : OnlineBound;

    Engine::Task<> started = m_liveOps->Init(m_installId());
    if (!co_await InTime(started, bound, token)) {
        Engine::Log::Warning("The live-operations client did not start within {} ms", bound.count());
        LogLateStartFailure(started, m_lateStartWatch.Token()).Forget();
        co_return;
    }
    co_await started; // a failed start is an error of the start-up

    try {
        Engine::Task<std::shared_ptr<const EventsCurrentResponse>> loaded = m_liveOps->LoadEvents();
        if (co_await InTime(loaded, bound, token)) {
            const std::shared_ptr<const EventsCurrentResponse> events = co_await loaded;
            if (events) m_events->ProcessLiveOpsEvents(events);
        } else {
            Engine::Log::Warning("The live-operations events did not come within {} ms", bound.count());
        }
    } catch (...) {
        Engine::Log::Exception(std::current_exception(), "Loading the live-operations events failed");
    }

    m_liveOps->SetProcessDelegate(std::make_shared<ZorvikLiveOpsProcessDelegate>(m_inApps));
}

} // namespace Client::Runtime
