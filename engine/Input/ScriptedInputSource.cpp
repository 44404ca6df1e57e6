/*
 * Lets a test play the part of the user: each call builds one InputEvent and queues it, and Poll
 * hands the queue over in the order of the calls. The helpers fill only the fields their event
 * type uses and leave the rest at the defaults. Nothing is checked here, so a release without a
 * press is queued like the others.
 */
#include "engine/Input/ScriptedInputSource.h"

namespace Engine {

namespace {
// For Scroll events the position carries the delta, and for touches the index carries the finger
// id.
InputEvent Make(InputEvent::Type type, int index = 0, Vector2 position = {}) {
    InputEvent event;
    event.type = type;
    event.index = index;
    event.position = position;
    return event;
}
InputEvent Flag(InputEvent::Type type, bool value) {
    InputEvent event;
    event.type = type;
    event.flag = value;
    return event;
}
InputEvent Key(InputEvent::Type type, KeyCode key) {
    InputEvent event;
    event.type = type;
    event.key = key;
    return event;
}
} // namespace

void ScriptedInputSource::PressPointer(Vector2 position, int button) { Push(Make(InputEvent::Type::PointerDown, button, position)); }
void ScriptedInputSource::ReleasePointer(Vector2 position, int button) { Push(Make(InputEvent::Type::PointerUp, button, position)); }
void ScriptedInputSource::MovePointer(Vector2 position) { Push(Make(InputEvent::Type::PointerMove, 0, position)); }
void ScriptedInputSource::Scroll(Vector2 delta) { Push(Make(InputEvent::Type::Scroll, 0, delta)); }
void ScriptedInputSource::PressKey(KeyCode key) { Push(Key(InputEvent::Type::KeyDown, key)); }
void ScriptedInputSource::ReleaseKey(KeyCode key) { Push(Key(InputEvent::Type::KeyUp, key)); }
// The whole string becomes one Text event, not one event per character.
void ScriptedInputSource::TypeText(std::string text) {
    InputEvent event;
    event.type = InputEvent::Type::Text;
    event.text = std::move(text);
    Push(std::move(event));
}
void ScriptedInputSource::BeginTouch(int finger, Vector2 position) { Push(Make(InputEvent::Type::TouchBegan, finger, position)); }
void ScriptedInputSource::MoveTouch(int finger, Vector2 position) { Push(Make(InputEvent::Type::TouchMoved, finger, position)); }
void ScriptedInputSource::EndTouch(int finger, Vector2 position) { Push(Make(InputEvent::Type::TouchEnded, finger, position)); }
void ScriptedInputSource::SetFocus(bool focused) { Push(Flag(InputEvent::Type::Focus, focused)); }
void ScriptedInputSource::SetPause(bool paused) { Push(Flag(InputEvent::Type::Pause, paused)); }
void ScriptedInputSource::RequestQuit() { Push(Make(InputEvent::Type::Quit)); }

// Appends, so events already in the list stay ahead of these.
void ScriptedInputSource::Poll(std::vector<InputEvent>& events) {
    for (auto& event : m_queued) events.push_back(std::move(event));
    // The events were moved from, so without the clear the next Poll would deliver emptied copies
    // of them.
    m_queued.clear();
}

} // namespace Engine
