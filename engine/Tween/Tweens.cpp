/*
 * Builds tweens by handing a driver to the current TweenManager. A driver reads its start value in
 * Begin, writes the value for a position in Apply, and reports in Distance how far the value
 * travels; apart from the shake, that distance is measured from the start, so it means something
 * only after Begin. Plain values share ValueDriver through Make and Over, while rotations, paths
 * and shakes have drivers of their own. Shortcuts on an engine object also go through Targeted,
 * which ties the tween to that object; the To overloads skip that step.
 */
#include "engine/Tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Random.h"
#include "engine/Tween/TweenManager.h"

namespace Engine::Tweens {

namespace {

// The Lerp overloads let ValueDriver blend its value types by one name. They do not clamp t, so a
// position past 1 carries on beyond the end: from 2 to 6 at 1.5 gives 8.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Vector2 Lerp(Vector2 a, Vector2 b, float t) { return Vector2::LerpUnclamped(a, b, t); }
Vector3 Lerp(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
Color Lerp(Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); }
// Works in double because b - a can overflow an int. Halves round away from zero, so 0 to 10 at
// 0.25 is 2.5 and gives 3; the clamp keeps a position outside 0 to 1 from leaving the int range
// before the cast.
int Lerp(int a, int b, float t) {
    const double value = static_cast<double>(a) + (static_cast<double>(b) - a) * t;
    return static_cast<int>(std::clamp(std::llround(value), -2147483648LL, 2147483647LL));
}

float Distance(float a, float b) { return std::fabs(b - a); }
// Subtracts in double, since two ints of opposite sign can lie further apart than an int can hold.
float Distance(int a, int b) { return static_cast<float>(std::fabs(static_cast<double>(b) - a)); }
float Distance(Vector2 a, Vector2 b) { return std::hypot(b.x - a.x, b.y - a.y); }
float Distance(Vector3 a, Vector3 b) { return Vector3::Distance(a, b); }
// Treats the four channels as one vector, so a change of alpha alone still counts: fading from
// alpha 1 to 0 is a distance of 1.
float Distance(Color a, Color b) {
    return std::sqrt((b.r - a.r) * (b.r - a.r) + (b.g - a.g) * (b.g - a.g) + (b.b - a.b) * (b.b - a.b) + (b.a - a.a) * (b.a - a.a));
}

// Drives a value reached only through two callbacks: get is called in Begin, set once per Apply. T
// needs a Lerp and a Distance overload above.
template <typename T>
class ValueDriver final : public ITweenDriver {
public:
    ValueDriver(std::function<T()> get, std::function<void(T)> set, T end, bool snapping)
        : m_get(std::move(get)), m_set(std::move(set)), m_end(end), m_snapping(snapping) {
        // Fails while the tween is being created, so the caller of To gets the error instead of a
        // later step.
        if (!m_get || !m_set) throw ArgumentNullError("A tween getter or setter is null.");
    }
    void Begin() override { m_start = m_get(); }
    void Apply(float position) override {
        T value = Lerp(m_start, m_end, position);
        // Snapping affects only Vector2 and float. Int values are already whole from Lerp, and for
        // Vector3 and Color the flag has no effect.
        if constexpr (std::is_same_v<T, Vector2>) {
            if (m_snapping) value = Vector2{std::round(value.x), std::round(value.y)};
        } else if constexpr (std::is_same_v<T, float>) {
            if (m_snapping) value = std::round(value);
        }
        m_set(value);
    }
    // The qualifier is needed: inside the class, the plain name finds this member and hides the
    // free overloads.
    float Distance() const override { return Tweens::Distance(m_start, m_end); }

private:
    std::function<T()> m_get;
    std::function<void(T)> m_set;
    T m_start{};
    T m_end;
    bool m_snapping;
};

template <typename T>
Tween Make(std::function<T()> get, std::function<void(T)> set, T end, float duration, bool snapping = false) {
    return TweenManager::Current().Create(std::make_unique<ValueDriver<T>>(std::move(get), std::move(set), end, snapping),
                                          duration);
}

// Registers the object as the tween's target, so the manager can kill the tween when the object is
// destroyed and KillTarget can find it.
template <typename O>
Tween Targeted(const Ref<O>& target, Tween tween) {
    if (O* object = target.Get()) return tween.SetTarget(Ref<Object>(static_cast<Object*>(object)));
    tween.SetTarget(Ref<Object>()); // a missing target ends the tween at its first step
    return tween;
}

// Adapts an accessor pair taking an object reference to the getter and setter Make expects. Both
// lambdas hold their own copy of the Ref and resolve it at each call, so no raw object pointer is
// kept between steps.
template <typename O, typename T, typename Get, typename Set>
Tween Over(const Ref<O>& target, Get get, Set set, T end, float duration, bool snapping = false) {
    Tween tween = Make<T>([target, get] { return get(target.Value()); }, [target, set](T v) { set(target.Value(), v); }, end,
                          duration, snapping);
    return Targeted(target, tween);
}

// Rotates a transform in local or world space, keeping the start and end both as quaternions and
// as Euler angles because the two modes blend different forms.
class RotationDriver final : public ITweenDriver {
public:
    RotationDriver(Ref<Transform> target, Vector3 end, RotateMode mode, bool local)
        : m_target(std::move(target)), m_end(end), m_endRotation(Quaternion::Euler(end)), m_mode(mode), m_local(local) {}
    void Begin() override {
        Transform& t = m_target.Value();
        m_start = m_local ? t.LocalRotation() : t.Rotation();
        m_startEuler = m_start.eulerAngles();
    }
    void Apply(float position) override {
        // Beyond360 blends the raw angles, so whole turns survive: 0 to 720 degrees about one axis
        // stands at 180 when position is 0.25. As quaternions, 0 and 720 are the same orientation,
        // and the Slerp branch would show no turn.
        const Quaternion value = m_mode == RotateMode::Beyond360
                                     ? Quaternion::Euler(Vector3::LerpUnclamped(m_startEuler, m_end, position))
                                     : Quaternion::Slerp(m_start, m_endRotation, position);
        Transform& t = m_target.Value();
        if (m_local) t.SetLocalRotation(value);
        else t.SetRotation(value);
    }
    // Measures what the mode really travels: for 0 to 720 degrees about one axis, Beyond360
    // reports 720, while the other branch sees no angle between start and end.
    float Distance() const override {
        return m_mode == RotateMode::Beyond360 ? Vector3::Distance(m_startEuler, m_end) : Quaternion::Angle(m_start, m_endRotation);
    }

private:
    Ref<Transform> m_target;
    Vector3 m_end;
    Quaternion m_endRotation;
    Quaternion m_start = Quaternion::Identity();
    Vector3 m_startEuler;
    RotateMode m_mode;
    bool m_local;
};

class PathDriver final : public ITweenDriver {
public:
    PathDriver(Ref<Transform> target, std::vector<Vector3> points, bool local)
        : m_target(std::move(target)), m_points(std::move(points)), m_local(local) {}
    void Begin() override {
        Transform& t = m_target.Value();
        // The start position becomes the first point, so m_points is never empty after Begin, and
        // m_lengths[i] holds the distance travelled on reaching point i. With a start at the
        // origin and points (3,0,0) and (3,1,0), the lengths are 0, 3 and 4.
        m_points.insert(m_points.begin(), m_local ? t.LocalPosition() : t.Position());
        m_lengths.assign(1, 0.0f);
        for (std::size_t i = 1; i < m_points.size(); ++i)
            m_lengths.push_back(m_lengths.back() + Vector3::Distance(m_points[i - 1], m_points[i]));
    }
    void Apply(float position) override {
        // Turns the position into a distance along the path, which keeps the speed even whatever
        // the segment lengths. With lengths 0, 3 and 4, position 0.875 wants 3.5, halfway through
        // the second segment.
        const float wanted = std::clamp(position, 0.0f, 1.0f) * m_lengths.back();
        // With no points given, the loop has no segment to visit and the transform stays at its
        // start.
        Vector3 value = m_points.back();
        for (std::size_t i = 1; i < m_points.size(); ++i) {
            if (wanted <= m_lengths[i]) {
                const float segment = m_lengths[i] - m_lengths[i - 1];
                // A first point equal to the start makes a segment of length zero; taking its end
                // avoids dividing by zero. Later duplicates are never picked, because the segment
                // before them already matches.
                const float t = segment > 0.0f ? (wanted - m_lengths[i - 1]) / segment : 1.0f;
                value = Vector3::LerpUnclamped(m_points[i - 1], m_points[i], t);
                break;
            }
        }
        Transform& t = m_target.Value();
        if (m_local) t.SetLocalPosition(value);
        else t.SetPosition(value);
    }
    float Distance() const override { return m_lengths.empty() ? 0.0f : m_lengths.back(); }

private:
    Ref<Transform> m_target;
    std::vector<Vector3> m_points;
    std::vector<float> m_lengths;
    bool m_local;
};

class ShakeDriver final : public ITweenDriver {
public:
    // At least one vibration is kept, as the fade in Begin divides by this count.
    ShakeDriver(Ref<Transform> target, Vector3 strength, int vibrato, float randomness, bool snapping, bool fadeOut)
        : m_target(std::move(target)), m_strength(strength), m_vibrato(std::max(1, vibrato)), m_randomness(randomness),
          m_snapping(snapping), m_fadeOut(fadeOut) {}
    void Begin() override {
        m_start = m_target ? m_target->LocalPosition() : Vector3{};
        m_points.clear();
        constexpr float Degrees = 3.14159265358979f / 180.0f;
        float angle = Random::Range(0.0f, 360.0f);
        for (int i = 0; i < m_vibrato; ++i) {
            // Turning by 180 degrees sends each point to the other side of the start. With a
            // randomness of 0 the points swing back and forth along one line.
            if (i > 0) angle = angle - 180.0f + Random::Range(-m_randomness, m_randomness);
            // Shrinks the offsets in equal steps: with a vibrato of 10 the first point has the
            // full strength and the last random one a tenth of it.
            const float fade = m_fadeOut ? static_cast<float>(m_vibrato - i) / static_cast<float>(m_vibrato) : 1.0f;
            m_points.push_back(m_start + Vector3{std::cos(angle * Degrees) * m_strength.x * fade, std::sin(angle * Degrees) * m_strength.y * fade, 0.0f});
        }
        // Ends the list on the start position, so there are m_vibrato + 1 points and the shake
        // comes back to rest.
        m_points.push_back(m_start);
    }
    void Apply(float position) override {
        if (!m_target || m_points.empty()) return;
        // Each point takes an equal share of the time. With 11 points, position 0.5 gives 5.5:
        // index 5, halfway from point 4 to point 5.
        const float along = std::clamp(position, 0.0f, 1.0f) * static_cast<float>(m_points.size());
        // At position 1, along equals the point count, one past the last index, hence the cap.
        const std::size_t index = std::min(static_cast<std::size_t>(along), m_points.size() - 1);
        const Vector3 from = index == 0 ? m_start : m_points[index - 1];
        Vector3 value = position >= 1.0f ? m_points.back() : Vector3::LerpUnclamped(from, m_points[index], along - static_cast<float>(index));
        if (m_snapping) value = {std::round(value.x), std::round(value.y), std::round(value.z)};
        m_target->SetLocalPosition(value);
    }
    // The length of the strength vector, not of the path walked, so it is the same before and
    // after Begin.
    float Distance() const override { return std::sqrt(m_strength.sqrMagnitude()); }

private:
    Ref<Transform> m_target;
    Vector3 m_strength;
    int m_vibrato;
    float m_randomness;
    bool m_snapping;
    bool m_fadeOut;
    Vector3 m_start{};
    std::vector<Vector3> m_points;
};

} // namespace

Tween ShakePosition(Ref<Transform> target, float duration, Vector3 strength, int vibrato, float randomness, bool snapping, bool fadeOut) {
    Tween tween = TweenManager::Current().Create(std::make_unique<ShakeDriver>(target, strength, vibrato, randomness, snapping, fadeOut), duration);
    return Targeted(target, tween);
}

Tween Move(Ref<Transform> target, Vector3 end, float duration) {
    return Over<Transform, Vector3>(target, [](Transform& t) { return t.Position(); },
                                    [](Transform& t, Vector3 v) { t.SetPosition(v); }, end, duration);
}
Tween LocalMove(Ref<Transform> target, Vector3 end, float duration) {
    return Over<Transform, Vector3>(target, [](Transform& t) { return t.LocalPosition(); },
                                    [](Transform& t, Vector3 v) { t.SetLocalPosition(v); }, end, duration);
}
Tween Scale(Ref<Transform> target, Vector3 end, float duration) {
    return Over<Transform, Vector3>(target, [](Transform& t) { return t.LocalScale(); },
                                    [](Transform& t, Vector3 v) { t.SetLocalScale(v); }, end, duration);
}
Tween Rotate(Ref<Transform> target, Vector3 end, float duration, RotateMode mode) {
    // The driver gets a copy of target, because Targeted still reads the original.
    return Targeted(target, TweenManager::Current().Create(std::make_unique<RotationDriver>(target, end, mode, false), duration));
}
Tween LocalRotate(Ref<Transform> target, Vector3 end, float duration, RotateMode mode) {
    return Targeted(target, TweenManager::Current().Create(std::make_unique<RotationDriver>(target, end, mode, true), duration));
}
Tween Path(Ref<Transform> target, std::vector<Vector3> points, float duration, bool local) {
    // The points are moved into the driver, which later adds the start to its own list; target is
    // copied, since Targeted needs it too.
    return Targeted(target,
                    TweenManager::Current().Create(std::make_unique<PathDriver>(target, std::move(points), local), duration));
}

Tween GraphicColor(Ref<Graphic> target, Color end, float duration) {
    return Over<Graphic, Color>(target, [](Graphic& g) { return g.GetColor(); }, [](Graphic& g, Color c) { g.SetColor(c); },
                                end, duration);
}
Tween SpriteColor(Ref<SpriteRenderer> target, Color end, float duration) {
    return Over<SpriteRenderer, Color>(target, [](SpriteRenderer& s) { return s.GetColor(); },
                                       [](SpriteRenderer& s, Color c) { s.SetColor(c); }, end, duration);
}
Tween Fade(Ref<CanvasGroup> target, float end, float duration) {
    return Over<CanvasGroup, float>(target, [](CanvasGroup& g) { return g.Alpha(); },
                                    [](CanvasGroup& g, float a) { g.SetAlpha(a); }, end, duration);
}
Tween FillAmount(Ref<Image> target, float end, float duration) {
    return Over<Image, float>(target, [](Image& i) { return i.FillAmount(); }, [](Image& i, float f) { i.SetFillAmount(f); },
                              end, duration);
}
Tween SizeDelta(Ref<RectTransform> target, Vector2 end, float duration, bool snapping) {
    return Over<RectTransform, Vector2>(target, [](RectTransform& r) { return r.SizeDelta(); },
                                        [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); }, end, duration, snapping);
}
Tween AnchorPos(Ref<RectTransform> target, Vector2 end, float duration, bool snapping) {
    return Over<RectTransform, Vector2>(target, [](RectTransform& r) { return r.AnchoredPosition(); },
                                        [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); }, end, duration, snapping);
}
Tween SliderValue(Ref<Slider> target, float end, float duration, bool snapping) {
    return Over<Slider, float>(target, [](Slider& s) { return s.Value(); }, [](Slider& s, float v) { s.SetValue(v); }, end,
                               duration, snapping);
}

Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return Make<float>(std::move(get), std::move(set), end, duration);
}
// Each step blends from the start read in Begin, so rounding errors do not add up over the steps.
Tween To(std::function<int()> get, std::function<void(int)> set, int end, float duration) {
    return Make<int>(std::move(get), std::move(set), end, duration);
}
Tween To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration, bool snapping) {
    return Make<Vector2>(std::move(get), std::move(set), end, duration, snapping);
}
Tween To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration) {
    return Make<Vector3>(std::move(get), std::move(set), end, duration);
}
Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
    return Make<Color>(std::move(get), std::move(set), end, duration);
}

int Kill(std::uint64_t id, bool complete) { return TweenManager::Current().Kill(id, complete); }
int Kill(const Ref<Object>& target, bool complete) { return TweenManager::Current().KillTarget(target, complete); }

} // namespace Engine::Tweens
