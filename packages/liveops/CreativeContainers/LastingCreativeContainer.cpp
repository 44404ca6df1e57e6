/*
 * Holds the current set of lasting creatives back until every part of it has arrived or failed,
 * then announces it through two events. Each arrival or failure fills one part and runs the same
 * check again, so the last part to come in sets off the announcement.
 */
#include "packages/liveops/CreativeContainers/LastingCreativeContainer.h"

#include <algorithm>

namespace SolVendar::LiveOpsSdk {

void LastingCreativeContainer::EnqueueLastingCreatives(const LastingCreativeModelList& models) {
    m_lastingCreatives.emplace(models);
    LoadLastingCreatives();
}

void LastingCreativeContainer::LoadLastingCreatives() {
    if (!m_lastingCreatives) return;
    // A reference, so the erase below changes the set itself and not a copy.
    auto& lastingCreatives = m_lastingCreatives->LastingCreatives();
    // One pending part holds back the whole set: with two offers, the first complete and the
    // second still waiting for its icon, nothing is raised yet.
    if (!std::all_of(lastingCreatives.begin(), lastingCreatives.end(), [](const auto& lasting) { return lasting->IsEnded(); })) return;
    // Past the check above, an offer that is not loaded has a failed part. Erasing before that
    // check would also drop offers still downloading.
    std::erase_if(lastingCreatives, [](const auto& lasting) { return !lasting->IsLoaded(); });
    // The events get a copy: a handler may replace the set.
    const LastingCreativeList list = lastingCreatives;
    m_prepared.Invoke(*this, list);
    m_loaded.Invoke(*this, list);
}

std::vector<std::shared_ptr<Creative>> LastingCreativeContainer::Creatives() const {
    std::vector<std::shared_ptr<Creative>> creatives;
    if (!m_lastingCreatives) return creatives;
    for (const auto& lasting : m_lastingCreatives->LastingCreatives())
        for (const auto* creative : {&lasting->Creative(), &lasting->Icon(), &lasting->ShopCreative()})
            if (*creative) creatives.push_back(*creative);
    return creatives;
}

void LastingCreativeContainer::EnqueueCreative(std::shared_ptr<Creative> creative) {
    if (!m_lastingCreatives) return;
    // The chain stops at the first slot that takes the creative, and a creative without a slot
    // skips the check, so no event is raised for it.
    if (m_lastingCreatives->SetCreative(creative) || m_lastingCreatives->SetIcon(creative) || m_lastingCreatives->SetShopCreative(creative))
        LoadLastingCreatives();
}

void LastingCreativeContainer::ReleaseCreative(const std::shared_ptr<Creative>& creative) {
    if (!m_lastingCreatives || !creative) return;
    std::erase_if(m_lastingCreatives->LastingCreatives(), [&creative](const auto& lasting) { return lasting->Holds(*creative); });
}

void LastingCreativeContainer::ReportFailedCreative(const CreativeModel& model) {
    if (m_lastingCreatives && m_lastingCreatives->SetFailed(model)) LoadLastingCreatives();
}

bool LastingCreativeContainer::IsFileUsed(const ILiveOpsFile& file) const {
    const auto creatives = Creatives();
    // Compares the identity of the file object, not its name or contents.
    return std::any_of(creatives.begin(), creatives.end(), [&file](const auto& creative) { return creative->LiveOpsFile().get() == &file; });
}

const LastingCreativeList* LastingCreativeContainer::LastingCreatives() const {
    // Null means no set, which differs from an empty set. The pointer leads into the optional, so
    // it is valid only until the set is replaced or cleared.
    return m_lastingCreatives ? &m_lastingCreatives->LastingCreatives() : nullptr;
}

} // namespace SolVendar::LiveOpsSdk
