#pragma once

#include <utility>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/CanvasGroup.h"
#include "packages/effects/Tween/CanvasGroupFadeEffect.h"

namespace Client::Runtime::Look {

// A fade of a canvas group between two alphas over `seconds`, on `object`.
inline Effects::Tween::CanvasGroupFadeEffect& AddFade(Engine::GameObject& object, Engine::Ref<Engine::CanvasGroup> group, float from,
                                                      float to, float seconds) {
    auto& fade = object.AddComponent<Effects::Tween::CanvasGroupFadeEffect>();
    fade.m_canvasGroup = std::move(group);
    fade.m_from = from;
    fade.m_to = to;
    fade.SetDuration(seconds);
    return fade;
}

} // namespace Client::Runtime::Look
