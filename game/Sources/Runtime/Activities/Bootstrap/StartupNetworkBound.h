#pragma once

#include <algorithm>
#include <chrono>
#include <optional>

#include "engine/Device/Device.h"
#include "engine/Time/Clock.h"

namespace Client::Runtime {

// The one bound the start-up's network waits share: 3000 ms with a network, 1 ms without,
// counted from Start (the init call's wait), so the init call, the live-operations start and
// the configuration downloads together hold the start at most that long. Each wait after the
// first still gets at least the offline bound, so what is done within a frame counts.
class StartupNetworkBound final {
public:
    static constexpr std::chrono::milliseconds OnlineBound{3000};
    static constexpr std::chrono::milliseconds OfflineBound{1};

    // Reads the reachability and the clock; a second call changes nothing.
    void Start() {
        if (m_startedAt) return;
        m_startedAt = Engine::Clock::Get().Monotonic();
        m_bound = Engine::Device::Reachability() == Engine::NetworkReachability::NotReachable ? OfflineBound : OnlineBound;
    }

    // What is left of the bound (the whole bound before Start), never under OfflineBound.
    std::chrono::milliseconds Left() const {
        if (!m_startedAt) return m_bound;
        const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(Engine::Clock::Get().Monotonic() - *m_startedAt);
        return std::max(m_bound - spent, OfflineBound);
    }

private:
    std::optional<std::chrono::nanoseconds> m_startedAt;
    std::chrono::milliseconds m_bound = OnlineBound;
};

} // namespace Client::Runtime
