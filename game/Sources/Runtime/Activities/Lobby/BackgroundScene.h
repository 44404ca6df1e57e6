#pragma once

#include "engine/Scenes/Ref.h"
#include "engine/Scenes/SceneRegistry.h"
#include "game/Sources/Runtime/Activities/Lobby/BackgroundView.h"

namespace Client::Runtime::BackgroundScene {

// The shared background of the run, built by code: a screen-space canvas "BackgroundCanvas"
// with the whole background's canvas group and the BackgroundView; under it "Chapters" with
// one canvas group per chapter of the application's chapter set (at least one; chapter 0
// shown, the others hidden) and "Level", the level background's canvas group. Its
// BackgroundInstaller runs on the application context (unless a background is bound there
// already, which is logged). Returns the view.
Engine::Ref<BackgroundView> Build(Engine::SceneBuildContext& context);

} // namespace Client::Runtime::BackgroundScene
