/*
 * Computes int sums and products in 64 bits and brings the result back into the int range.
 */
#include "game/Sources/Runtime/Configuration/ClampedArithmetic.h"

#include <cstdint>
#include <limits>

#include "engine/Core/Log.h"

namespace Client::Runtime {
namespace {

// The 64-bit result is exact for any two ints, so its sign tells which bound was passed:
// 2000000000 + 500000000 gives 2500000000 and stops at 2147483647.
int Clamp(std::int64_t result, int a, int b, char operation, std::string_view what) {
    constexpr std::int64_t Max = std::numeric_limits<int>::max();
    constexpr std::int64_t Min = std::numeric_limits<int>::min();
    if (result >= Min && result <= Max) return static_cast<int>(result);
    const int bound = result > 0 ? static_cast<int>(Max) : static_cast<int>(Min);
    Engine::Log::Error("{}: {} {} {} is beyond the int range; stopped at {}", what, a, operation, b, bound);
    return bound;
}

} // namespace

int AddClamped(int old, int amount, std::string_view what) {
    return Clamp(static_cast<std::int64_t>(old) + amount, old, amount, '+', what);
}

int MultiplyClamped(int value, int factor, std::string_view what) {
    return Clamp(static_cast<std::int64_t>(value) * factor, value, factor, '*', what);
}

} // namespace Client::Runtime
