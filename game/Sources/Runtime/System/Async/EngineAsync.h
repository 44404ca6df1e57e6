#pragma once

#include <memory>

#include "engine/Tasks/CancellationToken.h"

namespace Client::Runtime::EngineAsync {

// The current runtime's application source: made on first use, cancelled once when the
// application quits (Application::Quitting). Never disposed. InvalidOperationError without
// a runtime.
const std::shared_ptr<Engine::CancellationTokenSource>& ApplicationCancellationTokenSource();

} // namespace Client::Runtime::EngineAsync
