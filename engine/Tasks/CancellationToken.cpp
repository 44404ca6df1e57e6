/*
 * Builds cancellation on std::stop_source and std::stop_token. A source hands out tokens, and a
 * stop request, made directly, by a timer or by a linked parent, runs the callbacks registered on
 * them. Timers and links capture a copy of the stop_source, which shares the stop state, so
 * neither refers back to the CancellationTokenSource. m_mutex guards only the swapping of members;
 * cancelling and unregistering happen outside it.
 */
#include "engine/Tasks/CancellationToken.h"

#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Time/Clock.h"

namespace Engine {

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledError();
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!callback) throw ArgumentNullError("callback is null.");
    CancellationTokenRegistration registration;
    if (!m_token.stop_possible()) return registration;
    // An exception that leaves a std::stop_callback ends the process through std::terminate, so it
    // is caught and logged here. If stop was already requested, the construction below runs this
    // wrapper at once.
    std::function<void()> guarded = [fn = std::move(callback)]() noexcept {
        try {
            fn();
        } catch (...) {
            Log::Exception(std::current_exception(), "Cancellation callback");
        }
    };
    registration.m_callback = std::make_unique<std::stop_callback<std::function<void()>>>(m_token, std::move(guarded));
    return registration;
}

CancellationTokenSource::CancellationTokenSource() = default;

// Calls ReleaseResources rather than the virtual Dispose, whose overrides in subclasses are out of
// reach by now. After an earlier Dispose it finds nothing left to release.
CancellationTokenSource::~CancellationTokenSource() { ReleaseResources(); }

CancellationToken CancellationTokenSource::Token() const {
    ThrowIfDisposed();
    return CancellationToken(m_source.get_token());
}

void CancellationTokenSource::Cancel() {
    ThrowIfDisposed();
    m_source.request_stop();
}

void CancellationTokenSource::CancelAfter(std::chrono::milliseconds delay) {
    ThrowIfDisposed();
    if (IsCancellationRequested()) return;
    if (delay <= std::chrono::milliseconds::zero()) {
        Cancel();
        return;
    }
    const auto deadline = Clock::Get().Monotonic() + std::chrono::duration_cast<std::chrono::nanoseconds>(delay);
    auto timer = MainThreadDispatcher::Current().ScheduleAt(deadline, [source = m_source]() mutable { source.request_stop(); });
    MainThreadDispatcher::TimerHandle previous;
    {
        std::lock_guard lock(m_mutex);
        previous = std::exchange(m_cancelTimer, std::move(timer));
    }
    previous.Cancel();
}

void CancellationTokenSource::Dispose() {
    if (m_disposed.exchange(true, std::memory_order_acq_rel)) return;
    ReleaseResources();
}

void CancellationTokenSource::ThrowIfDisposed() const {
    if (IsDisposed()) throw InvalidOperationError("The CancellationTokenSource has been disposed.");
}

void CancellationTokenSource::ReleaseResources() noexcept {
    // The members are moved out under the lock and released after it. Unregistering can wait for a
    // callback on another thread, and that callback could need m_mutex itself.
    std::vector<CancellationTokenRegistration> links;
    MainThreadDispatcher::TimerHandle timer;
    {
        std::lock_guard lock(m_mutex);
        links.swap(m_links);
        timer = std::exchange(m_cancelTimer, {});
    }
    try {
        timer.Cancel();
    } catch (...) {
    }
    links.clear(); // may wait for a parent's cancellation running on another thread
}

std::shared_ptr<CancellationTokenSource> CancellationTokenSource::CreateLinkedTokenSource(
    const std::vector<CancellationToken>& tokens) {
    auto linked = std::make_shared<CancellationTokenSource>();
    std::vector<CancellationTokenRegistration> links;
    for (const CancellationToken& token : tokens) {
        // A token cancelled between this check and Register is still caught, because Register then
        // runs the callback immediately.
        if (token.IsCancellationRequested()) {
            linked->m_source.request_stop();
            break;
        }
        if (!token.CanBeCanceled()) continue;
        // The callback holds the stop state, not the source, so it is safe after the source dies.
        links.push_back(token.Register([source = linked->m_source]() mutable { source.request_stop(); }));
    }
    std::lock_guard lock(linked->m_mutex);
    linked->m_links = std::move(links);
    return linked;
}

} // namespace Engine
