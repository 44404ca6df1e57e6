#pragma once

#include <string>

#include "game/Sources/Runtime/System/State/LobbyStates.h"

// The analytics names of the lobby's tabs; any other value gives empty text.
namespace Client::Runtime::LobbyNavigationAnalyticsNames {

// The screen a tab shows: "Lobby", "Shop", "League".
std::string ScreenName(LobbyNavigation tab);
// The element that selects a tab: "Home", "Shop", "Leaderboard".
std::string ElementName(LobbyNavigation tab);

} // namespace Client::Runtime::LobbyNavigationAnalyticsNames
