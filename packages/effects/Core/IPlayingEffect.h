#pragma once

namespace Effects {

// True from the start of a play until it ends or is completed.
class IPlayingEffect {
public:
    virtual ~IPlayingEffect() = default;
    virtual bool IsPlaying() const = 0;
};

} // namespace Effects
