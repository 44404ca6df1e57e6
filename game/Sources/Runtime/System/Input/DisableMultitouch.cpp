/*
 * Turns multi-touch off on the current input object as soon as the component awakes.
 */
#include "game/Sources/Runtime/System/Input/DisableMultitouch.h"

#include "engine/Input/Input.h"

namespace Client::Runtime {

void DisableMultitouch::Awake() { Engine::Input::Current().SetMultiTouchEnabled(false); }

} // namespace Client::Runtime
