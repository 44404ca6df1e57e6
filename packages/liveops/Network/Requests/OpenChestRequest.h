#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "packages/liveops/Network/Requests/LiveOpsRequest.h"

namespace SolVendar::LiveOpsSdk {

struct ChestRequestModel {
    std::string ChestJwt;    // the chest's token as the server issued it
    std::uint64_t EarnedAt = 0; // as the caller supplies it
};

// The open-chests body: the common keys, then "chests".
struct OpenChestRequest : LiveOpsRequest {
    std::vector<ChestRequestModel> Chests;
};

void to_json(Engine::Json& json, const ChestRequestModel& value);
void to_json(Engine::Json& json, const OpenChestRequest& value);

} // namespace SolVendar::LiveOpsSdk
