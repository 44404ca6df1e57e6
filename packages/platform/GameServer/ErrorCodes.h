#pragma once

#include <cstdint>

namespace SolVendar::GameServer {

// The "code" of a game-server error body.
namespace ErrorCodes {
inline constexpr std::int64_t TokenIsEmpty = 2000;
inline constexpr std::int64_t InvalidToken = 2020;
inline constexpr std::int64_t UpdateRequired = 3001;
inline constexpr std::int64_t UserBanned = 3002;
} // namespace ErrorCodes

} // namespace SolVendar::GameServer
