#pragma once

#include "game/Sources/Runtime/Configuration/DefaultHapticClip.h"
#include "game/Sources/Runtime/Configuration/HapticConfig.h"
#include "packages/debugmenu/Core/Registry/BaseDebugClass.h"

namespace Client::Diagnostic {

// The haptic test page (tab HAPTIC, no groups): whether haptics are on, one action per preset
// of the plug-in and one per clip of the clip library, in the library's order. Everything is
// played through the running haptic service, so the player's haptics switch applies; without
// a running service the actions do nothing.
class HapticDebugClass final : public Velostra::DebugMenu::BaseDebugClass {
public:
    using Clip = Client::Runtime::Haptic::DefaultHapticClip;
    using Preset = Client::Runtime::Haptic::HapticPreset;

    static constexpr const char* TabName = "Haptic";

    using BaseDebugClass::BaseDebugClass;

    // The stored setting "HapticEnabled" (a missing key counts as on).
    bool HapticSupported() const;

    void SimpleHaptic() { PlayPreset(Preset::LightImpact); }
    void MediumImpactImpactHaptic() { PlayPreset(Preset::MediumImpact); }
    void HeavyImpactHaptic() { PlayPreset(Preset::HeavyImpact); }
    void SuccessImpactHaptic() { PlayPreset(Preset::Success); }
    void SelectionHaptic() { PlayPreset(Preset::Selection); }
    void WarningHaptic() { PlayPreset(Preset::Warning); }
    void FailureHaptic() { PlayPreset(Preset::Failure); }
    void RigidImpactHaptic() { PlayPreset(Preset::RigidImpact); }
    void SoftImpactHaptic() { PlayPreset(Preset::SoftImpact); }

    // The action of one clip: played with no fallback preset.
    template <Clip C>
    void PlayClipAction() {
        PlayClip(C);
    }

    void PlayPreset(Preset preset);
    void PlayClip(Clip clip);

    static const Velostra::DebugMenu::PageDescriptor& Describe();
    const Velostra::DebugMenu::PageDescriptor& Descriptor() const override { return Describe(); }
};

} // namespace Client::Diagnostic
