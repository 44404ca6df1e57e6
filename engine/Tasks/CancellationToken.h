#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <type_traits>
#include <vector>

#include "engine/Tasks/MainThreadDispatcher.h"

namespace Engine {

// A callback registered on a token. Destroying or disposing it unregisters the callback; if
// the callback is running on another thread at that moment, this waits until it returns.
class CancellationTokenRegistration final {
public:
    CancellationTokenRegistration() noexcept = default;
    CancellationTokenRegistration(CancellationTokenRegistration&&) noexcept = default;
    CancellationTokenRegistration& operator=(CancellationTokenRegistration&&) noexcept = default; // unregisters the old one
    ~CancellationTokenRegistration() = default;

    void Dispose() noexcept { m_callback.reset(); }

private:
    friend class CancellationToken;
    std::unique_ptr<std::stop_callback<std::function<void()>>> m_callback;
};

// The observer side of cancellation: cheap to copy, thread-safe. The default token (None)
// is never cancelled.
class CancellationToken final {
public:
    CancellationToken() noexcept = default;
    static CancellationToken None() noexcept { return {}; }

    bool IsCancellationRequested() const noexcept { return m_token.stop_requested(); }
    // False for None, and for a token whose source is gone without having cancelled.
    bool CanBeCanceled() const noexcept { return m_token.stop_possible(); }
    void ThrowIfCancellationRequested() const; // OperationCanceledError

    // Runs `callback` once, on the thread that cancels. On a token already cancelled it runs at
    // once, on this thread, before Register returns. An exception it throws is logged.
    [[nodiscard]] CancellationTokenRegistration Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::stop_token token) noexcept : m_token(std::move(token)) {}
    std::stop_token m_token;
};

// The owner side of cancellation. Thread-safe.
// - Cancel runs the registered callbacks once, on the calling thread; later calls do nothing.
// - CancelAfter cancels when a main-thread dispatcher timer fires (at the first Drain at or
//   after the delay on the monotonic clock); a new call replaces the previous delay.
// - Dispose detaches a linked source from its parents and drops a pending CancelAfter; the
//   token keeps its state. After Dispose, Token, Cancel and CancelAfter throw
//   InvalidOperationError. Subclasses may override Dispose (a source that is never disposed).
class CancellationTokenSource {
public:
    CancellationTokenSource();
    virtual ~CancellationTokenSource();
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

    CancellationToken Token() const;
    bool IsCancellationRequested() const noexcept { return m_source.stop_requested(); }
    void Cancel();
    void CancelAfter(std::chrono::milliseconds delay);
    virtual void Dispose();
    bool IsDisposed() const noexcept { return m_disposed.load(std::memory_order_acquire); }

    // A source that is cancelled when any of `tokens` is (at once if one already is), and can
    // also be cancelled by itself; cancelling or disposing it touches nothing upstream.
    static std::shared_ptr<CancellationTokenSource> CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);
    template <typename... Tokens>
        requires(sizeof...(Tokens) > 0 && (std::is_convertible_v<const Tokens&, CancellationToken> && ...))
    static std::shared_ptr<CancellationTokenSource> CreateLinkedTokenSource(const Tokens&... tokens) {
        return CreateLinkedTokenSource(std::vector<CancellationToken>{CancellationToken(tokens)...});
    }

private:
    void ThrowIfDisposed() const;
    void ReleaseResources() noexcept;

    std::stop_source m_source;
    std::atomic<bool> m_disposed{false};
    mutable std::mutex m_mutex; // guards the two below
    std::vector<CancellationTokenRegistration> m_links;
    MainThreadDispatcher::TimerHandle m_cancelTimer;
};

} // namespace Engine
