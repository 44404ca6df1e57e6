#pragma once

#include <functional>
#include <optional>

#include "packages/ads/Providers/AdInfo.h"

namespace SolVendar::Ads {

// Keeps one ad of one kind loaded (see AdSlotLoader).
class IAdSlotLoader {
public:
    virtual ~IAdSlotLoader() = default;

    // Called after a unit of the slot loaded.
    std::function<void(const AdInfo&)> OnLoaded;

    virtual void Load() = 0;
    virtual int RetryCount() const = 0;
    // Failed passes still allowed; none = unlimited.
    virtual std::optional<int> RequestLimit() const = 0;
    virtual void SetRequestLimit(std::optional<int> limit) = 0;
    virtual bool IsLoading() const = 0;
    virtual bool IsLoaded() const = 0;
};

} // namespace SolVendar::Ads
