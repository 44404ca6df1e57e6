#pragma once

namespace Client::Runtime {

// The stored-settings keys of the booster unlock popups, also read by the booster buttons.
namespace UnlockTutorialKeys {
inline constexpr const char* Hammer = "hammer_tooltip_shown";
inline constexpr const char* Shuffle = "shuffle_tooltip_shown";
inline constexpr const char* Hand = "hand_tooltip_shown";
} // namespace UnlockTutorialKeys

} // namespace Client::Runtime
