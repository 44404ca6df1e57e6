#pragma once

#include <memory>
#include <string>

#include "engine/App/IRenderer.h"
#include "engine/Audio/SdlAudioOutput.h"
#include "engine/Input/IInputSource.h"
#include "engine/Render/DrawList.h"
#include "engine/Render/ScreenCapture.h"
#include "engine/Render/SdlWindow.h"

namespace Engine {

// The desktop back end: draws each frame into an SDL2 window and keeps the screen size in
// step with the window; with audio on it also plays the audio sources. Its input source turns the window's mouse, touch, keyboard, text,
// focus and close events into the input layer's events (y measured from the bottom).
class SdlRenderer final : public IRenderer, public IFrameReader {
public:
    // Null (logged) when no window can be opened.
    static std::shared_ptr<SdlRenderer> Create(const SdlWindowOptions& options);

    void Render(Runtime& runtime) override;
    // The last frame drawn again (not presented) and read back from the window.
    PixelImage ReadLastFrame(Runtime& runtime) override;

    SdlWindow& Window() noexcept { return *m_window; }
    std::shared_ptr<IInputSource> InputSource() const { return m_input; }
    const DrawList& LastFrame() const noexcept { return m_list; }
    // The next frame is also written to `path` as PNG.
    void RequestScreenshot(std::string path) { m_window->RequestScreenshot(std::move(path)); }

    SdlRenderer(std::unique_ptr<SdlWindow> window, std::unique_ptr<SdlAudioOutput> audio);
    ~SdlRenderer() override;

private:
    std::unique_ptr<SdlWindow> m_window;
    std::unique_ptr<SdlAudioOutput> m_audio;
    std::shared_ptr<IInputSource> m_input;
    DrawList m_list;
};

} // namespace Engine
