/*
 * Builds curves from keys kept sorted by time and samples them. The constructor and the factories
 * go through SetKeys, which sorts, while AddKey inserts at the sorted place, so Evaluate can find
 * the two keys around a time by binary search. Evaluate first wraps a time outside the keys by the
 * mode of that side, then holds the end values, and otherwise blends the two keys.
 */
#include "engine/Math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/Math/Mathf.h"

namespace Engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}});
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}});
    return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value, 0.0f, 0.0f}, {timeEnd, value, 0.0f, 0.0f}});
}

int AnimationCurve::AddKey(Keyframe key) {
    auto at = std::lower_bound(m_keys.begin(), m_keys.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != m_keys.end() && at->time == key.time) return -1;
    at = m_keys.insert(at, key);
    return static_cast<int>(at - m_keys.begin());
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < length()) m_keys.erase(m_keys.begin() + index);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // A stable sort keeps keys of equal time in the order given; unlike AddKey, this does not
    // refuse them.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    m_keys = std::move(keys);
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) return 0.0f;
    if (m_keys.size() == 1) return m_keys.front().value;
    float first = m_keys.front().time, last = m_keys.back().time, span = last - first;
    // A zero span is left out, as wrapping would divide by it. Looping keys from 1 to 3, time 4.5
    // becomes 1 + Repeat(3.5, 2) = 2.5.
    if (span > 0.0f && (time < first || time > last)) {
        WrapMode wrap = time < first ? preWrapMode : postWrapMode;
        if (wrap == WrapMode::Loop)
            time = first + Mathf::Repeat(time - first, span);
        else if (wrap == WrapMode::PingPong)
            time = first + Mathf::PingPong(time - first, span);
    }
    if (time <= first) return m_keys.front().value;
    if (time >= last) return m_keys.back().value;
    // For a time strictly between first and last, next is neither begin nor end, and k0.time <=
    // time < k1.time keeps dt above zero even among keys of equal time.
    auto next = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    float dt = k1.time - k0.time;
    float s = (time - k0.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit of time, hence the factor dt. From (0, 0) to (2, 10) with flat
    // tangents, time 0.5 gives s = 0.25, h01 = 0.15625 and the result 1.5625.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

} // namespace Engine
