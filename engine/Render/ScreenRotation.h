#pragma once

namespace Engine {

// The orientations the screen may turn to while it rotates by itself, and the orientation
// asked for (AutoRotation: any allowed one). Kept only: the desktop window never turns.
// Main thread only.
class ScreenRotation final {
public:
    enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };
    struct Allowed {
        bool portrait = true;
        bool portraitUpsideDown = true;
        bool landscapeLeft = true;
        bool landscapeRight = true;
    };

    static Allowed AllowedAutoRotation() noexcept;
    static void SetAllowedAutoRotation(Allowed allowed) noexcept;
    static Orientation GetOrientation() noexcept;
    static void SetOrientation(Orientation orientation) noexcept;

    ScreenRotation() = delete;
};

} // namespace Engine
