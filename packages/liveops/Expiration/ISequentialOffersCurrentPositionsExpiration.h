#pragma once

#include <cstdint>
#include <optional>

#include "engine/Time/DateTime.h"

namespace SolVendar::LiveOpsSdk {

// The sequential offers' positions per creative id, kept across runs until their valid-to.
class ISequentialOffersCurrentPositionsExpiration {
public:
    virtual ~ISequentialOffersCurrentPositionsExpiration() = default;
    virtual void RemoveExpiredPositions() = 0;
    virtual std::uint32_t GetOrCreatePosition(std::int64_t id, std::optional<Engine::DateTime> validTo) = 0;
    virtual void IncrementPosition(std::int64_t id) = 0;
    virtual void TryApplyChanges() = 0;
};

} // namespace SolVendar::LiveOpsSdk
