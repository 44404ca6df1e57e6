/*
 * Checks the screen and element strings given for each lobby tab, and that a value matching none
 * of the tabs gives an empty string for both.
 */
#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/Lobby/Navigation/LobbyNavigationAnalyticsNames.h"

namespace Client::Runtime {
namespace {

TEST(LobbyNavigationAnalyticsNames, EachTabHasItsScreenAndElementAndAnyOtherValueNone) {
    struct Case {
        LobbyNavigation tab;
        const char* screen;
        const char* element;
    };
    // The cast builds a value equal to none of the three tabs, which must fall through to the
    // empty pair.
    for (const Case& c : {Case{LobbyNavigation::Home, "Lobby", "Home"}, Case{LobbyNavigation::Shop, "Shop", "Shop"},
                          Case{LobbyNavigation::Leaderboard, "League", "Leaderboard"}, Case{static_cast<LobbyNavigation>(7), "", ""}}) {
        SCOPED_TRACE(static_cast<int>(c.tab));
        EXPECT_EQ(LobbyNavigationAnalyticsNames::ScreenName(c.tab), c.screen);
        EXPECT_EQ(LobbyNavigationAnalyticsNames::ElementName(c.tab), c.element);
    }
}

} // namespace
} // namespace Client::Runtime
