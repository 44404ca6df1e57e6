/*
 * Writes stored positions into the sequential-offers elements of a campaigns answer. Distribute
 * clears expired positions, visits the layouts of ordinary and lasting creatives, and then applies
 * the store's changes once. The response is const, but its elements are reached through pointers,
 * so they are changed in place.
 */
#include "packages/liveops/RequestHandling/Campaigns/SequentialOfferCurrentPositionResponseDistributor.h"

#include <fmt/format.h>

#include "engine/Core/Errors.h"

namespace SolVendar::LiveOpsSdk {

SequentialOfferCurrentPositionResponseDistributor::SequentialOfferCurrentPositionResponseDistributor(
    std::shared_ptr<ISequentialOffersCurrentPositionsExpiration> sequentialOffersCurrentPositionsExpiration,
    std::shared_ptr<ILiveOpsLogger> logger)
    : m_expiration(std::move(sequentialOffersCurrentPositionsExpiration)), m_logger(std::move(logger)) {
    if (!m_expiration || !m_logger) throw Engine::ArgumentNullError("The sequential-offer position distributor needs its store and a logger.");
}

void SequentialOfferCurrentPositionResponseDistributor::Distribute(const LiveOpsCampaignsResponse& response) {
    // Comes before the lookups so that they don't meet an expired position.
    m_expiration->RemoveExpiredPositions();
    // An ordinary creative is looked up by its own id and has no end time.
    if (response.CreativeModels)
        for (const CreativeModel& model : *response.CreativeModels) SetPositions(model, model.Id, std::nullopt);
    if (response.LastingCreativeModels)
        for (const LastingCreativeModel& lasting : *response.LastingCreativeModels) {
            // Icon, popup and shop creatives all use the lasting id, not their own, so their
            // groups are looked up under one id.
            SetPositions(lasting.IconCreativeModel, lasting.Id, lasting.ValidTo);
            SetPositions(lasting.CreativeModel, lasting.Id, lasting.ValidTo);
            if (lasting.ShopCreativeModel) SetPositions(*lasting.ShopCreativeModel, lasting.Id, lasting.ValidTo);
        }
    m_expiration->TryApplyChanges();
}

void SequentialOfferCurrentPositionResponseDistributor::SetPositions(const CreativeModel& model, std::int64_t id,
                                                                     const std::optional<Engine::DateTime>& validTo) {
    if (!model.Layout) return;
    for (const ElementLayoutPtr& element : *model.Layout) {
        // The cast gives null for other kinds of element and for a null pointer; both are skipped.
        auto* group = dynamic_cast<ElementLayout<SequentialOffersLayoutValue>*>(element.get());
        if (!group) continue;
        group->Value.CurrentOfferPosition = m_expiration->GetOrCreatePosition(id, validTo);
        m_logger->Log(fmt::format("[SVDLiveOps][SequentialOffers] Set sequential offers current position for Creative {} to {}.", id,
                                  group->Value.CurrentOfferPosition));
    }
}

} // namespace SolVendar::LiveOpsSdk
