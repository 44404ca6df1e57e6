#pragma once

#include <string_view>

// The names of the two activities; no other name is valid.
namespace Client::Runtime::MainActivities {

inline constexpr std::string_view Lobby = "Lobby";         // "Lobby", "LobbyNavigation"
inline constexpr std::string_view GameField = "GameField"; // "Activity_Main" (and "DebugInfo")

} // namespace Client::Runtime::MainActivities
