#pragma once

#include <memory>

#include "game/Sources/Runtime/Configuration/AvatarsCollection.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace Client::Runtime::Testing {

// The features the lobby's visit order introduces once already seen or unlocked, the race
// left as it is (each test decides on it), so that a visit shows nothing of them.
inline void SeeLobbyFeatures(PlayerProfile& profile) {
    profile.NameChanged = true;
    profile.WeeklyQuests()->Unlocked = true;
    profile.DailyChallengeData()->Unlocked = true;
    profile.LeagueTutorialShown = true;
    profile.StreakTutorialShown = true;
    profile.WinnersWheelData()->Unlocked = true;
    profile.RateUsUsed = true;
}

// Every built-in avatar announced, so that no "New avatar!" shows, whatever the level.
inline void SeeNewAvatars(PlayerProfile& profile) {
    const std::shared_ptr<AvatarsCollection> avatars = AvatarsCollection::BuiltIn();
    for (const auto& avatar : avatars->Avatars) profile.AvatarsUnlockStatus.Set(avatar.AvatarId, true);
}

} // namespace Client::Runtime::Testing
