#pragma once

#include "engine/App/IRenderer.h"
#include "engine/Render/DrawList.h"
#include "engine/Render/ScreenCapture.h"

namespace Engine {

// The renderer of runs without a display: draws nothing; with recording on it keeps each
// frame's draw list for tests to inspect.
// Its read-back is the blank frame: the screen's size in the main camera's background colour.
class HeadlessRenderer final : public IRenderer, public IFrameReader {
public:
    explicit HeadlessRenderer(bool record = true) : m_record(record) {}

    void Render(Runtime& runtime) override;
    PixelImage ReadLastFrame(Runtime&) override { return ScreenCapture::BlankFrame(); }

    const DrawList& LastFrame() const noexcept { return m_last; }
    int FramesRendered() const noexcept { return m_frames; }

private:
    bool m_record;
    DrawList m_last;
    int m_frames = 0;
};

} // namespace Engine
