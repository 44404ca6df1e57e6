#pragma once

#include <cstdint>
#include <string>

#include "engine/Input/KeyCode.h"
#include "engine/Math/Vector2.h"

namespace Engine {

// One event from an input source, applied in the input phase of the frame. Positions are
// screen points, origin at the bottom left.
struct InputEvent {
    enum class Type : std::uint8_t {
        PointerDown,   // index = mouse button
        PointerUp,
        PointerMove,
        Scroll,        // position = scroll delta
        KeyDown,
        KeyUp,
        Text,          // typed text (UTF-8)
        TouchBegan,    // index = finger id
        TouchMoved,
        TouchEnded,
        TouchCanceled,
        Focus,         // flag = focused
        Pause,         // flag = paused
        Quit,          // the user or the system asked the application to close
    };

    Type type = Type::PointerMove;
    int index = 0;
    KeyCode key = KeyCode::None;
    Vector2 position{};
    bool flag = false;
    std::string text;
};

} // namespace Engine
