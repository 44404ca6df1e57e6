#pragma once

#include <cstdint>
#include <string>

#include "engine/Json/JsonFields.h"

namespace SolVendar::PushNotifications {

// One tag as the push-token service names it.
struct GameServerTag {
    std::string Key;
    std::int32_t Value = 0;
};
HEX_JSON_FIELDS(GameServerTag, (Key, "key"), (Value, "value"));

} // namespace SolVendar::PushNotifications
