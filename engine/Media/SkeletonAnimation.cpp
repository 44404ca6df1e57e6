/*
 * Advances the animation by the scaled frame delta and compiles this step for both component
 * bases.
 */
#include "engine/Media/SkeletonAnimation.h"

#include "engine/App/FrameTime.h"

namespace Engine {

template <typename Base>
void SkeletonPlayer<Base>::Update() {
    m_state->Update(FrameTime::Current().DeltaTime() * m_timeScale);
}

template class SkeletonPlayer<Behaviour>;
template class SkeletonPlayer<Graphic>;

} // namespace Engine
