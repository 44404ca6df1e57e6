#include "packages/liveops/Network/Data/Responses.h"

#include "packages/liveops/Network/Data/DataFields.h"

namespace SolVendar::LiveOpsSdk {

using DataFields::Field;

void to_json(Engine::Json& json, const LastingCreativeModel& value) {
    json = Engine::Json::object();
    json["id"] = value.Id;
    json["variant_id"] = value.VariantId;
    json["config_ref"] = value.ConfigRef;
    json["lobby_position"] = value.LobbyPosition;
    json["creative"] = value.CreativeModel;
    json["icon"] = value.IconCreativeModel;
    json["shop_creative"] = value.ShopCreativeModel;
    json["valid_to"] = value.ValidTo ? Engine::Json(value.ValidTo->ToUnixTimeSeconds()) : Engine::Json(nullptr);
}

void from_json(const Engine::Json& json, LastingCreativeModel& value) {
    if (!Engine::JsonFields::IsRecord(json, "LastingCreativeModel")) return;
    Field(json, "id", value.Id, "LastingCreativeModel");
    Field(json, "variant_id", value.VariantId, "LastingCreativeModel");
    Field(json, "config_ref", value.ConfigRef, "LastingCreativeModel");
    Field(json, "lobby_position", value.LobbyPosition, "LastingCreativeModel");
    Field(json, "creative", value.CreativeModel, "LastingCreativeModel");
    Field(json, "icon", value.IconCreativeModel, "LastingCreativeModel");
    Field(json, "shop_creative", value.ShopCreativeModel, "LastingCreativeModel");
    std::optional<std::uint32_t> validTo;
    Field(json, "valid_to", validTo, "LastingCreativeModel");
    if (validTo) value.ValidTo = Engine::DateTime::FromUnixTimeSeconds(*validTo);
}

void to_json(Engine::Json& json, const LiveOpsCampaignsResponse& value) {
    json = {{"creatives", value.CreativeModels}, {"lasting_creatives", value.LastingCreativeModels}};
}

void from_json(const Engine::Json& json, LiveOpsCampaignsResponse& value) {
    if (!Engine::JsonFields::IsRecord(json, "LiveOpsCampaignsResponse")) return;
    Field(json, "creatives", value.CreativeModels, "LiveOpsCampaignsResponse");
    Field(json, "lasting_creatives", value.LastingCreativeModels, "LiveOpsCampaignsResponse");
}

void to_json(Engine::Json& json, const LiveOpsResponse& value) { json = {{"catalog", value.shop}}; }

void from_json(const Engine::Json& json, LiveOpsResponse& value) {
    if (Engine::JsonFields::IsRecord(json, "LiveOpsResponse")) Field(json, "catalog", value.shop, "LiveOpsResponse");
}

void to_json(Engine::Json& json, const DebugResponse& value) { json = {{"base_host_override", value.BaseHostOverride}}; }

void from_json(const Engine::Json& json, DebugResponse& value) {
    if (Engine::JsonFields::IsRecord(json, "DebugResponse")) Field(json, "base_host_override", value.BaseHostOverride, "DebugResponse");
}

void to_json(Engine::Json& json, const InitResponse& value) {
    to_json(json, static_cast<const LiveOpsResponse&>(value));
    json["events"] = value.EventModels;
    json["debug"] = value.DebugResponse;
}

void from_json(const Engine::Json& json, InitResponse& value) {
    from_json(json, static_cast<LiveOpsResponse&>(value));
    if (!json.is_object()) return;
    Field(json, "events", value.EventModels, "InitResponse");
    Field(json, "debug", value.DebugResponse, "InitResponse");
}

void to_json(Engine::Json& json, const PiggyBankModel& value) {
    json = Engine::Json::object();
    json["id"] = value.Id;
    json["config_ref"] = value.ConfigRef;
    json["opt_in"] = value.PiggyBankOptIn;
    json["piggy"] = value.PiggyCreativeModel;
    json["icon"] = value.PiggyIconCreativeModel;
}

void from_json(const Engine::Json& json, PiggyBankModel& value) {
    if (!Engine::JsonFields::IsRecord(json, "PiggyBankModel")) return;
    Field(json, "id", value.Id, "PiggyBankModel");
    Field(json, "config_ref", value.ConfigRef, "PiggyBankModel");
    Field(json, "opt_in", value.PiggyBankOptIn, "PiggyBankModel");
    Field(json, "piggy", value.PiggyCreativeModel, "PiggyBankModel");
    Field(json, "icon", value.PiggyIconCreativeModel, "PiggyBankModel");
}

void to_json(Engine::Json& json, const PiggyBankResponse& value) { json = {{"piggy_bank", value.PiggyBank}}; }

void from_json(const Engine::Json& json, PiggyBankResponse& value) {
    if (Engine::JsonFields::IsRecord(json, "PiggyBankResponse")) Field(json, "piggy_bank", value.PiggyBank, "PiggyBankResponse");
}

} // namespace SolVendar::LiveOpsSdk
