/*
 * Keeps one position per creative id in a map loaded once from the cache, and works on that map
 * from then on. Expiry, creation and a changed validity date alter only the map and set a flag, so
 * nothing from them reaches the cache until TryApplyChanges or the next increment.
 * IncrementPosition saves at once and needs an entry that GetOrCreatePosition has made or the
 * cache supplied.
 */
#include "packages/liveops/Expiration/SequentialOffersCurrentPositionsExpiration.h"

#include <vector>

#include <fmt/format.h>

#include "engine/Core/Errors.h"

namespace SolVendar::LiveOpsSdk {

namespace {

std::string DateText(const std::optional<Engine::DateTime>& date) { return date ? date->ToString("yyyy-MM-dd HH:mm:ss") : "null"; }

} // namespace

SequentialOffersCurrentPositionsExpiration::SequentialOffersCurrentPositionsExpiration(
    std::shared_ptr<IDataCache<SequentialOffersCurrentPositionsData>> cache, std::shared_ptr<ILiveOpsLogger> logger, std::shared_ptr<ITime> time)
    : m_cache(std::move(cache)), m_logger(std::move(logger)), m_time(std::move(time)) {
    if (!m_cache || !m_logger || !m_time) throw Engine::ArgumentNullError("The sequential offers' positions need a cache, a logger and a clock.");
    m_data = m_cache->LoadData();
}

// Callers format the line before this check, so a disabled logger saves the output but not the
// formatting.
void SequentialOffersCurrentPositionsExpiration::Log(const std::string& line) const {
    if (m_logger->Enabled()) m_logger->Log(line);
}

void SequentialOffersCurrentPositionsExpiration::RemoveExpiredPositions() {
    const Engine::DateTime now = m_time->GetNowDataTime();
    // Ids are gathered first and erased afterwards, because erasing from the map inside the
    // range-for would invalidate its iterator.
    std::vector<std::int64_t> expired;
    // The comparison is strict: an entry valid until exactly now stays, and one without a date is
    // never removed.
    for (const auto& [id, entry] : m_data.CurrentPositionDatas)
        if (entry.ValidTo && *entry.ValidTo < now) expired.push_back(id);
    for (const std::int64_t id : expired) {
        m_data.CurrentPositionDatas.erase(id);
        Log(fmt::format("[SVDLiveOps][SequentialOffers] Removed expired current position for creative id {}", id));
        m_cacheChanges = true;
    }
}

// Does not look at the clock: an entry past its date is still returned until
// RemoveExpiredPositions has run.
std::uint32_t SequentialOffersCurrentPositionsExpiration::GetOrCreatePosition(std::int64_t id, std::optional<Engine::DateTime> validTo) {
    const auto found = m_data.CurrentPositionDatas.find(id);
    if (found == m_data.CurrentPositionDatas.end()) {
        Log(fmt::format("[SVDLiveOps][SequentialOffers] Add new current position for creative id {} - valid until {}", id, DateText(validTo)));
        m_data.CurrentPositionDatas[id] = SequentialOffersCurrentPositionData{0, validTo};
        m_cacheChanges = true;
        return 0;
    }
    SequentialOffersCurrentPositionData& entry = found->second;
    // Two absent dates compare equal, an absent and a present one differ. Only the date is
    // replaced, so an offer at position 3 stays at 3 when its validity moves.
    if (entry.ValidTo != validTo) {
        Log(fmt::format("[SVDLiveOps][SequentialOffers] Update expiration time, server value changed for creative id {} - previous valid "
                        "until {} - new valid until {}",
                        id, DateText(entry.ValidTo), DateText(validTo)));
        entry.ValidTo = validTo;
        m_cacheChanges = true;
    }
    return entry.CurrentPosition;
}

void SequentialOffersCurrentPositionsExpiration::IncrementPosition(std::int64_t id) {
    const auto found = m_data.CurrentPositionDatas.find(id);
    // An unknown id is ignored: nothing is created, saved or logged.
    if (found == m_data.CurrentPositionDatas.end()) return;
    ++found->second.CurrentPosition;
    // Writes the whole map, so pending removals and date changes go along. The flag stays as it
    // was, and a later TryApplyChanges may write the same data again.
    m_cache->CacheData(m_data);
    Log(fmt::format("[SVDLiveOps][SequentialOffers] Increment current position for creative id {} - position {}", id, found->second.CurrentPosition));
}

void SequentialOffersCurrentPositionsExpiration::TryApplyChanges() {
    if (!m_cacheChanges) return;
    m_cacheChanges = false;
    m_cache->CacheData(m_data);
}

} // namespace SolVendar::LiveOpsSdk
