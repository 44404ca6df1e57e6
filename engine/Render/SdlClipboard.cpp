/*
 * Passes clipboard text to and from SDL, logging a refused write.
 */
#include "engine/Render/SdlClipboard.h"

#include <SDL.h>

#include "engine/Core/Log.h"

namespace Engine {

void SdlClipboard::SetText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Error("Clipboard: SDL refused the text: {}", SDL_GetError());
}

std::string SdlClipboard::Text() const {
    char* text = SDL_GetClipboardText();
    if (!text) return {};
    // SDL hands over a buffer the caller must release with SDL_free, so the text is copied first.
    std::string copy(text);
    SDL_free(text);
    return copy;
}

} // namespace Engine
