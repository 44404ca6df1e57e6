/*
 * Checks two rules behind entering the lobby: the text that says where the player came from, and
 * the condition that says whether some unlock is waiting to be shown. Both are driven by tables of
 * cases. The unlock cases start from a fixture in which every term is off, apply one change, build
 * a condition from the fixture and call it. The last test instead keeps one condition across
 * several changes, to tell what is fixed when it is made from what is read at each call.
 */
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/Lobby/Entry/LobbyEntryRules.h"
#include "game/Sources/Runtime/Configuration/AvatarsCollection.h"
#include "game/Sources/Runtime/Configuration/Features/RaceConfiguration.h"
#include "game/Sources/Runtime/Configuration/GameConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/State/AnyLevelWasPassedState.h"

namespace Client::Runtime::Testing {
namespace {

// The run's first lobby says "Game_Start" whatever the exit source; later ones follow it, and
// a value the table does not name gives no text.
TEST(LobbyEntryRulesTest, TheScreenShownSourceFollowsTheExit) {
    struct Case {
        int visits;
        LevelExitSource exit;
        const char* source;
    };
    // The visit count is looked at before the exit: NoLives gives "Game_Start" at 0 visits and
    // "Level_No_Lives" at 1.
    const Case cases[] = {
        {0, LevelExitSource::LevelWin, "Game_Start"},
        {0, LevelExitSource::NoLives, "Game_Start"},
        {1, LevelExitSource::PressHome, "Press_Home"},
        {1, LevelExitSource::NoLives, "Level_No_Lives"},
        {2, LevelExitSource::LevelWin, "Level_Win"},
        {5, LevelExitSource::GameOverDailyChallengeLevel, "Game_Over"},
        {1, static_cast<LevelExitSource>(9), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LobbyEntryRules::EnterSource(c.visits, c.exit), c.source) << c.visits << " " << static_cast<int>(c.exit);
}

// A player at level 10 for whom every feature is already introduced; each case turns one
// term back on.
struct Unlocks {
    // Held by shared pointers, so a test can go on changing the very objects a condition was made
    // from.
    std::shared_ptr<GameConfiguration> game = std::make_shared<GameConfiguration>();
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("player");
    std::shared_ptr<AnyLevelWasPassedState> passed = std::make_shared<AnyLevelWasPassedState>();
    std::shared_ptr<AvatarsCollection> avatars = std::make_shared<AvatarsCollection>();
    // Points to a const configuration, so a case replaces it whole instead of editing it; null
    // means that no race is on.
    std::shared_ptr<const RaceConfiguration> race;

    Unlocks() {
        // Level 10 lies between the two: the fox (8) is reached and marked unlocked below, while
        // the owl (20) has no entry and must not count yet.
        game->AvatarsUnlock = OrderedMap<std::string, int>{{"fox", 8}, {"owl", 20}};
        // Levels 5 to 9 are all under the player's 10, so each feature's level gate is open and
        // only its own flag keeps the term off. A case closes a gate by raising the level to 11.
        game->ChangeNameLevel = 5;
        game->WeeklyQuestsTutorialLevel = 6;
        game->LeagueUnlockLevel = 7;
        game->StreakUnlockLevel = 8;
        game->RaceUnlockLevel = 9;
        avatars->Avatars = {{"fox", nullptr}, {"owl", nullptr}};
        profile->SetCurrentLevel(10);
        profile->AvatarsUnlockStatus.Set("fox", true);
        profile->NameChanged = true;
        // The quests must exist before the next line writes through the pointer.
        profile->SetWeeklyQuests(std::make_shared<WeeklyQuests>());
        profile->WeeklyQuests()->Unlocked = true;
        profile->LeagueTutorialShown = true;
        profile->StreakTutorialShown = true;
        profile->RaceData = std::make_shared<RaceData>();
        profile->RaceData->Unlocked = true;
        // The name and league terms also need a win, so without this their cases could not turn
        // true.
        passed->SetValue(true);
        auto running = std::make_shared<RaceConfiguration>();
        // The stage has to be filled in: a RaceConfiguration without it counts as no race, as one
        // of the cases shows.
        running->FtueStage.emplace();
        race = running;
    }
    // Every call makes a new condition from the pointers the fixture holds at that moment, so a
    // case must apply its change first.
    std::function<bool()> Condition() const { return LobbyEntryRules::AnyUnlockAvailable({game, race, profile, passed, avatars}); }
};

TEST(LobbyEntryRulesTest, AnyUnlockAvailableHasSixTerms) {
    struct Case {
        const char* name;
        std::function<void(Unlocks&)> change;
        bool expected;
    };
    // Many rows pair a term switched on with the same term held back by another gate. Locked
    // weekly quests give true at level 10 against 6, and false once their level is 11. Level 19 is
    // one short of the owl's 20, and a cleared unlock status counts like a false one.
    const Case cases[] = {
        {"all introduced", [](Unlocks&) {}, false},
        {"an avatar reached and never unlocked", [](Unlocks& u) { u.profile->AvatarsUnlockStatus.Set("fox", false); }, true},
        {"an avatar without an entry", [](Unlocks& u) { u.profile->AvatarsUnlockStatus.clear(); }, true},
        {"an avatar not reached yet", [](Unlocks& u) { u.profile->SetCurrentLevel(19); u.profile->AvatarsUnlockStatus.Set("fox", true); }, false},
        {"the name never changed after a win", [](Unlocks& u) { u.profile->NameChanged = false; }, true},
        {"the name never changed, no win", [](Unlocks& u) { u.profile->NameChanged = false; u.passed->SetValue(false); }, false},
        {"weekly quests locked", [](Unlocks& u) { u.profile->WeeklyQuests()->Unlocked = false; }, true},
        {"weekly quests never made", [](Unlocks& u) { u.profile->SetWeeklyQuests(nullptr); }, true},
        {"weekly quests locked, below their level", [](Unlocks& u) { u.profile->WeeklyQuests()->Unlocked = false; u.game->WeeklyQuestsTutorialLevel = 11; }, false},
        {"the league tutorial due", [](Unlocks& u) { u.profile->LeagueTutorialShown = false; }, true},
        {"the league tutorial, no win", [](Unlocks& u) { u.profile->LeagueTutorialShown = false; u.passed->SetValue(false); }, false},
        {"the streak tutorial due", [](Unlocks& u) { u.profile->StreakTutorialShown = false; }, true},
        {"the race locked with a race on", [](Unlocks& u) { u.profile->RaceData->Unlocked = false; }, true},
        {"the race locked, no race", [](Unlocks& u) { u.profile->RaceData->Unlocked = false; u.race = nullptr; }, false},
        {"the race locked, an events answer without a race event",
         [](Unlocks& u) { u.profile->RaceData->Unlocked = false; u.race = std::make_shared<RaceConfiguration>(); }, false},
        {"the race locked, below its level", [](Unlocks& u) { u.profile->RaceData->Unlocked = false; u.game->RaceUnlockLevel = 11; }, false},
    };
    for (const Case& c : cases) {
        // A new fixture for each row, so no change carries over into the next.
        Unlocks unlocks;
        c.change(unlocks);
        // The first call makes the condition, the second one asks it.
        EXPECT_EQ(unlocks.Condition()(), c.expected) << c.name;
    }
}

// Unlock levels are taken when the condition is made; the profile is read at each check.
TEST(LobbyEntryRulesTest, AnyUnlockAvailableReadsTheProfileAtEachCheck) {
    Unlocks unlocks;
    unlocks.profile->NameChanged = false;
    const auto condition = unlocks.Condition();
    EXPECT_TRUE(condition());
    unlocks.profile->NameChanged = true;
    EXPECT_FALSE(condition()) << "the name changed between two checks";
    unlocks.profile->LeagueTutorialShown = false;
    // 50 is above the player's level 10, so a condition that read the level now would answer
    // false. Only the 7 taken earlier lets the league term, the one term still on, give true.
    unlocks.game->LeagueUnlockLevel = 50;
    EXPECT_TRUE(condition()) << "the league's unlock level as it was when the condition was made";
}

} // namespace
} // namespace Client::Runtime::Testing
