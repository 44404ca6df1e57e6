#pragma once

#include <functional>
#include <vector>

#include "engine/Math/Color.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "engine/Tween/Tween.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Graphic.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Slider.h"

// Tweens of the current runtime: each moves one value from where it stands when the tween
// begins (after its delay) to `end` over `duration` seconds (see TweenManager for timing).
// The shortcuts over an engine object target it: a destroyed target kills the tween.
namespace Engine::Tweens {

Tween Move(Ref<Transform> target, Vector3 end, float duration);
Tween LocalMove(Ref<Transform> target, Vector3 end, float duration);
// To the Euler angles `end` (degrees).
Tween Rotate(Ref<Transform> target, Vector3 end, float duration, RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Ref<Transform> target, Vector3 end, float duration, RotateMode mode = RotateMode::Shortest);
Tween Scale(Ref<Transform> target, Vector3 end, float duration);
// Along straight segments from the target's position through `points`, at constant speed.
// The path's position is clamped to its ends: incremental loops play as restarts.
// Shakes the local position around where it is when the tween starts: `vibrato` random
// points (Engine::Random), each turned from the opposite of the previous direction by up to
// `randomness` degrees, its x and y scaled by `strength` (and by the time left when fading
// out), moved through one after another and back to the start; snapping rounds each position.
Tween ShakePosition(Ref<Transform> target, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                    bool snapping = false, bool fadeOut = true);
Tween Path(Ref<Transform> target, std::vector<Vector3> points, float duration, bool local = false);

Tween GraphicColor(Ref<Graphic> target, Color end, float duration);
Tween SpriteColor(Ref<SpriteRenderer> target, Color end, float duration);
Tween Fade(Ref<CanvasGroup> target, float end, float duration);
Tween FillAmount(Ref<Image> target, float end, float duration);
Tween SizeDelta(Ref<RectTransform> target, Vector2 end, float duration, bool snapping = false);
Tween AnchorPos(Ref<RectTransform> target, Vector2 end, float duration, bool snapping = false);
Tween SliderValue(Ref<Slider> target, float end, float duration, bool snapping = false);

// Getter/setter tweens (give the tween a target with SetTarget to tie it to an object).
Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
// Rounded at every step; exactly `end` at the end.
Tween To(std::function<int()> get, std::function<void(int)> set, int end, float duration);
Tween To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration, bool snapping = false);
Tween To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration);
Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);

// Kills every tween with `id` (completing finite ones first when asked); their count.
int Kill(std::uint64_t id, bool complete = false);
// Kills every tween of `target` (completing finite ones first when asked); their count.
int Kill(const Ref<Object>& target, bool complete = false);

} // namespace Engine::Tweens
