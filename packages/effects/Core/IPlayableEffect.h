#pragma once

namespace Effects {

// Starts an effect and returns at once; the effect then plays over the following frames.
// IPlayableEffect<> takes no input; IPlayableEffect<TInput> plays with one.
template <typename TInput = void>
class IPlayableEffect {
public:
    virtual ~IPlayableEffect() = default;
    virtual void Play(TInput data) = 0;
};

template <>
class IPlayableEffect<void> {
public:
    virtual ~IPlayableEffect() = default;
    virtual void Play() = 0;
};

} // namespace Effects
