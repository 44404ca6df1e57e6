/*
 * Passes m_maxFps on once, in Awake; later edits to it are not applied here.
 */
#include "packages/debugmenu/BuiltIn/FpsSetter.h"

#include "engine/App/Application.h"

namespace Velostra::DebugMenu {

void FpsSetter::Awake() { Engine::Application::Current().SetTargetFrameRate(m_maxFps); }

} // namespace Velostra::DebugMenu
