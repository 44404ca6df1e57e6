#pragma once

#include <memory>

#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"

namespace BenchSupport {

// A runtime on a fake clock with its own dispatcher and an active scene "Bench"; only errors
// are logged.
struct BenchRuntime {
    std::shared_ptr<::Engine::FakeClock> clock = std::make_shared<::Engine::FakeClock>();
    ::Engine::ScopedClock scopedClock{clock};
    ::Engine::ScopedMainThreadDispatcher dispatcher;
    ::Engine::Runtime runtime;
    BenchRuntime() {
        ::Engine::Log::SetLevel(::Engine::LogLevel::Error);
        runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Bench"));
    }
};

} // namespace BenchSupport
