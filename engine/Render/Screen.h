#pragma once

namespace Engine {

// The size of the drawing surface in pixels, as components read it. The back end sets it:
// the window's size, or the headless default of 720x1280.
class Screen final {
public:
    static int Width() noexcept { return s_width; }
    static int Height() noexcept { return s_height; }
    static float Dpi() noexcept { return s_dpi; }
    static void SetSize(int width, int height) noexcept {
        s_width = width > 0 ? width : 1;
        s_height = height > 0 ? height : 1;
    }
    static void SetDpi(float dpi) noexcept { s_dpi = dpi; }

    Screen() = delete;

private:
    static inline int s_width = 720;
    static inline int s_height = 1280;
    static inline float s_dpi = 96.0f;
};

} // namespace Engine
