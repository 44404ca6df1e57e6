/*
 * Holds the positions in memory between the callers of the interface and the data cache, with the
 * clock deciding what has expired. The changing methods and TryApplyChanges work together through
 * one shared flag.
 */
#pragma once

#include <memory>

#include "packages/liveops/DataCaching/IDataCache.h"
#include "packages/liveops/Expiration/ISequentialOffersCurrentPositionsExpiration.h"
#include "packages/liveops/Expiration/SequentialOffersCurrentPositionsData.h"
#include "packages/liveops/LiveOps/ILiveOpsLogger.h"
#include "packages/liveops/Trigger/ITime.h"

namespace SolVendar::LiveOpsSdk {

// The store over its data cache ("/LiveOps/SequentialOffersCurrentPositionsData.json"): loaded
// at construction (nothing readable: empty), saved at once on each increment and by
// TryApplyChanges when something changed.
class SequentialOffersCurrentPositionsExpiration final : public ISequentialOffersCurrentPositionsExpiration {
public:
    SequentialOffersCurrentPositionsExpiration(std::shared_ptr<IDataCache<SequentialOffersCurrentPositionsData>> cache,
                                               std::shared_ptr<ILiveOpsLogger> logger, std::shared_ptr<ITime> time);

    void RemoveExpiredPositions() override;
    std::uint32_t GetOrCreatePosition(std::int64_t id, std::optional<Engine::DateTime> validTo) override;
    void IncrementPosition(std::int64_t id) override;
    void TryApplyChanges() override;

    // A view of the live map, not a snapshot: later calls on this object change what the reference
    // shows, and it is valid only as long as the object.
    const SequentialOffersCurrentPositionsData& Data() const noexcept { return m_data; }

private:
    void Log(const std::string& line) const;

    std::shared_ptr<IDataCache<SequentialOffersCurrentPositionsData>> m_cache;
    SequentialOffersCurrentPositionsData m_data;
    std::shared_ptr<ILiveOpsLogger> m_logger;
    std::shared_ptr<ITime> m_time;
    // Set by RemoveExpiredPositions and GetOrCreatePosition when they alter the map, cleared by
    // TryApplyChanges; IncrementPosition leaves it alone because it saves by itself.
    bool m_cacheChanges = false;
};

} // namespace SolVendar::LiveOpsSdk
