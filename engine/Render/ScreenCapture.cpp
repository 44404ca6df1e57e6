/*
 * Returns the last frame as a texture when the renderer can read it back, and otherwise a plain
 * image of the screen's size.
 */
#include "engine/Render/ScreenCapture.h"

#include "engine/App/Runtime.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"

namespace Engine::ScreenCapture {

PixelImage BlankFrame() {
    const Ref<Camera> camera = Camera::Main();
    const Color32 fill = camera ? static_cast<Color32>(camera->BackgroundColor()) : Color32{0, 0, 0, 255};
    return PixelImage(Screen::Width(), Screen::Height(), fill);
}

std::shared_ptr<Texture2D> CaptureScreenshotAsTexture() {
    Runtime& runtime = Runtime::Current();
    auto* reader = dynamic_cast<IFrameReader*>(runtime.Renderer().get());
    PixelImage image = reader ? reader->ReadLastFrame(runtime) : BlankFrame();
    // A renderer that can read back may still give no pixels, so an empty image also falls back to
    // the blank frame.
    if (image.empty()) image = BlankFrame();
    return std::make_shared<Texture2D>(std::move(image), "Screenshot");
}

} // namespace Engine::ScreenCapture
