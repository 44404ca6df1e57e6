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

    int TouchCount() const noexcept;
    Touch GetTouch(int index) const; // ArgumentOutOfRangeError
    bool MultiTouchEnabled() const noexcept { return m_multiTouch; }
    void SetMultiTouchEnabled(bool enabled) noexcept { m_multiTouch = enabled; }

    // Frame loop: start a frame, then apply its events.
    void BeginFrame();
    void Apply(const InputEvent& event);

private:
    static constexpr int KeySlots = 352;
    static constexpr int MouseButtons = 7;

    struct TouchState {
        Touch touch;
        bool fromMouse = false;
        bool movedThisFrame = false;
        bool beganThisFrame = false;
    };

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
    std::vector<InputEvent> m_deferred; // releases held back to the next frame
    bool m_multiTouch = true;
};

} // namespace Engine
