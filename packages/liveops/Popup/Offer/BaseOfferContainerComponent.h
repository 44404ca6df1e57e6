#pragma once

#include "packages/liveops/Network/Data/ElementLayout.h"
#include "packages/liveops/Popup/BaseContainerElementComponent.h"

namespace SolVendar::LiveOpsSdk {

// A part of an offer container (price, rewards, badge, button), filled from the offer.
class BaseOfferContainerComponent : public BaseContainerElementComponent<OfferContainerLayoutValue> {};

} // namespace SolVendar::LiveOpsSdk
