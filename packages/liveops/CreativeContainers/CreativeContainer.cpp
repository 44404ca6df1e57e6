/*
 * Keeps creatives in a list, announces each arrival, and tells whether a file object still belongs
 * to one of them.
 */
#include "packages/liveops/CreativeContainers/CreativeContainer.h"

#include <algorithm>

namespace SolVendar::LiveOpsSdk {

void CreativeContainer::EnqueueCreative(std::shared_ptr<Creative> creative) {
    m_creatives.push_back(creative);
    // Raised after the append, so handlers find the creative in the list. It passes the parameter,
    // not the list's element, so a handler may release the creative without invalidating the
    // reference.
    CreativeReceived.Invoke(*this, creative);
}

void CreativeContainer::ReleaseCreative(const std::shared_ptr<Creative>& creative) {
    const auto found = std::find(m_creatives.begin(), m_creatives.end(), creative);
    if (found != m_creatives.end()) m_creatives.erase(found);
}

bool CreativeContainer::IsFileUsed(const ILiveOpsFile& file) const {
    return std::any_of(m_creatives.begin(), m_creatives.end(),
                       [&file](const auto& creative) { return creative && creative->LiveOpsFile().get() == &file; });
}

} // namespace SolVendar::LiveOpsSdk
