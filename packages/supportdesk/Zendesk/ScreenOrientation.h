#pragma once

namespace SolVendar::Zendesk {

// The engine's four auto-rotation permissions, copied at construction.
class ScreenOrientation final {
public:
    ScreenOrientation();

    bool IsLandscape() const noexcept { return landscapeLeft || landscapeRight; }
    // Writes the four values back to the engine.
    void SetInitialOrientation() const;
    // Portrait allowed, the other three forbidden.
    static void SetPortraitOnly();

    bool portrait;
    bool portraitUpsideDown;
    bool landscapeLeft;
    bool landscapeRight;
};

} // namespace SolVendar::Zendesk
