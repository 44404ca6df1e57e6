#pragma once

#include <string_view>

namespace SolVendar::LiveOpsSdk {

// The client's version; every request carries it as "sdk_version".
inline constexpr std::string_view LiveOpsVersion = "3.8.0-rc.4";

} // namespace SolVendar::LiveOpsSdk
