/*
 * Sends one analytics event saying that the special offer screen was shown, with the lobby as its
 * source.
 */
#include "game/Sources/Runtime/Activities/SpecialOffer/SpecialOfferAnalytics.h"

#include <string>

#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"

namespace Client::Runtime::SpecialOfferAnalytics {

void SendShown(const std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand>& sender) {
    // A missing sender is accepted, so callers can pass their pointer without testing it first.
    if (!sender) return;
    Analytics::AnalyticsEventData data(Analytics::Events::ScreenShown);
    data.GameType = Analytics::GameTypes::Journey;
    data.ScreenName = Analytics::Screens::SpecialOffer;
    data.Payload = Analytics::MakeAnalyticsPayload({{"source", Analytics::AnalyticsValue(std::string(Analytics::Screens::Lobby))}});
    sender->Execute(std::move(data));
}

} // namespace Client::Runtime::SpecialOfferAnalytics
