#include "packages/liveops/Network/Requests/OpenChestRequest.h"

namespace SolVendar::LiveOpsSdk {

void to_json(Engine::Json& json, const ChestRequestModel& value) {
    json = Engine::Json::object();
    json["chest_jwt"] = value.ChestJwt;
    json["earned_at"] = value.EarnedAt;
}

void to_json(Engine::Json& json, const OpenChestRequest& value) {
    to_json(json, static_cast<const LiveOpsRequest&>(value));
    json["chests"] = Engine::Json::array();
    for (const auto& chest : value.Chests) json["chests"].push_back(chest);
}

} // namespace SolVendar::LiveOpsSdk
