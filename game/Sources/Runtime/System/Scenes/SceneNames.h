#pragma once

// The names of the scenes of the start-up and of those it keeps for the run: one screen opens
// another by its name.
namespace Client::Runtime::BootstrapScenes {

inline constexpr const char* Bootstrap = "System_Bootstrap";
inline constexpr const char* StartActivityLoading = "StartActivityLoading";
inline constexpr const char* SystemAudio = "System_Audio";
inline constexpr const char* SystemGuiCamera = "System_GUI_Camera";
inline constexpr const char* SystemInput = "System_Input";
inline constexpr const char* WeeklyQuestsDispatcher = "WeeklyQuestsDispatcher";
inline constexpr const char* ActivityDispatcher = "ActivityDispatcher";
inline constexpr const char* Background = "Background";
inline constexpr const char* DebugMenu = "Diagnostic_DebugMenu";
inline constexpr const char* CheckConnectionDispatcher = "CheckConnectionDispatcher";
inline constexpr const char* StreakDispatcher = "StreakDispatcher";
inline constexpr const char* DailyRewardsDispatcher = "DailyRewardsDispatcher";
inline constexpr const char* AdBreakDispatcher = "AdBreakDispatcher";
inline constexpr const char* LivesCounter = "LivesCounter";
inline constexpr const char* LeagueLeaderboardChecker = "LeagueLeaderboardChecker";
inline constexpr const char* Shop = "Activity_Shop";

} // namespace Client::Runtime::BootstrapScenes
