#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Scenes/Behaviour.h"
#include "game/Sources/Runtime/Configuration/DefaultHapticClip.h"

namespace Client::Runtime::Haptic {

// A haptic clip asset of the plug-in: its name and its length in seconds.
struct HapticClip {
    std::string name;
    float duration = 0.0f;
};

// The clips the game can play, by name.
class DefaultHapticClipsLibrary final : public ::Engine::Behaviour {
public:
    using Clip = DefaultHapticClip;

    struct ClipData {
        Clip clip = Clip::None;
        std::shared_ptr<HapticClip> hapticClip;
    };

    std::vector<ClipData> m_clips;

    // The asset of the first pair of that clip; null when none.
    std::shared_ptr<HapticClip> GetClip(Clip clip) const;

    // One asset per clip name, each with its own length (the library the game ships).
    static std::vector<ClipData> BuiltInClips();

    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<DefaultHapticClipsLibrary>(*this); }
};

} // namespace Client::Runtime::Haptic
