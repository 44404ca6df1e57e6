/*
 * Holds the fixed texts for analytics events, grouped by the role a text plays in an event, and
 * declares the lookup from game mode to game type. The same feature can be spelled differently in
 * each group, so a constant has to come from the group that fits the field being filled. All of
 * them are plain character pointers: compare their contents, as == on two pointers compares
 * addresses.
 */
#pragma once

#include <string>

#include "game/Sources/Runtime/System/State/GameModeState.h"

// The game's analytics vocabulary (the texts are data: kept letter for letter) and the game
// type of a game mode.
namespace Client::Runtime::Analytics {

// "Journey", "Daily_Challenge", or "" for any other value.
std::string GameModeName(GameMode mode);

namespace Events {
inline constexpr const char* ScreenShown = "Screen_Shown";
inline constexpr const char* GameStart = "Game_Start";
inline constexpr const char* GameEnd = "Game_End";
// Written without an underscore, unlike "Game_Start" and "Game_End".
inline constexpr const char* GameComplete = "GameComplete";
// A separate event from "Game_End"; the prefix is part of the name.
inline constexpr const char* JourneyGameEnd = "Journey_Game_End";
inline constexpr const char* JourneyLevelWon = "Journey_Level_Won";
inline constexpr const char* ItemTransaction = "Item_Transaction";
inline constexpr const char* CurrencyTransaction = "Currency_Transaction";
inline constexpr const char* StoreOpen = "Store_Open";
inline constexpr const char* MetaProgress = "Meta_Progress";
inline constexpr const char* EventStart = "Event_Start";
inline constexpr const char* ObjectiveEnd = "Objective_End";
inline constexpr const char* EventProgress = "Event_Progress";
inline constexpr const char* EventEnd = "Event_End";
inline constexpr const char* EventComplete = "Event_Complete";
inline constexpr const char* AppStart = "App_Start";
inline constexpr const char* UserFunnel = "User_Funnel";
inline constexpr const char* ScreenInteraction = "Screen_Interaction";
// The text starts with "Event_", which the constant's name doesn't show.
inline constexpr const char* ConfigurationReset = "Event_Configuration_Reset";
inline constexpr const char* CurrencyBalance = "Currency_Balance";
inline constexpr const char* GameEvent = "Game_Event";
inline constexpr const char* ObjectiveStart = "Objective_Start";
inline constexpr const char* ObjectiveProgress = "Objective_Progress";
inline constexpr const char* ObjectiveComplete = "Objective_Complete";
} // namespace Events

namespace GameTypes {
// GameModeName returns these two texts, so changing one here also changes the result of that
// function.
inline constexpr const char* Journey = "Journey";
inline constexpr const char* DailyChallenge = "Daily_Challenge";
} // namespace GameTypes

namespace Screens {
inline constexpr const char* Loading = "Loading";
inline constexpr const char* Lobby = "Lobby";
// Distinct from the plain "Settings" screen below.
inline constexpr const char* ProfileSettings = "Profile_Settings";
inline constexpr const char* LivesPopup = "Lives_Popup";
inline constexpr const char* GameScreen = "Game_Screen";
inline constexpr const char* Shop = "Shop";
inline constexpr const char* League = "League";
inline constexpr const char* Settings = "Settings";
// The screen text carries the "_Popup" suffix; the event type for the same feature in MetaEvents
// is "WeeklyQuests".
inline constexpr const char* WeeklyQuestsPopup = "Weekly_Quests_Popup";
inline constexpr const char* StreakPopup = "Streak_Popup";
inline constexpr const char* Race = "Race";
// With an underscore here, but "DailyRewards" as an event type in MetaEvents.
inline constexpr const char* DailyRewards = "Daily_Rewards";
inline constexpr const char* GameOver = "Game_Over";
inline constexpr const char* WinnersWheel = "Winners_Wheel";
inline constexpr const char* RestoreLives = "Restore_Lives";
inline constexpr const char* RestoreLifeAd = "Restore_Life_Ad";
inline constexpr const char* RestartLevel = "Restart_Level";
inline constexpr const char* SpecialOffer = "Special_Offer";
inline constexpr const char* PiggyBank = "Piggy_Bank";
inline constexpr const char* WinScreen = "Win_Screen";
inline constexpr const char* LoseScreen = "Lose_Screen";
// No underscores in this text, nor in "AdBreak" and "NoAds" below, while the other names of
// several words in this group have them.
inline constexpr const char* OutOfLives = "OutOfLives";
inline constexpr const char* AdBreak = "AdBreak";
inline constexpr const char* ConfirmRetry = "Confirm_Retry";
inline constexpr const char* StreakWarning = "Streak_Warning";
inline constexpr const char* Calendar = "Calendar";
inline constexpr const char* NoAds = "NoAds";
inline constexpr const char* RateUs = "Rate_Us";
} // namespace Screens

// The live features, used as event types.
namespace MetaEvents {
// The same text as Screens::Race; the transaction reason is the lower-case "race".
inline constexpr const char* Race = "Race";
inline constexpr const char* WeeklyQuests = "WeeklyQuests";
inline constexpr const char* DailyRewards = "DailyRewards";
// Plural here, while the screen is "League" and the transaction reason "league".
inline constexpr const char* Leagues = "Leagues";
inline constexpr const char* Streak = "Streak";
// Not interchangeable with GameTypes::DailyChallenge, whose text is "Daily_Challenge".
inline constexpr const char* DailyChallenge = "DailyChallenge";
// The one text in this group with an underscore; it equals the screen name.
inline constexpr const char* WinnersWheel = "Winners_Wheel";
} // namespace MetaEvents

// The reason of a currency or item transaction.
namespace TransactionType {
// Reasons are in lower case, so this differs from the event name "Game_Start", and "game_end"
// below from "Game_End".
inline constexpr const char* GameStart = "game_start";
inline constexpr const char* InGame = "in_game";
inline constexpr const char* GameEnd = "game_end";
inline constexpr const char* Purchase = "purchase";
inline constexpr const char* AD = "ad";
inline constexpr const char* DailyBonus = "daily_bonus";
inline constexpr const char* Reward = "reward";
inline constexpr const char* WinnersWheel = "winners_wheel";
inline constexpr const char* League = "league";
inline constexpr const char* Race = "race";
inline constexpr const char* RestoreLives = "restore_lives";
inline constexpr const char* Chest = "chest";
inline constexpr const char* WeeklyQuests = "weekly_quests";
inline constexpr const char* Streak = "streak";
// Kept apart from the plain "chest" reason above.
inline constexpr const char* DcChest = "dc_chest";
inline constexpr const char* Seed = "seed";
inline constexpr const char* DailyChallengeWin = "daily_challenge_win";
// The booster reasons have a "use_" prefix and differ from the names EventBuilder::BoosterName
// returns, such as "Hammer".
inline constexpr const char* UseHammer = "use_hammer";
inline constexpr const char* UseHand = "use_hand";
inline constexpr const char* UseShuffle = "use_shuffle";
inline constexpr const char* PlayOn = "play_on";
inline constexpr const char* LevelWin = "level_win";
} // namespace TransactionType

} // namespace Client::Runtime::Analytics
