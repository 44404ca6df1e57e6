#pragma once

#include <array>
#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Input/InputEvent.h"
#include "engine/Input/KeyCode.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

namespace Engine {

enum class TouchPhase : int { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position{};
    Vector2 deltaPosition{};
    TouchPhase phase = TouchPhase::Began;
};

// The input state of the current frame, built in the frame's input phase.
// - Pointer: buttons held, pressed this frame (Down) and released this frame (Up), position.
// - Keys by code or by name; an unknown name throws ArgumentError.
// - Touches: the primary pointer and touches are one: mouse button 0 reports touch 0, and the
//   first touch reports mouse button 0 at its position. With multi-touch off only the first
//   touch is reported.
// - A press and a release of the same button, key or touch within one frame are spread over
//   two frames (Down in this one, Up in the next), so no tap is lost.
class Input final {
public:
    static Input& Current();

    bool GetMouseButton(int button) const noexcept;
    bool GetMouseButtonDown(int button) const noexcept;
    bool GetMouseButtonUp(int button) const noexcept;
    Vector3 MousePosition() const noexcept { return {m_pointer.x, m_pointer.y, 0.0f}; }
    Vector2 MouseScrollDelta() const noexcept { return m_scroll; }

    bool GetKey(KeyCode key) const noexcept;
    bool GetKeyDown(KeyCode key) const noexcept;
    bool GetKeyUp(KeyCode key) const noexcept;
    bool GetKey(std::string_view name) const;
    bool GetKeyDown(std::string_view name) const;
    bool GetKeyUp(std::string_view name) const;
    bool AnyKey() const noexcept;     // a key or button is held
    bool AnyKeyDown() const noexcept; // a key or button went down this frame
    // Text typed this frame.
    const std::string& InputString() const noexcept { return m_text; }

    // Named axes driven by keys: "Horizontal" (A and D, left and right arrows) and "Vertical"
    // (S and W, down and up arrows). The raw value is -1, 0 or 1 from the keys held (both
    // directions held: 0). The smoothed value moves toward the raw one by AxisSensitivity per
    // second, starting from 0 when the direction reverses, and back to 0 by AxisGravity per
    // second when no key is held. An unknown axis name throws ArgumentError.
    float GetAxis(std::string_view name) const;
    float GetAxisRaw(std::string_view name) const;
    static constexpr float AxisSensitivity = 3.0f;
    static constexpr float AxisGravity = 3.0f;

    int TouchCount() const noexcept;
    Touch GetTouch(int index) const; // ArgumentOutOfRangeError
    bool MultiTouchEnabled() const noexcept { return m_multiTouch; }
    void SetMultiTouchEnabled(bool enabled) noexcept { m_multiTouch = enabled; }

    // Frame loop: start a frame, then apply its events.
    void BeginFrame();
    void Apply(const InputEvent& event);
    // Moves the smoothed axes over the frame's unscaled time, after its events.
    void UpdateAxes(float deltaTime);

private:
    static constexpr int KeySlots = 352;
    static constexpr int MouseButtons = 7;

    struct TouchState {
        Touch touch;
        bool fromMouse = false;
        bool movedThisFrame = false;
        bool beganThisFrame = false;
    };

    struct Axis {
        std::string_view name;
        KeyCode negative, positive, altNegative, altPositive;
        float smoothed = 0.0f;
    };
    const Axis& FindAxis(std::string_view name) const;
    float Raw(const Axis& axis) const noexcept;

    void SetKey(KeyCode key, bool down, const InputEvent& event);
    void PointerButton(int button, bool down, Vector2 position, const InputEvent& event);
    void TouchEvent(int finger, TouchPhase phase, Vector2 position, bool fromMouse);
    TouchState* FindTouch(int finger);
    static int Slot(KeyCode key) noexcept;

    std::bitset<KeySlots> m_held;
    std::bitset<KeySlots> m_down;
    std::bitset<KeySlots> m_up;
    Vector2 m_pointer{};
    Vector2 m_scroll{};
    std::string m_text;
    std::vector<TouchState> m_touches;
    std::vector<InputEvent> m_deferred; // events held back to the next frame
    bool m_holdingRest = false;         // a press waits behind typed text: so does all that follows it
    bool m_multiTouch = true;
    std::array<Axis, 2> m_axes{{{"Horizontal", KeyCode::A, KeyCode::D, KeyCode::LeftArrow, KeyCode::RightArrow},
                                {"Vertical", KeyCode::S, KeyCode::W, KeyCode::DownArrow, KeyCode::UpArrow}}};
};

} // namespace Engine
