/*
 * Maps a tab to fixed analytics texts through two separate switches, since a screen and the
 * element that opens it can differ, as "League" and "Leaderboard" do.
 */
#include "game/Sources/Runtime/Activities/Lobby/Navigation/LobbyNavigationAnalyticsNames.h"

namespace Client::Runtime::LobbyNavigationAnalyticsNames {

std::string ScreenName(LobbyNavigation tab) {
    switch (tab) {
    case LobbyNavigation::Home: return "Lobby";
    case LobbyNavigation::Shop: return "Shop";
    case LobbyNavigation::Leaderboard: return "League";
    }
    // With no default case, compilers can warn when a new enumerator is not handled.
    return {};
}

std::string ElementName(LobbyNavigation tab) {
    switch (tab) {
    case LobbyNavigation::Home: return "Home";
    case LobbyNavigation::Shop: return "Shop";
    case LobbyNavigation::Leaderboard: return "Leaderboard";
    }
    return {};
}

} // namespace Client::Runtime::LobbyNavigationAnalyticsNames
