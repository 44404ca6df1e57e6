/*
 * Turns a frame's input events into state that can be queried: keys, pointer, scroll, typed text,
 * touches and two smoothed axes. A frame runs as BeginFrame, then Apply for each event, then
 * UpdateAxes, and the queries read what those left. Mouse buttons are key codes, so keys, buttons
 * and the first touch share the bitsets written by SetKey. Events that can't take effect yet wait
 * in m_deferred, and the next BeginFrame replays them through Apply ahead of the new ones.
 */
#include "engine/Input/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/App/Runtime.h"
#include "engine/Core/Errors.h"

namespace Engine {

namespace {
// The empty name throws too, as KeyFromName finds nothing for it, so None never comes out of here.
KeyCode NamedKey(std::string_view name) {
    auto key = KeyFromName(name);
    if (!key) throw ArgumentError("Input Key named: " + std::string(name) + " is unknown");
    return *key;
}
// Button 2 gives 323 + 2 = 325, which is Mouse2. The range isn't checked here: callers must pass 0
// to 6.
KeyCode MouseKey(int button) { return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button); }
} // namespace

Input& Input::Current() { return Runtime::Current().Input(); }

// Gives the key's bit, or -1 for None and for codes outside 1 to 351. Callers test the sign before
// indexing, as the bitset's operator[] has no range check.
int Input::Slot(KeyCode key) noexcept {
    int code = static_cast<int>(key);
    return code > 0 && code < KeySlots ? code : -1;
}

bool Input::GetKey(KeyCode key) const noexcept {
    int slot = Slot(key);
    return slot >= 0 && m_held[static_cast<std::size_t>(slot)];
}
bool Input::GetKeyDown(KeyCode key) const noexcept {
    int slot = Slot(key);
    return slot >= 0 && m_down[static_cast<std::size_t>(slot)];
}
bool Input::GetKeyUp(KeyCode key) const noexcept {
    int slot = Slot(key);
    return slot >= 0 && m_up[static_cast<std::size_t>(slot)];
}
const Input::Axis& Input::FindAxis(std::string_view name) const {
    for (const Axis& axis : m_axes)
        if (axis.name == name) return axis;
    throw ArgumentError("Input Axis " + std::string(name) + " is not setup.");
}

// Reads the held bits at the time of the call, so GetAxisRaw follows an event at once while
// GetAxis waits for UpdateAxes.
float Input::Raw(const Axis& axis) const noexcept {
    const bool negative = GetKey(axis.negative) || GetKey(axis.altNegative);
    const bool positive = GetKey(axis.positive) || GetKey(axis.altPositive);
    return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
}

float Input::GetAxis(std::string_view name) const { return FindAxis(name).smoothed; }
float Input::GetAxisRaw(std::string_view name) const { return Raw(FindAxis(name)); }

void Input::UpdateAxes(float deltaTime) {
    // A negative, infinite or NaN time counts as 0, which makes the steps below 0 and keeps NaN
    // out of the smoothed values.
    const float dt = std::isfinite(deltaTime) && deltaTime > 0.0f ? deltaTime : 0.0f;
    for (Axis& axis : m_axes) {
        const float raw = Raw(axis);
        if (raw == 0.0f) {
            const float step = AxisGravity * dt;
            // With a time of 0.1 the step is 0.3: 0.5 goes to 0.2, then to exactly 0 instead of
            // past it to -0.1.
            axis.smoothed = std::fabs(axis.smoothed) <= step ? 0.0f : axis.smoothed - (axis.smoothed > 0 ? step : -step);
            continue;
        }
        if (axis.smoothed * raw < 0.0f) axis.smoothed = 0.0f; // reversed: start from the centre
        const float step = AxisSensitivity * dt;
        // From 0 with D held and a time of 0.1 per frame: 0.3, 0.6, 0.9, then 1, since the 0.1
        // left is less than a step.
        axis.smoothed = std::fabs(raw - axis.smoothed) <= step ? raw : axis.smoothed + (raw > 0 ? step : -step);
    }
}

bool Input::GetKey(std::string_view name) const { return GetKey(NamedKey(name)); }
bool Input::GetKeyDown(std::string_view name) const { return GetKeyDown(NamedKey(name)); }
bool Input::GetKeyUp(std::string_view name) const { return GetKeyUp(NamedKey(name)); }

// The range is tested first because button 7 would give code 330, which has a slot but is no
// button.
bool Input::GetMouseButton(int button) const noexcept {
    return button >= 0 && button < MouseButtons && GetKey(MouseKey(button));
}
bool Input::GetMouseButtonDown(int button) const noexcept {
    return button >= 0 && button < MouseButtons && GetKeyDown(MouseKey(button));
}
bool Input::GetMouseButtonUp(int button) const noexcept {
    return button >= 0 && button < MouseButtons && GetKeyUp(MouseKey(button));
}

bool Input::AnyKey() const noexcept { return m_held.any(); }
bool Input::AnyKeyDown() const noexcept { return m_down.any(); }

// An ended or canceled touch still counts until the next BeginFrame. With multi-touch off the
// other touches are still tracked, just not reported.
int Input::TouchCount() const noexcept {
    int count = static_cast<int>(m_touches.size());
    return m_multiTouch ? count : std::min(count, 1);
}

Touch Input::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount()) throw ArgumentOutOfRangeError("Index out of bounds.");
    return m_touches[static_cast<std::size_t>(index)].touch;
}

// The result points into m_touches, so it holds only until an entry is added or removed.
Input::TouchState* Input::FindTouch(int finger) {
    auto it = std::find_if(m_touches.begin(), m_touches.end(), [&](const TouchState& t) { return t.touch.fingerId == finger; });
    return it == m_touches.end() ? nullptr : &*it;
}

void Input::BeginFrame() {
    m_down.reset();
    m_up.reset();
    m_scroll = {};
    m_text.clear();
    // Finished touches stay listed through the frame they ended in, so that their last phase can
    // be read, and go here.
    std::erase_if(m_touches, [](const TouchState& t) {
        return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
    });
    for (TouchState& state : m_touches) {
        state.touch.phase = TouchPhase::Stationary;
        state.touch.deltaPosition = {};
        state.movedThisFrame = false;
        state.beganThisFrame = false;
    }
    // The list is moved out first because Apply may push to m_deferred again. The down bits and
    // the text are already cleared, so a release or press that waited for that can go through now.
    // m_holdingRest has to be false before the replay, or Apply would put each event straight
    // back.
    std::vector<InputEvent> deferred = std::move(m_deferred);
    m_deferred.clear();
    m_holdingRest = false;
    for (const InputEvent& event : deferred) Apply(event);
}

void Input::SetKey(KeyCode key, bool down, const InputEvent&) {
    int slot = Slot(key);
    if (slot < 0) return;
    auto index = static_cast<std::size_t>(slot);
    if (down) {
        if (m_held[index]) return; // key repeat
        m_held[index] = true;
        m_down[index] = true;
    } else {
        // A release without a press before it sets no up bit.
        if (!m_held[index]) return;
        m_held[index] = false;
        m_up[index] = true;
    }
}

void Input::TouchEvent(int finger, TouchPhase phase, Vector2 position, bool fromMouse) {
    TouchState* state = FindTouch(finger);
    switch (phase) {
    case TouchPhase::Began:
        if (state) return;
        m_touches.push_back(TouchState{Touch{finger, position, {}, TouchPhase::Began}, fromMouse, false, true});
        return;
    case TouchPhase::Moved:
        if (!state) return;
        // Deltas add up over the frame: moves from x = 10 to 12 and then 15 give 5.
        state->touch.deltaPosition += position - state->touch.position;
        state->touch.position = position;
        // A touch that began this frame keeps Began, so a move can't hide its start.
        if (state->touch.phase != TouchPhase::Began) state->touch.phase = TouchPhase::Moved;
        state->movedThisFrame = true;
        return;
    default:
        if (!state) return;
        state->touch.deltaPosition += position - state->touch.position;
        state->touch.position = position;
        state->touch.phase = phase;
        return;
    }
}

void Input::PointerButton(int button, bool down, Vector2 position, const InputEvent& event) {
    m_pointer = position;
    SetKey(MouseKey(button), down, event);
}

void Input::Apply(const InputEvent& event) {
    using Type = InputEvent::Type;
    // True when the key went down in this frame. Its release then waits, so the held bit lasts
    // until the next BeginFrame, where the replayed release sets the up bit.
    auto releasedTooEarly = [&](KeyCode key) {
        int slot = Slot(key);
        return slot >= 0 && m_down[static_cast<std::size_t>(slot)];
    };
    // A press moves the focus, and a field reads this frame's text only while it has the focus:
    // a press after typed text waits for the next frame (with everything after it, in order),
    // so the text reaches the field it was typed into.
    auto holdBehindText = [&] {
        if (m_text.empty()) return false;
        m_holdingRest = true;
        m_deferred.push_back(event);
        return true;
    };
    if (m_holdingRest) {
        m_deferred.push_back(event);
        return;
    }
    switch (event.type) {
    case Type::PointerDown:
        if (event.index < 0 || event.index >= MouseButtons) return;
        if (holdBehindText()) return;
        // The mouse starts touch 0 only while no touch is listed, so it adds none beside real
        // fingers.
        if (event.index == 0 && m_touches.empty()) TouchEvent(0, TouchPhase::Began, event.position, true);
        PointerButton(event.index, true, event.position, event);
        return;
    case Type::PointerUp: {
        if (event.index < 0 || event.index >= MouseButtons) return;
        if (releasedTooEarly(MouseKey(event.index))) {
            m_deferred.push_back(event);
            return;
        }
        // A finger can have id 0 as well; fromMouse keeps the mouse from ending that one.
        if (event.index == 0)
            if (TouchState* state = FindTouch(0); state && state->fromMouse) TouchEvent(0, TouchPhase::Ended, event.position, true);
        PointerButton(event.index, false, event.position, event);
        return;
    }
    case Type::PointerMove:
        m_pointer = event.position;
        if (TouchState* state = FindTouch(0); state && state->fromMouse) TouchEvent(0, TouchPhase::Moved, event.position, true);
        return;
    case Type::Scroll:
        m_scroll += event.position;
        return;
    case Type::KeyDown:
        SetKey(event.key, true, event);
        return;
    case Type::KeyUp:
        if (releasedTooEarly(event.key)) {
            m_deferred.push_back(event);
            return;
        }
        SetKey(event.key, false, event);
        return;
    case Type::Text:
        m_text += event.text;
        return;
    case Type::TouchBegan: {
        // Read before TouchEvent adds the entry, after which the list is no longer empty.
        bool primary = m_touches.empty();
        if (primary && holdBehindText()) return;
        TouchEvent(event.index, TouchPhase::Began, event.position, false);
        if (primary) PointerButton(0, true, event.position, event);
        return;
    }
    case Type::TouchMoved: {
        bool primary = !m_touches.empty() && m_touches.front().touch.fingerId == event.index && !m_touches.front().fromMouse;
        TouchEvent(event.index, TouchPhase::Moved, event.position, false);
        if (primary) m_pointer = event.position;
        return;
    }
    case Type::TouchEnded:
    case Type::TouchCanceled: {
        TouchState* state = FindTouch(event.index);
        if (!state || state->fromMouse) return;
        // Returning here holds back the release of button 0 too, so the first touch and the button
        // end in the same frame.
        if (state->beganThisFrame) {
            m_deferred.push_back(event);
            return;
        }
        bool primary = &m_touches.front() == state;
        TouchEvent(event.index, event.type == Type::TouchEnded ? TouchPhase::Ended : TouchPhase::Canceled, event.position, false);
        if (primary) PointerButton(0, false, event.position, event);
        return;
    }
    // Focus, Pause and Quit leave the input state as it is.
    default:
        return;
    }
}

} // namespace Engine
