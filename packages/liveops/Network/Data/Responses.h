/*
 * Defines the top-level answers and ties them to their JSON keys. Their main members are optional,
 * so callers must test for presence before use. The init answer builds on the catalogue answer and
 * has its own conversions, which handle the base part first.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Json.h"
#include "packages/liveops/LiveOps/LiveOpsShop.h"
#include "packages/liveops/Network/Data/DataFields.h"
#include "packages/liveops/Network/Data/CreativeModel.h"
#include "packages/liveops/Network/Data/EventModels.h"
#include "packages/liveops/Network/Data/LastingCreativeModel.h"
#include "packages/liveops/Network/Data/PiggyBankOptIn.h"

// The answers of the init, campaigns, catalogue and piggy-bank calls.
namespace SolVendar::LiveOpsSdk {

// "/api/v1/campaigns"; also the content of "/LiveOps/LastingCreatives.json".
struct LiveOpsCampaignsResponse {
    // An empty optional means no list, which is not the same as a list with no creatives.
    std::optional<std::vector<CreativeModel>> CreativeModels;                // "creatives"
    std::optional<std::vector<LastingCreativeModel>> LastingCreativeModels;  // "lasting_creatives"
};
LIVEOPS_DATA_FIELDS(LiveOpsCampaignsResponse, (CreativeModels, "creatives"), (LastingCreativeModels, "lasting_creatives"));

// "/api/v1/catalog".
struct LiveOpsResponse {
    std::optional<Shop> shop; // "catalog"
};
LIVEOPS_DATA_FIELDS(LiveOpsResponse, (shop, "catalog"));

// Nested under "debug" in the init answer.
struct DebugResponse {
    std::string BaseHostOverride;
};
LIVEOPS_DATA_FIELDS(DebugResponse, (BaseHostOverride, "base_host_override"));

// "/api/v2/init".
struct InitResponse : LiveOpsResponse {
    // The inherited "catalog" member stands beside these two in one flat JSON object, not in a
    // nested one.
    std::optional<std::vector<EventModel>> EventModels; // "events"
    std::optional<LiveOpsSdk::DebugResponse> DebugResponse; // "debug"
};

// The popup and the icon are separate optionals, so either can be there without the other.
struct PiggyBankModel {
    std::int64_t Id = 0;
    std::string ConfigRef;
    LiveOpsSdk::PiggyBankOptIn PiggyBankOptIn;  // "opt_in"
    std::optional<CreativeModel> PiggyCreativeModel;     // "piggy": the piggy-bank popup
    std::optional<CreativeModel> PiggyIconCreativeModel; // "icon": its lobby icon
};
LIVEOPS_DATA_FIELDS(PiggyBankModel, (Id, "id"), (ConfigRef, "config_ref"), (PiggyBankOptIn, "opt_in"), (PiggyCreativeModel, "piggy"),
                    (PiggyIconCreativeModel, "icon"));

// "/api/v1/piggy_banks/current".
struct PiggyBankResponse {
    std::optional<PiggyBankModel> PiggyBank; // "piggy_bank"
};
// Wraps the model under one key, so an answer without a piggy bank can be told from one with
// default values.
LIVEOPS_DATA_FIELDS(PiggyBankResponse, (PiggyBank, "piggy_bank"));

// InitResponse needs its own pair: the inherited one would handle "catalog" alone.
void to_json(Engine::Json& json, const InitResponse& value);
void from_json(const Engine::Json& json, InitResponse& value);

} // namespace SolVendar::LiveOpsSdk
