#pragma once

#include "engine/Math/Vector2.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scenes/Ref.h"
#include "engine/Tween/Tween.h"

// Tween builders for sprite renderers.
namespace Client::Runtime::TweenSpriteRenderer {

// A new tween of the renderer's size from its current size (when the tween begins) to
// `endValue` over `duration` seconds, rounded to whole values when `snapping`; the renderer
// is its target, so the tween ends when the renderer is destroyed (or is missing).
::Engine::Tween DOSize(::Engine::Ref<::Engine::SpriteRenderer> target, ::Engine::Vector2 endValue, float duration,
                       bool snapping = false);

} // namespace Client::Runtime::TweenSpriteRenderer
