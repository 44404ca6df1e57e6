#pragma once

namespace Engine {

// The size of the drawing surface in pixels, as components read it: the current runtime's
// values (each runtime has its own; 720x1280 and 96 dpi until the back end sets them). The
// back end sets them: the window's drawable size, or the headless default. Without a runtime
// the values are kept for the next runtime made.
class Screen final {
public:
    static int Width() noexcept;
    static int Height() noexcept;
    static float Dpi() noexcept;
    // Sizes below 1 become 1.
    static void SetSize(int width, int height) noexcept;
    static void SetDpi(float dpi) noexcept;
    // Seconds of no input before the display may dim; NeverSleep keeps it on (the SDL back end
    // turns the screen saver off while the value is NeverSleep, headless only keeps it).
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
    static int SleepTimeout() noexcept;
    static void SetSleepTimeout(int timeout) noexcept;

    Screen() = delete;

    struct Values {
        int width = 720;
        int height = 1280;
        float dpi = 96.0f;
        int sleepTimeout = SystemSetting;
    };
};

} // namespace Engine
