#pragma once

#include <memory>

#include "engine/Render/PixelImage.h"
#include "engine/Render/Texture.h"

namespace Engine {

class Runtime;

// A renderer that can read back the frame it drew last.
class IFrameReader {
public:
    virtual ~IFrameReader() = default;
    virtual PixelImage ReadLastFrame(Runtime& runtime) = 0;
};

namespace ScreenCapture {

// The frame drawn last by the current runtime's renderer, as a new texture (meant for the
// end of the frame). A renderer that cannot read back (headless) gives a texture of the
// screen's size in the main camera's background colour (opaque black without a camera).
// Callers own the texture and destroy it with Object::DestroyImmediate when done.
std::shared_ptr<Texture2D> CaptureScreenshotAsTexture();

// The image a renderer without read-back gives.
PixelImage BlankFrame();

} // namespace ScreenCapture

} // namespace Engine
