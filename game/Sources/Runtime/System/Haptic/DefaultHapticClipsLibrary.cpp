/*
 * Looks up haptic clips by their enum value and generates the built-in set, one entry for each
 * member except None.
 */
#include "game/Sources/Runtime/System/Haptic/DefaultHapticClipsLibrary.h"

namespace Client::Runtime::Haptic {

std::shared_ptr<HapticClip> DefaultHapticClipsLibrary::GetClip(Clip clip) const {
    // A linear scan in list order, so with duplicate entries the earlier one wins.
    for (const ClipData& data : m_clips)
        if (data.clip == clip) return data.hapticClip;
    return nullptr;
}

std::vector<DefaultHapticClipsLibrary::ClipData> DefaultHapticClipsLibrary::BuiltInClips() {
    std::vector<ClipData> clips;
    for (Clip clip : ::Engine::Enum::Members<Clip>()) {
        if (clip == Clip::None) continue;
        // 60 ms to 250 ms, varied by the clip's number so no two neighbours are alike.
        const int number = static_cast<int>(clip);
        // Clip number 2 gives 14 % 20 = 14, so 0.20 s; number 3 gives 21 % 20 = 1, so 0.07 s.
        const float duration = 0.06f + 0.01f * static_cast<float>((number * 7) % 20);
        clips.push_back({clip, std::make_shared<HapticClip>(HapticClip{std::string(::Engine::Enum::Name(clip)), duration})});
    }
    return clips;
}

} // namespace Client::Runtime::Haptic
