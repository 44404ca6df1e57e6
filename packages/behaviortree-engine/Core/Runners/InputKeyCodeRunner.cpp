/*
 * Polls the runtime's input at each Update and calls Execute on key-up, not key-down.
 */
#include "packages/behaviortree-engine/Core/Runners/InputKeyCodeRunner.h"

#include "engine/App/Runtime.h"

namespace BehaviorTree::Engine {

void InputKeyCodeRunner::Update() {
    if (::Engine::Runtime::Current().Input().GetKeyUp(m_key)) Execute();
}

} // namespace BehaviorTree::Engine
