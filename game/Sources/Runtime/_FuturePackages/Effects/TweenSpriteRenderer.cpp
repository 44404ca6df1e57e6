/*
 * Builds a size tween from a getter and a setter that resolve the renderer through its Ref at
 * every call. The renderer is then set as the tween's target, and a missing one is passed on as a
 * null target.
 */
#include "game/Sources/Runtime/_FuturePackages/Effects/TweenSpriteRenderer.h"

#include "engine/Tween/Tweens.h"

namespace Client::Runtime::TweenSpriteRenderer {

::Engine::Tween DOSize(::Engine::Ref<::Engine::SpriteRenderer> target, ::Engine::Vector2 endValue, float duration,
                       bool snapping) {
    ::Engine::Tween tween = ::Engine::Tweens::To([target] { return target.Value().Size(); },
                                                 [target](::Engine::Vector2 size) { target.Value().SetSize(size); }, endValue,
                                                 duration, snapping);
    return tween.SetTarget(::Engine::Ref<::Engine::Object>(static_cast<::Engine::Object*>(target.Get())));
}

} // namespace Client::Runtime::TweenSpriteRenderer
