#pragma once

namespace Effects {

// Brings an effect to its end at once: IsPlaying turns false and the running play's task ends.
class ICompletableEffect {
public:
    virtual ~ICompletableEffect() = default;
    virtual void Complete() = 0;
};

} // namespace Effects
