#pragma once

#include <string>
#include <vector>

#include "engine/Input/IInputSource.h"

namespace Engine {

// An input source for tests: events pushed between frames arrive in the next frame's input
// phase, in the order pushed.
class ScriptedInputSource final : public IInputSource {
public:
    void Push(InputEvent event) { m_queued.push_back(std::move(event)); }

    void PressPointer(Vector2 position, int button = 0);
    void ReleasePointer(Vector2 position, int button = 0);
    void MovePointer(Vector2 position);
    void Scroll(Vector2 delta);
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    void TypeText(std::string text);
    void BeginTouch(int finger, Vector2 position);
    void MoveTouch(int finger, Vector2 position);
    void EndTouch(int finger, Vector2 position);
    void SetFocus(bool focused);
    void SetPause(bool paused);
    void RequestQuit();

    void Poll(std::vector<InputEvent>& events) override;

private:
    std::vector<InputEvent> m_queued;
};

} // namespace Engine
