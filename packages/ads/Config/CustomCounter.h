#pragma once

#include <functional>

namespace SolVendar::Ads {

// An application counter that custom frequency rules measure growth of: cachedValue is the
// value at the last re-basing (taken from the function at registration).
struct CustomCounter {
    std::function<int()> valueAccessFunc;
    int cachedValue = 0;

    void UpdateCachedValue() { cachedValue = valueAccessFunc(); }
};

} // namespace SolVendar::Ads
