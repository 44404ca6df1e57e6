#pragma once

#include "packages/effects/Core/Effect.h"

namespace Effects {

// The base of effects that act at once: PlayAsync does its work and returns a finished task;
// Complete does nothing, IsPlaying is false and Duration 0.
template <typename TInput = void>
class PlayableEffect : public Effect<TInput> {
public:
    void Complete() override {}
    bool IsPlaying() const override { return false; }
    float Duration() const override { return 0.0f; }

protected:
    PlayableEffect() = default;
    PlayableEffect(const PlayableEffect&) = default;
};

} // namespace Effects
