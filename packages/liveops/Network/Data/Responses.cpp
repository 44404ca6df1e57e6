/*
 * Extends the catalogue answer's JSON with the events and debug members of the init answer.
 */
#include "packages/liveops/Network/Data/Responses.h"

#include "packages/liveops/Network/Data/DataFields.h"

namespace SolVendar::LiveOpsSdk {

using DataFields::Field;

void to_json(Engine::Json& json, const InitResponse& value) {
    // The base writes "catalog" first; the members below join the same object.
    to_json(json, static_cast<const LiveOpsResponse&>(value));
    json["events"] = value.EventModels;
    json["debug"] = value.DebugResponse;
}

void from_json(const Engine::Json& json, InitResponse& value) {
    from_json(json, static_cast<LiveOpsResponse&>(value));
    // Anything but an object leaves both members unchanged.
    if (!json.is_object()) return;
    Field(json, "events", value.EventModels, "InitResponse");
    Field(json, "debug", value.DebugResponse, "InitResponse");
}

} // namespace SolVendar::LiveOpsSdk
