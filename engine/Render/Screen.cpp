/*
 * Each getter and setter goes through Current(), which picks the running runtime's values or,
 * without one, the detached set.
 */
#include "engine/Render/Screen.h"

#include "engine/App/Runtime.h"

namespace Engine {

namespace {

// What a runtime starts from: the values set while no runtime was running.
Screen::Values g_detached;

// Copies the detached values when it is made; later changes to either set don't reach the other.
struct RuntimeScreen {
    Screen::Values values = g_detached;
};

Screen::Values& Current() noexcept {
    if (Runtime* runtime = Runtime::TryCurrent()) return runtime->Local<RuntimeScreen>().values;
    return g_detached;
}

} // namespace

int Screen::Width() noexcept { return Current().width; }
int Screen::Height() noexcept { return Current().height; }
float Screen::Dpi() noexcept { return Current().dpi; }

void Screen::SetSize(int width, int height) noexcept {
    Values& values = Current();
    // SetSize(0, 600) stores 1 by 600, so code dividing by the size never meets zero.
    values.width = width > 0 ? width : 1;
    values.height = height > 0 ? height : 1;
}

void Screen::SetDpi(float dpi) noexcept { Current().dpi = dpi; }

int Screen::SleepTimeout() noexcept { return Current().sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) noexcept { Current().sleepTimeout = timeout; }

} // namespace Engine
