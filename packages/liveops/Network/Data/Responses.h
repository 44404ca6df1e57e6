#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Json.h"
#include "packages/liveops/LiveOps/LiveOpsShop.h"
#include "packages/liveops/Network/Data/CreativeModel.h"
#include "packages/liveops/Network/Data/EventModels.h"
#include "packages/liveops/Network/Data/LastingCreativeModel.h"
#include "packages/liveops/Network/Data/PiggyBankOptIn.h"

// The answers of the init, campaigns, catalogue and piggy-bank calls.
namespace SolVendar::LiveOpsSdk {

// "/api/v1/campaigns"; also the content of "/LiveOps/LastingCreatives.json".
struct LiveOpsCampaignsResponse {
    std::optional<std::vector<CreativeModel>> CreativeModels;                // "creatives"
    std::optional<std::vector<LastingCreativeModel>> LastingCreativeModels;  // "lasting_creatives"
};

// "/api/v1/catalog".
struct LiveOpsResponse {
    std::optional<Shop> shop; // "catalog"
};

struct DebugResponse {
    std::string BaseHostOverride;
};

// "/api/v2/init".
struct InitResponse : LiveOpsResponse {
    std::optional<std::vector<EventModel>> EventModels; // "events"
    std::optional<LiveOpsSdk::DebugResponse> DebugResponse; // "debug"
};

struct PiggyBankModel {
    std::int64_t Id = 0;
    std::string ConfigRef;
    LiveOpsSdk::PiggyBankOptIn PiggyBankOptIn;  // "opt_in"
    CreativeModel PiggyCreativeModel;           // "piggy": the piggy-bank popup
    CreativeModel PiggyIconCreativeModel;       // "icon": its lobby icon
};

// "/api/v1/piggy_banks/current".
struct PiggyBankResponse {
    std::optional<PiggyBankModel> PiggyBank; // "piggy_bank"
};

void to_json(Engine::Json& json, const LiveOpsCampaignsResponse& value);
void from_json(const Engine::Json& json, LiveOpsCampaignsResponse& value);
void to_json(Engine::Json& json, const LiveOpsResponse& value);
void from_json(const Engine::Json& json, LiveOpsResponse& value);
void to_json(Engine::Json& json, const DebugResponse& value);
void from_json(const Engine::Json& json, DebugResponse& value);
void to_json(Engine::Json& json, const InitResponse& value);
void from_json(const Engine::Json& json, InitResponse& value);
void to_json(Engine::Json& json, const PiggyBankModel& value);
void from_json(const Engine::Json& json, PiggyBankModel& value);
void to_json(Engine::Json& json, const PiggyBankResponse& value);
void from_json(const Engine::Json& json, PiggyBankResponse& value);

} // namespace SolVendar::LiveOpsSdk
