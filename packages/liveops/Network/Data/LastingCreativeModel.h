#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Json/Json.h"
#include "engine/Json/JsonEnum.h"
#include "engine/Time/DateTime.h"
#include "packages/liveops/Network/Data/CreativeModel.h"

namespace SolVendar::LiveOpsSdk {

// Side of the lobby where a lasting creative's icon stands; an unknown string reads as None.
enum class LobbyPosition { None = 0, Right = 1, Left = 2 };
HEX_JSON_ENUM(LobbyPosition, (None, "none"), (Right, "right"), (Left, "left"));

// An offer that stays available until it expires: its popup, lobby icon and shop version.
struct LastingCreativeModel {
    std::int64_t Id = 0; // copied into its three creatives
    std::uint32_t VariantId = 0;
    std::string ConfigRef;
    LiveOpsSdk::LobbyPosition LobbyPosition = LiveOpsSdk::LobbyPosition::None;
    LiveOpsSdk::CreativeModel CreativeModel;              // "creative"
    LiveOpsSdk::CreativeModel IconCreativeModel;          // "icon"
    std::optional<LiveOpsSdk::CreativeModel> ShopCreativeModel; // "shop_creative"
    std::optional<Engine::DateTime> ValidTo; // UTC, from "valid_to" (unsigned 32-bit Unix seconds)
};

void to_json(Engine::Json& json, const LastingCreativeModel& value);
void from_json(const Engine::Json& json, LastingCreativeModel& value);

} // namespace SolVendar::LiveOpsSdk
