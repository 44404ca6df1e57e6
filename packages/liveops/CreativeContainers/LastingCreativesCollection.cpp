/*
 * Builds the lasting creatives from their models and routes each finished or failed part to the
 * one it belongs to. The three setters share one search and differ in which model slot they
 * compare and which setter they call.
 */
#include "packages/liveops/CreativeContainers/LastingCreativesCollection.h"

namespace SolVendar::LiveOpsSdk {

namespace {

// slotModel returns the address of the creative model in one slot, or null when the slot is
// absent; place stores the creative there. The first match ends the search.
template <typename SlotModel, typename Setter>
bool Place(LastingCreativeList& lastingCreatives, const std::shared_ptr<Creative>& creative, SlotModel slotModel, Setter place) {
    if (!creative) return false;
    for (const auto& lastingCreative : lastingCreatives) {
        if (!SameLastingCreativeId(lastingCreative->Id(), creative->Id())) continue;
        // Compares addresses, not contents: an equal copy of the model does not match. The id
        // alone cannot tell which slot is meant.
        if (slotModel(lastingCreative->Model()) != &creative->Model()) continue;
        place(*lastingCreative, creative);
        return true;
    }
    return false;
}

} // namespace

LastingCreativesCollection::LastingCreativesCollection(const LastingCreativeModelList& models) {
    // Null models are skipped, so with models {A, null, B} the list holds two entries and B sits
    // at index 1.
    for (const auto& model : models)
        if (model) m_lastingCreatives.push_back(std::make_shared<LastingCreative>(model));
}

bool LastingCreativesCollection::SetCreative(const std::shared_ptr<Creative>& creative) {
    return Place(m_lastingCreatives, creative, [](const LastingCreativeModel& model) { return &model.CreativeModel; },
                 [](LastingCreative& lasting, const std::shared_ptr<Creative>& c) { lasting.SetCreative(c); });
}

bool LastingCreativesCollection::SetIcon(const std::shared_ptr<Creative>& creative) {
    return Place(m_lastingCreatives, creative, [](const LastingCreativeModel& model) { return &model.IconCreativeModel; },
                 [](LastingCreative& lasting, const std::shared_ptr<Creative>& c) { lasting.SetIcon(c); });
}

bool LastingCreativesCollection::SetShopCreative(const std::shared_ptr<Creative>& creative) {
    // An absent shop model gives null, which equals no creative's model address, so such an offer
    // is passed over.
    return Place(
        m_lastingCreatives, creative,
        [](const LastingCreativeModel& model) -> const CreativeModel* { return model.ShopCreativeModel ? &*model.ShopCreativeModel : nullptr; },
        [](LastingCreative& lasting, const std::shared_ptr<Creative>& c) { lasting.SetShopCreative(c); });
}

bool LastingCreativesCollection::SetFailed(const CreativeModel& model) {
    for (const auto& lastingCreative : m_lastingCreatives)
        if (lastingCreative->SetFailed(model)) return true;
    return false;
}

} // namespace SolVendar::LiveOpsSdk
