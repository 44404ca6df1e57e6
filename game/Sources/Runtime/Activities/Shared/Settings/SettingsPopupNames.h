/*
 * Names the settings trees share, so that opening and closing the popup address the same scene.
 */
#pragma once

namespace Client::Runtime::SettingsPopupNames {

inline constexpr const char* Scene = "SettingsPopup";
inline constexpr const char* LevelScene = "Activity_Main";
inline constexpr const char* GameFieldActivity = "GameField";
inline constexpr const char* LobbyActivity = "Lobby";

} // namespace Client::Runtime::SettingsPopupNames
