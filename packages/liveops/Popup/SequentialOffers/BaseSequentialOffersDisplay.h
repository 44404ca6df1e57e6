/*
 * Keeps the offers, position and services of a chain for a display that a subclass draws. Populate
 * stores them, HandleOffers lays them out, and PopulateOffer passes the stored services on to an
 * offer component, so Populate has to come first.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "packages/liveops/Popup/SequentialOffers/BaseSequentialOfferComponent.h"

namespace SolVendar::LiveOpsSdk {

// Lays a chain's offers out around the current position (HandleOffers, by a template's own
// display); PopulateOffer fills one offer component with the chain's services.
class BaseSequentialOffersDisplay : public Engine::Behaviour {
public:
    void Populate(std::vector<OfferContainerLayoutValue> offers, std::uint32_t currentPosition,
                  std::shared_ptr<OfferBoughtLayoutInteractivity> layoutInteractivity, std::shared_ptr<ILiveOpsProcessDelegate> processDelegate,
                  std::shared_ptr<ITime> time) {
        // Replaces the whole earlier chain and draws nothing; the caller follows with
        // HandleOffers.
        m_offers = std::move(offers);
        m_currentPosition = currentPosition;
        m_layoutInteractivity = std::move(layoutInteractivity);
        m_processDelegate = std::move(processDelegate);
        m_time = std::move(time);
    }
    void PopulateOffer(BaseSequentialOfferComponent& sequentialOfferComponent, const OfferContainerLayoutValue& offer) {
        // The offer components filled here share one interactivity, so a purchase in any of them
        // reaches the same listener.
        sequentialOfferComponent.Populate(offer, m_layoutInteractivity, m_processDelegate, m_time);
    }
    virtual void HandleOffers() = 0;

    const std::shared_ptr<OfferBoughtLayoutInteractivity>& LayoutInteractivity() const noexcept { return m_layoutInteractivity; }
    const std::shared_ptr<ILiveOpsProcessDelegate>& LiveOpsProcessDelegate() const noexcept { return m_processDelegate; }
    const std::shared_ptr<ITime>& Time() const noexcept { return m_time; }
    const std::vector<OfferContainerLayoutValue>& Offers() const noexcept { return m_offers; }
    // Taken as given and not compared with the number of offers, so check it before indexing: with
    // three offers, 0 to 2 are valid.
    std::uint32_t CurrentPosition() const noexcept { return m_currentPosition; }

private:
    std::vector<OfferContainerLayoutValue> m_offers;
    std::uint32_t m_currentPosition = 0;
    std::shared_ptr<OfferBoughtLayoutInteractivity> m_layoutInteractivity;
    std::shared_ptr<ILiveOpsProcessDelegate> m_processDelegate;
    std::shared_ptr<ITime> m_time;
};

} // namespace SolVendar::LiveOpsSdk
