#pragma once

#include <memory>

#include "game/Sources/Runtime/Configuration/Features/LeaderboardInstallers.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace Client::Runtime::Testing {

// The league table as the start-up's long-lived step makes it (EnterLobby skips the start-up):
// the saved table, else a first league, bound as LeaderboardSave for the scenes loaded after.
template <typename TEndToEnd> void StartLeagueTable(TEndToEnd& test) {
    test.template App<CreateLeaderboardSaveCommand>()->Execute(test.template App<PlayerProfile>());
}

// The lobby with the league open from the first level: entered, settled, the table made and
// the league's tutorial seen. Returns the profile.
template <typename TEndToEnd> std::shared_ptr<PlayerProfile> EnterLobbyWithTheLeague(TEndToEnd& test) {
    test.template App<GameConfigurationProvider>()->Editable()->LeagueUnlockLevel = 0;
    test.EnterLobby();
    test.RunUntil([] { return false; }, 30);
    StartLeagueTable(test);
    std::shared_ptr<PlayerProfile> profile = test.template App<PlayerProfile>();
    profile->LeagueTutorialShown = true;
    return profile;
}

} // namespace Client::Runtime::Testing
