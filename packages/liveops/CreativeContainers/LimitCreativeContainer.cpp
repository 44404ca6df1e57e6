/*
 * Counts arrivals apart from the entries held, so releases empty the container without making it
 * less full.
 */
#include "packages/liveops/CreativeContainers/LimitCreativeContainer.h"

namespace SolVendar::LiveOpsSdk {

void LimitCreativeContainer::EnqueueCreative(std::shared_ptr<Creative> creative) {
    ++m_actualCreativesAmount;
    CreativeContainer::EnqueueCreative(std::move(creative));
    // Completed after the append, so whoever waits finds the last entry in place.
    if (Full()) m_full.TrySetResult(true);
}

void LimitCreativeContainer::ReleaseCreative(const std::shared_ptr<Creative>& creative) {
    CreativeContainer::ReleaseCreative(creative);
    // Without Full(), a container emptied between its first and last arrival would raise Released
    // too early.
    if (Full() && Held().empty()) Released.Invoke(*this);
}

} // namespace SolVendar::LiveOpsSdk
