#pragma once

#include <memory>
#include <vector>

#include "engine/Input/InputEvent.h"

namespace Engine {

class ICursorDevice;

// Where the frame loop gets the input and OS events of a frame: a window back end, or a
// script in tests. Poll appends everything that happened since the last call.
class IInputSource {
public:
    virtual ~IInputSource() = default;
    virtual void Poll(std::vector<InputEvent>& events) = 0;
    // What shows the pointer cursor of this source's window; none headless.
    virtual std::shared_ptr<ICursorDevice> CursorDevice() const { return nullptr; }
};

} // namespace Engine
