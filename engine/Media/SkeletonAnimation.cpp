#include "engine/Media/SkeletonAnimation.h"

#include "engine/App/FrameTime.h"

namespace Engine {

void SkeletonAnimation::Update() { m_state->Update(FrameTime::Current().DeltaTime() * m_timeScale); }

void SkeletonGraphic::Update() { m_state->Update(FrameTime::Current().DeltaTime() * m_timeScale); }

} // namespace Engine
