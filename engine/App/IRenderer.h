#pragma once

namespace Engine {

class Runtime;

// Draws a frame. The frame loop calls Render once per frame in the render phase, after
// LateUpdate; the back end reads the scenes of `runtime` (headless: nothing or a draw list).
class IRenderer {
public:
    virtual ~IRenderer() = default;
    virtual void Render(Runtime& runtime) = 0;
};

} // namespace Engine
