#pragma once

#include "engine/Tasks/Task.h"

namespace Effects {

// Starts an effect and returns a task that ends when the effect has finished (finished,
// failed or cancelled). IsPlaying is already true when PlayAsync returns.
template <typename TInput = void>
class IAsyncPlayableEffect {
public:
    virtual ~IAsyncPlayableEffect() = default;
    virtual ::Engine::Task<> PlayAsync(TInput data) = 0;
};

template <>
class IAsyncPlayableEffect<void> {
public:
    virtual ~IAsyncPlayableEffect() = default;
    virtual ::Engine::Task<> PlayAsync() = 0;
};

} // namespace Effects
