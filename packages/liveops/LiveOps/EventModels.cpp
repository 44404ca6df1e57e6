/*
 * Parses without throwing, so malformed text comes back as a discarded value and is reported as
 * FormatError before conversion starts.
 */
#include "packages/liveops/LiveOps/EventModels.h"

#include "engine/Core/Errors.h"

namespace SolVendar::LiveOpsSdk {

EventsCurrentResponse ParseEventsCurrentResponse(std::string_view text) {
    const Engine::Json json = Engine::Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) throw Engine::FormatError("The events answer is no JSON text.");
    return json.get<EventsCurrentResponse>();
}

} // namespace SolVendar::LiveOpsSdk
