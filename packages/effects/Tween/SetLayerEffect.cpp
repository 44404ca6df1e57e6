/*
 * Puts an object, and on request its whole subtree, on the layer named by m_layer; the task it
 * returns is already finished.
 */
#include "packages/effects/Tween/SetLayerEffect.h"

#include "engine/Render/LayerMask.h"
#include "engine/Scenes/Transform.h"

namespace Effects::Tween {

namespace {

void SetLayerDeep(::Engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    ::Engine::Transform& transform = object.GetTransform();
    // Recurses once per level of the hierarchy and ends at objects without children.
    for (int i = 0; i < transform.ChildCount(); ++i) SetLayerDeep(transform.GetChild(i).GetGameObject(), layer);
}

} // namespace

::Engine::Task<> SetLayerEffect::PlayAsync() {
    if (::Engine::GameObject* target = m_target.Get()) {
        // Looked up once per play, so the whole subtree gets the same number.
        const int layer = ::Engine::LayerMask::NameToLayer(m_layer);
        if (m_withChildren) SetLayerDeep(*target, layer);
        else target->SetLayer(layer);
    }
    return ::Engine::Task<>::CompletedTask();
}

} // namespace Effects::Tween
