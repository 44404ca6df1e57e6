/*
 * Holds fixed screen-name texts as compile-time constants that share one definition across the
 * program. The texts are what ends up in a record's "screen_name" when a constant is passed as an
 * event's ScreenName, so changing one changes the reported data. The tracker's ValidateEvent
 * refuses a ScreenName above 32 UTF-16 units; the longest texts here have 24.
 */
#pragma once

// The platform's standard screen names.
namespace SolVendar::Analytics::ScreenNames {

inline constexpr const char* Game = "Game_Screen";
inline constexpr const char* AppStart = "App_Start";
inline constexpr const char* Splash = "Splash_Screen";
inline constexpr const char* GameStart = "Game_Start";
inline constexpr const char* GameEndScreen = "Game_End";
inline constexpr const char* DailyChallengeCalendar = "Daily_Challenge_Calendar";
inline constexpr const char* Notification = "Notification";
inline constexpr const char* Settings = "Settings";
inline constexpr const char* Tutorial = "Tutorial";
inline constexpr const char* TutorialPowerUp = "Tutorial_Power_Up";
// The text can differ from the constant's name, as here, so take the reported value from the
// right-hand side.
inline constexpr const char* Stats = "Statistics";
inline constexpr const char* DailyChallengeTasks = "Daily_Challenge_Tasks";
inline constexpr const char* Lobby = "Lobby";
inline constexpr const char* GameInsights = "Game_Insights";
// Reported as a menu, although the constant says popup.
inline constexpr const char* LanguagePopup = "Language_Menu";
inline constexpr const char* DailyChallengeTutorial = "Daily_Challenge_Tutorial";
inline constexpr const char* IAPStore = "IAP_Store";
// The reported text is just "Map".
inline constexpr const char* ProgressionEventMap = "Map";
inline constexpr const char* AwardCollection = "Award_Collection";
inline constexpr const char* GameReset = "Game_Reset";
inline constexpr const char* GameEndOptions = "Game_End_Options";
inline constexpr const char* DailyBonus = "Daily_Bonus";
inline constexpr const char* ChooseLevel = "Choose_Level";
inline constexpr const char* NotEnoughVC = "Not_Enough_VC";
inline constexpr const char* UnlockPopup = "Unlock_Popup";
inline constexpr const char* DailyChallenge = "Daily_Challenge";
inline constexpr const char* Tasks = "Tasks";
inline constexpr const char* Customisation = "Customisation";
inline constexpr const char* GDPR = "GDPR";
inline constexpr const char* IDFA = "IDFA";
inline constexpr const char* AllowNotifications = "Allow_Notifications";
inline constexpr const char* RateUs = "Rate_Us";

} // namespace SolVendar::Analytics::ScreenNames
