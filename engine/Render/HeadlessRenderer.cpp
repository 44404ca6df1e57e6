/*
 * Counts each frame, and rebuilds the kept draw list only while recording is on.
 */
#include "engine/Render/HeadlessRenderer.h"

#include "engine/App/Runtime.h"
#include "engine/Render/SceneDrawer.h"

namespace Engine {

void HeadlessRenderer::Render(Runtime& runtime) {
    ++m_frames;
    if (m_record) SceneDrawer::Build(runtime.Scenes(), m_last);
}

} // namespace Engine
