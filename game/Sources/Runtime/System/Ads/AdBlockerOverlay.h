#pragma once

namespace Engine {
class SceneBuildContext;
}

namespace Client::Runtime::AdBlockerOverlay {

inline constexpr const char* CanvasName = "AdBlockerCanvas";
inline constexpr const char* ButtonName = "AdBlocker";
// Above every other canvas (the support desk's 200 and the loading screen's 1100 included).
inline constexpr int SortingOrder = 1200;

// The ad input blocker: a canvas with its raycaster holding one full-screen button, a faint
// dim, bound to the blocker's click and off until an ad is on screen.
void Build(Engine::SceneBuildContext& context);

} // namespace Client::Runtime::AdBlockerOverlay
