#pragma once

#include "engine/Math/Color.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneRegistry.h"
#include "engine/Scenes/Transform.h"
#include "engine/Ui/Button.h"

// The calendar window's information button and overlay trees, the milestones' reward tooltip
// and the reminder checkbox with its warning popup, drawn with the look (canvas units of the
// reference frame).
namespace Client::Runtime {
class DailyChallengeWindowView;
class ShowInfoOverlayTree;
} // namespace Client::Runtime

namespace Client::Runtime::DailyChallengeSceneOverlays {

// Objects, by name.
inline constexpr const char* InfoButtonObject = "InfoButton";
inline constexpr const char* TooltipObject = "MilestoneTooltip";
inline constexpr const char* TooltipRewardsObject = "TooltipRewards";
inline constexpr const char* TooltipRewardObject = "TooltipReward"; // the entries' template
inline constexpr const char* TooltipPlaceObject = "TooltipPlace";   // under each milestone
inline constexpr const char* NotificationsWarningObject = "NotificationsWarningPopup";
inline constexpr const char* NotificationsWarningCloseObject = "NotificationsWarningClose";

// Texts.
inline constexpr const char* InfoButtonText = "i";
inline constexpr const char* WarningTitleText = "Notifications are off";
inline constexpr const char* WarningBodyText = "Allow notifications for this game in your device settings to get the daily reminder.";
inline constexpr const char* WarningCloseText = "OK";

inline constexpr Engine::Color TooltipColour{0.91f, 0.84f, 0.67f, 1}; // a light bubble with dark amounts
inline constexpr int TooltipTime = 2000; // milliseconds
inline constexpr float WarningAppearSeconds = 0.25f;

struct Parts {
    Engine::Transform& root;           // under the canvas, the window's dim: what lies over the panel
    Engine::GameObject& panel;         // the window panel
    DailyChallengeWindowView& view;    // its milestones filled already
    Engine::Button& infoClose;         // the information overlay's close control
    Engine::GameObject& checkbox;      // the reminder's box
    Engine::GameObject& checkmark;     // inside it
};

// Adds, each tree on its own object with its own yield instruction: the information button
// (top left of the panel) running the returned show tree and the close control running the
// hide tree; per milestone a button and a tooltip place below it, the tooltip (inactive, over
// the panel) with its rewards' row and entry template, its tree and runner; the checkbox's
// button running the reminder toggle, and the warning popup (inactive: title, text, "OK"
// hiding it) with its appear effect, a scale-in.
ShowInfoOverlayTree& Build(Engine::SceneBuildContext& context, const Parts& parts);

} // namespace Client::Runtime::DailyChallengeSceneOverlays
