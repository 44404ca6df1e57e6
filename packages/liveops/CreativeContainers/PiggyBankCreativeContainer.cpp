/*
 * Gathers creatives in pairs, one limit container per waiting call. Arrivals fill the containers
 * in the order of the calls: with two calls waiting, the first two arrivals go to the first and
 * the next two to the second. A container stays listed until its creatives are released or its
 * pair turns out to be all null.
 */
#include "packages/liveops/CreativeContainers/PiggyBankCreativeContainer.h"

#include <algorithm>

namespace SolVendar::LiveOpsSdk {

std::vector<std::shared_ptr<Creative>> PiggyBankCreativeContainer::Creatives() const {
    std::vector<std::shared_ptr<Creative>> creatives;
    for (const auto& entry : m_creativeContainers)
        for (const auto& creative : entry.container->Held()) creatives.push_back(creative);
    return creatives;
}

void PiggyBankCreativeContainer::EnqueueCreative(std::shared_ptr<Creative> creative) {
    for (const auto& entry : m_creativeContainers)
        if (!entry.container->Full()) {
            // The pointer is moved from here, so the loop has to end with this container.
            entry.container->EnqueueCreative(std::move(creative));
            return;
        }
}

void PiggyBankCreativeContainer::ReleaseCreative(const std::shared_ptr<Creative>& creative) {
    // A release may remove entries from the list.
    for (const auto& container : CreativeContainers()) container->ReleaseCreative(creative);
}

// The null counts as an arrival: one failure and one creative make 2 of 2, and the waiting call
// resumes.
void PiggyBankCreativeContainer::ReportFailedCreative(const CreativeModel&) { EnqueueCreative(nullptr); }

bool PiggyBankCreativeContainer::IsFileUsed(const ILiveOpsFile& file) const {
    return std::any_of(m_creativeContainers.begin(), m_creativeContainers.end(),
                       [&file](const Entry& entry) { return entry.container->IsFileUsed(file); });
}

// Returns copies of the pointers, so a caller can loop over them while entries leave the list, and
// each container lives on until the loop is done with it.
std::vector<std::shared_ptr<LimitCreativeContainer>> PiggyBankCreativeContainer::CreativeContainers() const {
    std::vector<std::shared_ptr<LimitCreativeContainer>> containers;
    for (const auto& entry : m_creativeContainers) containers.push_back(entry.container);
    return containers;
}

Engine::Task<std::shared_ptr<CreativeContainer>> PiggyBankCreativeContainer::GetPiggyCreativeContainer() {
    auto container = std::make_shared<LimitCreativeContainer>(PiggyCreativesAmount);
    Entry entry{container, container->Released.Connect([this](LimitCreativeContainer& released) { Remove(released); })};
    // Listed before the wait begins, since EnqueueCreative can fill only listed containers.
    m_creativeContainers.push_back(std::move(entry));
    return Await(weak_from_this(), std::move(container));
}

// Static, with a weak owner, so a pending wait does not keep the owner alive; the container itself
// is held by the coroutine.
Engine::Task<std::shared_ptr<CreativeContainer>> PiggyBankCreativeContainer::Await(std::weak_ptr<PiggyBankCreativeContainer> self,
                                                                                   std::shared_ptr<LimitCreativeContainer> container) {
    co_await container->ContainerFullTaskCompletionSource().Task();
    const auto& held = container->Held();
    // One creative is enough: {null, icon} is returned as it is, while {null, null} is replaced by
    // an empty container. The size checks cover entries that are gone by the time the wait
    // resumes.
    if ((held.size() > 0 && held[0]) || (held.size() > 1 && held[1])) co_return container;
    if (auto owner = self.lock()) owner->Remove(*container);
    co_return std::make_shared<CreativeContainer>();
}

void PiggyBankCreativeContainer::Remove(const LimitCreativeContainer& container) {
    std::erase_if(m_creativeContainers, [&container](const Entry& entry) { return entry.container.get() == &container; });
}

} // namespace SolVendar::LiveOpsSdk
