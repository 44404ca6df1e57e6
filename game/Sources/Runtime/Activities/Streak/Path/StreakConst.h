#pragma once

namespace Client::Runtime::StreakConst {

// The path's layout, in world units along the world's up axis.
inline constexpr float StreakPointOffset = 1.7f;      // height of one win
inline constexpr float FirstPointXOffset = 2.0f;      // height before the first win (along up)
inline constexpr float StreakPointExtraOffset = 0.45f; // extra height of a milestone and of each row's start
inline constexpr float CameraTopOffsetY = 0.0f;       // highest camera position below the highest point
inline constexpr float CameraBottomOffsetY = 6.8f;    // lowest camera position above the lowest point

} // namespace Client::Runtime::StreakConst
