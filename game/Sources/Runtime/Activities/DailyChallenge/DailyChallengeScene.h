#pragma once

#include <array>

#include "engine/Math/Color.h"
#include "engine/Scenes/SceneRegistry.h"

// The daily-challenge calendar window, the asset scene "DailyChallenge", over the lobby.
namespace Client::Runtime::DailyChallengeScene {

inline constexpr const char* Name = "DailyChallenge";
inline constexpr int SortingOrder = 60; // over the lobby, its header and its navigation bar

// Objects, by name.
inline constexpr const char* CanvasObject = "DailyChallengeCanvas";
inline constexpr const char* WindowObject = "DailyChallengeWindow"; // the panel, with DailyChallengeWindowView
inline constexpr const char* StartUpObject = "DailyChallengeWindowInitialization";
inline constexpr const char* PagesParentObject = "Pages";
inline constexpr const char* PageTemplateObject = "PageTemplate";
inline constexpr const char* WeekDaysObject = "WeekDays"; // a page's own child: the weekday letters
inline constexpr const char* DayTemplateObject = "DayTemplate";
inline constexpr const char* AvailableDayBackgroundObject = "AvailableDayBackground";
inline constexpr const char* SelectedDayBackgroundObject = "SelectedDayBackground";
inline constexpr const char* SelectedDayBeforeBackgroundObject = "SelectedDayBeforeBackground";
inline constexpr const char* CompletedImageObject = "CompletedImage";
inline constexpr const char* DayNumberTextObject = "DayNumberText";
inline constexpr const char* LockedDayNumberTextObject = "LockedDayNumberText";
inline constexpr const char* LockImageObject = "LockImage";
inline constexpr const char* LockedPreviousMonthImageObject = "LockedPreviousMonthImage";
inline constexpr const char* ClickButtonObject = "ClickButton";
inline constexpr const char* ArrowLeftObject = "ArrowLeft";
inline constexpr const char* ArrowRightObject = "ArrowRight";
inline constexpr const char* MonthTextObject = "MonthText";
inline constexpr const char* Spacer4WeeksObject = "Spacer4Weeks";
inline constexpr const char* Spacer5WeeksObject = "Spacer5Weeks";
inline constexpr const char* PlayButtonParentObject = "PlayButtons";
inline constexpr const char* PlayButtonFreeObject = "PlayButtonFree";
inline constexpr const char* PlayButtonAdObject = "PlayButtonAd";
inline constexpr const char* HardBadgeObject = "IsHardLevelBadge";
inline constexpr const char* DescriptionObject = "DescriptionText";
inline constexpr const char* TimerObject = "TimerObject";
inline constexpr const char* TimerTextObject = "TimerText";
inline constexpr const char* TutorialObject = "TutorialObject";
inline constexpr const char* InfoOverlayObject = "InfoOverlay";
inline constexpr const char* InfoOverlayCloseObject = "InfoOverlayClose";
inline constexpr const char* CaptionObject = "ComeBackCaption";
inline constexpr const char* CaptionTextObject = "CaptionText";
inline constexpr const char* ReminderCheckmarkObject = "ReminderCheckmark";
inline constexpr const char* CloseButtonObject = "CloseButton";
inline constexpr const char* RewardClaimOverlayObject = "RewardClaimOverlay";
inline constexpr const char* WindowTimerObject = "DailyChallengeWindowTimer"; // the midnight timer's tree, a root object
// Milestone i's view and slider: MilestoneObject + i, SliderObject + i (from 0).
inline constexpr const char* MilestoneObject = "Milestone";
inline constexpr const char* SliderObject = "ProgressSlider";

// Texts.
inline constexpr const char* TitleText = "Daily challenge";
inline constexpr const char* PlayText = "Play";
inline constexpr const char* VideoText = "Video"; // the video play button's mark
inline constexpr const char* HardText = "Hard";
inline constexpr const char* DescriptionTextValue = "A new level every day";
inline constexpr const char* TimerTitleText = "Next level in";
inline constexpr const char* CaptionTitleText = "Opens in";
inline constexpr const char* InfoTitleText = "How it works";
inline constexpr const char* InfoBodyText = "One level for every day of the month. Today's level is free; earlier days open "
                                            "with a video. Complete days to reach the chests.";
inline constexpr const char* InfoCloseText = "Got it";
inline constexpr const char* ReminderText = "Daily reminder";
inline constexpr const char* CloseText = "X";
inline constexpr const char* RewardClaimText = "Milestone reached";
inline constexpr std::array<const char*, 7> WeekDayLetters{{"S", "M", "T", "W", "T", "F", "S"}};

// The cells' pictures, one colour each.
namespace CellColour {
inline constexpr Engine::Color AvailableDay{0.30f, 0.36f, 0.52f, 1};
inline constexpr Engine::Color SelectedDay{0.20f, 0.55f, 0.95f, 1};
inline constexpr Engine::Color SelectedDayBefore{0.62f, 0.30f, 0.85f, 1};
inline constexpr Engine::Color Completed{0.22f, 0.70f, 0.34f, 1};
inline constexpr Engine::Color Lock{0.95f, 0.62f, 0.15f, 1};
inline constexpr Engine::Color LockedPreviousMonth{0.42f, 0.40f, 0.46f, 1};
} // namespace CellColour

// On a hit-tested canvas over the lobby, a dim that takes the presses below and the window
// panel: title, close button, the milestone track (a slider and a MilestoneView per
// milestone of the longest built-in track), the month row (arrows, title), the pages'
// parent holding the inactive page template (CalendarGrid; its own child the weekday
// letters), the spacers, the come-back caption, the play buttons with the hard badge, the
// description, the timer, the tutorial pointer and the reminder checkbox; over them the
// chest overlay and the information overlay, and DailyChallengeSceneOverlays' parts (the
// information button, the milestone tooltip, the reminder's warning popup). The inactive day
// template lies outside the pages. The components: DailyChallengeWindowView,
// CalendarSelectedDayState, the start-up tree (started once the scene has loaded), the page
// handler, the arrow and day-click runners, the day-click, caption, play, timer, close,
// information and progress trees, the rewarded video, each on its own object with its own
// yield instruction. With the activity dispatcher loaded, the scene lives in its context.
void Build(Engine::SceneBuildContext& context);

} // namespace Client::Runtime::DailyChallengeScene
