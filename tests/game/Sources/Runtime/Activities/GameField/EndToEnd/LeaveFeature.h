#pragma once

#include <string>
#include <vector>

#include "game/Sources/Runtime/Activities/DailyChallenge/DailyChallengeScene.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/LobbyButton/DailyChallengeLobbyButton.h"

#include "game/Sources/Runtime/Activities/Lobby/Tutorials/FeatureStandIns.h"
#include "game/Sources/Runtime/Activities/Streak/Popup/StreakPopupParts.h"
#include "game/Sources/Runtime/Activities/Streak/Popup/StreakPopupScene.h"

namespace Client::Runtime::Testing {

// The features of the lobby's column as a player finds them: the stand-ins' list with the daily
// challenge's own button ("Daily", opening the calendar window titled "Daily challenge") in its
// place after the weekly quests.
inline const std::vector<FeatureStandIns::Feature>& ColumnFeatures() {
    static const std::vector<FeatureStandIns::Feature> features = [] {
        std::vector<FeatureStandIns::Feature> all(FeatureStandIns::Features.begin(), FeatureStandIns::Features.end());
        all.insert(all.begin() + 1, FeatureStandIns::Feature{DailyChallengeScene::Name, DailyChallengeScene::TitleText, DailyChallengeLobbyButton::Text});
        return all;
    }();
    return features;
}

// True once an opened feature's screen is drawn: its title (a stand-in's, the race's, the
// league's) or its "Close" (the win-streak popup's title is its event's own).
template <typename TEye> bool FeatureDrawn(TEye& eye, const FeatureStandIns::Feature& feature) {
    return eye.Shows(feature.title) || eye.Shows(FeatureStandIns::CloseText);
}

// The win-streak popup's first opening shows the event's info over it: closed where drawn.
// False when it shows and its close cannot be pressed.
template <typename TEndToEnd> bool CloseStreakInfo(TEndToEnd& test) {
    if (!test.RunUntil([&] { return static_cast<bool>(test.eye.Shows(StreakPopupParts::InfoCloseText)); }, 30)) return true;
    if (!test.eye.TapText(StreakPopupParts::InfoCloseText)) return false;
    return test.RunUntil([&] { return !test.eye.Shows(StreakPopupParts::InfoCloseText); }, 60);
}

// Leaves an opened feature screen as a player does: a stand-in by its "Close" (the win-streak
// popup's after its info, when that shows); the league,
// which has no close, by closing its info popup when the first opening shows it, then, once
// its entry has run to its end (the list scrolled, the tutorial marked), by the Home tab.
// False when a control to press is not drawn.
template <typename TEndToEnd> bool LeaveFeature(TEndToEnd& test, const FeatureStandIns::Feature& feature) {
    if (std::string(feature.scene) == StreakPopupScene::SceneName && !CloseStreakInfo(test)) return false;
    if (std::string(feature.scene) != "Activity_Leaderboard")
        return test.eye.TapText(FeatureStandIns::CloseText);
    if (test.RunUntil([&] { return test.eye.Shows(FeatureStandIns::CloseText); }, 120)) {
        if (!test.eye.TapText(FeatureStandIns::CloseText))
            return false;
    }
    test.RunUntil([] { return false; }, 90);
    return test.eye.TapText("Home");
}

} // namespace Client::Runtime::Testing
