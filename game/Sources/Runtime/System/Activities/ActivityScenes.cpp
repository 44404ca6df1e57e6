/*
 * Links an activity scene's context to the dispatcher scene's, found by name.
 */
#include "game/Sources/Runtime/System/Activities/ActivityScenes.h"

namespace Client::Runtime::ActivityScenes {

void UseDispatcherContext(Engine::SceneBuildContext& context) { context.SetParentContext(DispatcherScene); }

} // namespace Client::Runtime::ActivityScenes
