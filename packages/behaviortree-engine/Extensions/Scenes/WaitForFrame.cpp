#include "packages/behaviortree-engine/Extensions/Scenes/WaitForFrame.h"

#include "engine/App/FrameTime.h"

namespace BehaviorTree::Engine {

// The product is taken in single precision, then widened.
double WaitForFrame::Milliseconds() const { return static_cast<double>(::Engine::FrameTime::Current().DeltaTime() * 1000.0f); }

double WaitForTheFixedUpdate::Milliseconds() const {
    return static_cast<double>(::Engine::FrameTime::Current().FixedDeltaTime() * 1000.0f);
}

} // namespace BehaviorTree::Engine
