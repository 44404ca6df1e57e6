/*
 * Shows a modal SDL message box and turns the pressed button into a dialog result. Both public
 * methods go through Show, which blocks until the box is closed, and then run the callback on the
 * same call stack before they return. ShowMessage drops the result, so its callback also runs when
 * the box could not be shown.
 */
#include "packages/platform/Display/SdlNativeDialogs.h"

#include <vector>

#include <SDL.h>

#include "engine/Core/Log.h"

namespace SolVendar {

namespace {

constexpr int kYes = 1;
constexpr int kNo = 0;

// A null `no` gives a box with one button. The SDL structures hold bare pointers into the strings
// and the button vector, which stay valid because the call blocks.
INativeDialogs::Result Show(const std::string& title, const std::string& message, const std::string& yes,
                            const std::string* no) {
    std::vector<SDL_MessageBoxButtonData> buttons;
    if (no != nullptr) buttons.push_back({SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kNo, no->c_str()});
    buttons.push_back({SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kYes, yes.c_str()});
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,
                                 SDL_GetKeyboardFocus(),
                                 title.c_str(),
                                 message.c_str(),
                                 static_cast<int>(buttons.size()),
                                 buttons.data(),
                                 nullptr};
    // This start value equals neither button id, so a box closed without pressing a button ends as
    // Closed.
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        Engine::Log::Error("[SVDSDK] The native dialog could not be shown: {}", SDL_GetError());
        return INativeDialogs::Result::Closed;
    }
    if (pressed == kYes) return INativeDialogs::Result::Yes;
    if (pressed == kNo) return INativeDialogs::Result::No;
    return INativeDialogs::Result::Closed;
}

} // namespace

void SdlNativeDialogs::ShowMessage(const std::string& title, const std::string& message, const std::string& yes,
                                   std::function<void()> onClosed) {
    Show(title, message, yes, nullptr);
    if (onClosed) onClosed();
}

void SdlNativeDialogs::ShowDialog(const std::string& title, const std::string& message, const std::string& yes,
                                  const std::string& no, std::function<void(Result)> onClosed) {
    const Result result = Show(title, message, yes, &no);
    if (onClosed) onClosed(result);
}

} // namespace SolVendar
