#pragma once

#include <cstddef>
#include <memory>

#include "engine/Scenes/Scene.h"
#include "engine/Tasks/CancellationToken.h"

namespace Client::Runtime::AsyncExtensions {

// A new source linked to the scene's lifetime source. The scene's source is made on the
// first request for that scene, linked to the application source, and kept until the scene
// unloads: then it is cancelled (and with it every source handed out for the scene) and
// dropped, so a later request for the same scene value starts a fresh one. Every call
// returns a distinct source owned by the caller; cancelling or disposing it touches
// nothing upstream. Main thread only.
std::shared_ptr<Engine::CancellationTokenSource> CreateSceneLifetimeCancellationTokenSource(const Engine::Scene& scene);

// Scenes that hold a lifetime source now (tests, diagnostics).
std::size_t SceneSourceCount();

} // namespace Client::Runtime::AsyncExtensions
