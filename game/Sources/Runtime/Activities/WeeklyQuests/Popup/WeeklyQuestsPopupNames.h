#pragma once

// The names and texts of the weekly quests popup.
namespace Client::Runtime::WeeklyQuestsPopupNames {

inline constexpr const char* Scene = "WeeklyQuestsPopup";
inline constexpr const char* Screen = "Weekly_Quests_Popup";
inline constexpr const char* ResetsInText = "Resets in";
inline constexpr const char* EndsInText = "Ends in";

} // namespace Client::Runtime::WeeklyQuestsPopupNames
