#pragma once

#include <cstdint>
#include <string>

namespace SolVendar::LiveOpsSdk {

// The standard name of an HTTP status ("NotFound", "InternalServerError"), or its number.
std::string HttpStatusName(std::int32_t status);

} // namespace SolVendar::LiveOpsSdk
