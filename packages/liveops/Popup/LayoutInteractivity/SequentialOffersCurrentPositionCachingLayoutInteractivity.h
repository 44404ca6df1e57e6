/*
 * Advances the position stored under the creative's id whenever a SequentialOffers interaction
 * arrives, independently of the in-memory positions that SequentialOffersLayoutInteractivity
 * keeps.
 */
#pragma once

#include <memory>

#include "packages/liveops/Expiration/ISequentialOffersCurrentPositionsExpiration.h"
#include "packages/liveops/Network/Data/CreativeModel.h"
#include "packages/liveops/Popup/LayoutInteractivity/ILayoutInteractivity.h"

namespace SolVendar::LiveOpsSdk {

// A bought offer of any chain of the creative moves the creative's stored position on.
class SequentialOffersCurrentPositionCachingLayoutInteractivity final : public ILayoutInteractivity {
public:
    // Null arguments are accepted here; Interact then does nothing.
    SequentialOffersCurrentPositionCachingLayoutInteractivity(std::shared_ptr<const CreativeModel> creativeModel,
                                                              std::shared_ptr<ISequentialOffersCurrentPositionsExpiration> expiration)
        : m_creativeModel(std::move(creativeModel)), m_expiration(std::move(expiration)) {}

    // The element's name is unused because the position is stored per creative: one press in chain
    // "a" and one in chain "b" make two increments under the same id.
    void Interact(const std::string&, ElementTypeManifest type) override {
        if (type == ElementTypeManifest::SequentialOffers && m_creativeModel && m_expiration) m_expiration->IncrementPosition(m_creativeModel->Id);
    }

private:
    std::shared_ptr<const CreativeModel> m_creativeModel;
    std::shared_ptr<ISequentialOffersCurrentPositionsExpiration> m_expiration;
};

} // namespace SolVendar::LiveOpsSdk
