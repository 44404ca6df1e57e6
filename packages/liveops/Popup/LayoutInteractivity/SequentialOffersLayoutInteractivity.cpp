/*
 * Tracks how far each offer chain of a creative has advanced and reports bought offers as
 * triggers. The constructor copies each chain's starting position from the layout into a map keyed
 * by element name. Interact then takes the position from the map, advances it, and looks up the
 * chain's offers in the model to work out the index and iteration to send.
 */
#include "packages/liveops/Popup/LayoutInteractivity/SequentialOffersLayoutInteractivity.h"

#include "engine/Core/Errors.h"
#include "packages/liveops/Trigger/Triggers.h"

namespace SolVendar::LiveOpsSdk {

namespace {

// Elements of the same name but another kind are skipped. The result points into the model, so it
// is valid only while the model lives.
const SequentialOffersLayoutValue* FirstChain(const CreativeModel& model, const std::string& name) {
    if (!model.Layout) return nullptr;
    for (const ElementLayoutPtr& element : *model.Layout)
        if (element && element->InternalName == name)
            if (const auto* chain = As<SequentialOffersLayoutValue>(*element)) return &chain->Value;
    return nullptr;
}

} // namespace

SequentialOffersLayoutInteractivity::SequentialOffersLayoutInteractivity(std::shared_ptr<const CreativeModel> creativeModel,
                                                                         std::shared_ptr<ITriggersFacade> triggersFacade,
                                                                         std::shared_ptr<ILiveOpsLogger> logger)
    : m_triggersFacade(std::move(triggersFacade)), m_creativeModel(std::move(creativeModel)), m_logger(std::move(logger)) {
    if (!m_creativeModel || !m_triggersFacade || !m_logger)
        throw Engine::ArgumentNullError("The sequential offers' interactivity needs a creative, the triggers and a logger.");
    m_creativeId = m_creativeModel->Id;
    // A creative without a layout leaves the map empty, and each SequentialOffers press then ends
    // in the first error log of Interact.
    if (m_creativeModel->Layout)
        for (const ElementLayoutPtr& element : *m_creativeModel->Layout)
            if (element)
                if (const auto* chain = As<SequentialOffersLayoutValue>(*element)) m_positions[element->InternalName] = chain->Value.CurrentOfferPosition;
}

void SequentialOffersLayoutInteractivity::Interact(const std::string& name, ElementTypeManifest type) {
    if (type != ElementTypeManifest::SequentialOffers) return;
    const auto found = m_positions.find(name);
    if (found == m_positions.end()) {
        m_logger->LogError("[SVDLiveOps][SequentialOffers] No sequential offers current position found for layout component internal name: " + name);
        return;
    }
    // The position before the increment belongs to the offer just bought, and it is the one
    // reported.
    const std::uint32_t position = found->second;
    // Advanced ahead of the checks below, so a Free offer, which sends nothing, still moves the
    // chain on.
    found->second = position + 1;
    const SequentialOffersLayoutValue* chain = FirstChain(*m_creativeModel, name);
    // An empty chain has no offer to count: the same line as a missing one.
    if (!chain || chain->Offers.empty()) {
        m_logger->LogError("[SVDLiveOps][SequentialOffers] No sequential offers found for layout component internal name: " + name);
        return;
    }
    const auto count = static_cast<std::uint32_t>(chain->Offers.size());
    // Positions keep growing and wrap around the chain: with 3 offers, position 7 gives index 1
    // and iteration 7 / 3 + 1 = 3. The empty check above keeps the divisor from being zero.
    const std::uint32_t index = position % count;
    if (chain->Offers[index].PriceType == PriceType::Free) return;
    // Iterations count from 1, so position 0 is index 0 of iteration 1.
    const std::uint32_t iteration = position / count + 1;
    m_triggersFacade->SendTrigger(SequentialOfferCreativeActionTrigger(m_creativeId, name, position, static_cast<std::int32_t>(index),
                                                                       static_cast<std::int32_t>(iteration)));
}

} // namespace SolVendar::LiveOpsSdk
