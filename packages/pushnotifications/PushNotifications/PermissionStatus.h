#pragma once

#include <cstdint>
#include <string_view>

namespace SolVendar::PushNotifications {

// The player's notification permission; travels and is logged as its member name.
enum class PermissionStatus : std::int32_t { NotDetermined = 0, Denied = 1, Authorized = 2, Provisional = 3, Ephemeral = 4 };

// The member name ("Authorized"); a value outside the members prints as its number's text.
std::string_view ToString(PermissionStatus status) noexcept;

} // namespace SolVendar::PushNotifications
