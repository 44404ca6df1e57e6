#pragma once

#include <memory>

namespace Client::Runtime {

namespace Analytics {
class SendGenericAnalyticsEventCommand;
}

namespace SpecialOfferAnalytics {

// "Screen_Shown" with game type "Journey", screen "Special_Offer" and "source" = "Lobby";
// nothing without a sender.
void SendShown(const std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand>& sender);

} // namespace SpecialOfferAnalytics
} // namespace Client::Runtime
