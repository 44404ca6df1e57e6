/*
 * Answers two questions for the lobby's entry: which text names the way the player came in, and
 * whether a feature still waits to be introduced. The second answer is a condition that is made
 * once and can be asked repeatedly, so its inputs are split. Unlock levels and the race's state
 * are fixed when it is made, while the profile and the passed-level state are shared and read
 * again at each call.
 */
#include "game/Sources/Runtime/Activities/Lobby/Entry/LobbyEntryRules.h"

#include "game/Sources/Runtime/Configuration/AvatarsCollection.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/RaceStageChoice.h"
#include "game/Sources/Runtime/Configuration/Features/RaceConfiguration.h"
#include "game/Sources/Runtime/Configuration/GameConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/State/AnyLevelWasPassedState.h"

namespace Client::Runtime::LobbyEntryRules {

std::string EnterSource(int lobbyVisits, LevelExitSource exitSource) {
    // Tested before the switch, so the first lobby gives "Game_Start" whatever exit source is
    // passed along.
    if (lobbyVisits == 0) return "Game_Start";
    switch (exitSource) {
    case LevelExitSource::PressHome: return "Press_Home";
    case LevelExitSource::NoLives: return "Level_No_Lives";
    case LevelExitSource::LevelWin: return "Level_Win";
    case LevelExitSource::GameOverDailyChallengeLevel: return "Game_Over";
    }
    return "";
}

std::function<bool()> AnyUnlockAvailable(UnlockInputs inputs) {
    if (!inputs.game || !inputs.profile) return [] { return false; };
    const GameConfiguration& game = *inputs.game;
    // The unlock levels as they are now.
    const auto avatarsUnlock = game.AvatarsUnlock;
    const int changeName = game.ChangeNameLevel;
    const int weeklyQuests = game.WeeklyQuestsTutorialLevel;
    const int league = game.LeagueUnlockLevel;
    const int streak = game.StreakUnlockLevel;
    const int race = game.RaceUnlockLevel;
    // Settled here once; a race that starts or ends later does not change a condition already
    // made.
    const bool raceActive = RaceStageChoice::Offered(inputs.activeRace.get()) != nullptr;
    return [=, profile = inputs.profile, passed = inputs.anyLevelWasPassed, avatars = inputs.avatars] {
        const int level = profile->CurrentLevel();
        const bool won = passed && passed->Value();
        if (avatars && avatarsUnlock)
            for (const AvatarData& avatar : avatars->Avatars) {
                const int* unlock = avatarsUnlock->Find(avatar.AvatarId);
                // With an unlock level of 10, level 9 skips the avatar and level 10 goes on to the
                // status check. An avatar without an unlock level is skipped too.
                if (!unlock || level < *unlock) continue;
                const bool* unlocked = profile->AvatarsUnlockStatus.Find(avatar.AvatarId);
                // An avatar with no status entry counts as still locked.
                if (!unlocked || !*unlocked) return true;
            }
        if (!profile->NameChanged && won && level >= changeName) return true;
        const bool questsUnlocked = profile->WeeklyQuests() && profile->WeeklyQuests()->Unlocked;
        // Missing quest data counts as locked. Like the avatars, and unlike the other checks, this
        // one asks for no won level.
        if (!questsUnlocked && level >= weeklyQuests) return true;
        if (!profile->LeagueTutorialShown && level >= league && won) return true;
        if (!profile->StreakTutorialShown && level >= streak && won) return true;
        const bool raceUnlocked = profile->RaceData && profile->RaceData->Unlocked;
        return !raceUnlocked && raceActive && level >= race && won;
    };
}

} // namespace Client::Runtime::LobbyEntryRules
