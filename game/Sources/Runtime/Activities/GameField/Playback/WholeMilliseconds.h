#pragma once

#include <chrono>

namespace Client::Runtime {

// A delay in seconds as whole milliseconds, truncated toward zero.
inline std::chrono::milliseconds WholeMilliseconds(float seconds) {
    return std::chrono::milliseconds(static_cast<long long>(seconds * 1000.0f));
}

} // namespace Client::Runtime
