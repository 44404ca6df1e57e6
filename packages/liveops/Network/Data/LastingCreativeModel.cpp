/*
 * Converts a lasting creative to and from JSON, field by field under the same keys in both
 * directions, with the expiry held as a DateTime in memory and as Unix seconds in JSON.
 */
#include "packages/liveops/Network/Data/LastingCreativeModel.h"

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
    // Both branches must give an Engine::Json for the conditional to compile; without an expiry
    // the key is written as null.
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
    // A value of 86400 gives 2 January 1970 UTC. Without one, ValidTo keeps what it held, which is
    // empty in a new model.
    if (validTo) value.ValidTo = Engine::DateTime::FromUnixTimeSeconds(*validTo);
}

} // namespace SolVendar::LiveOpsSdk
