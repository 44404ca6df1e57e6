#pragma once

#include <string>

#include "engine/Core/Errors.h"

namespace Client::Runtime {

// A condition that the scene data must meet does not hold (a view set up without a part it needs).
class AssertionError : public Engine::Error {
public:
    AssertionError() : Engine::Error("A condition the code relies on does not hold.") {}
    explicit AssertionError(const std::string& message) : Engine::Error(message) {}
};

} // namespace Client::Runtime
