#pragma once

#include <exception>
#include <stdexcept>

#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/Task.h"
#include "game/Sources/Runtime/System/Connection/ICheckInternetConnectionCommand.h"

namespace Client::Runtime::Testing {

// The connection check the test sets: its answer, or a fault; counts the checks.
struct ScriptedConnection final : ICheckInternetConnectionCommand {
    bool connected = true;
    bool faults = false;
    int calls = 0;
    Engine::Task<bool> Execute(Engine::CancellationToken) override {
        ++calls;
        if (faults) return Engine::Task<bool>::FromException(std::make_exception_ptr(std::runtime_error("no route")));
        return Engine::Task<bool>::FromResult(connected);
    }
};

} // namespace Client::Runtime::Testing
