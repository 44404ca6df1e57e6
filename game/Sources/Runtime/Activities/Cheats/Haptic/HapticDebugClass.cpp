/*
 * Builds a menu page whose actions play haptic presets and clips through the haptic service. The
 * preset actions are listed by hand, while the clip actions are generated at compile time from the
 * clip enumeration, so a clip added there gets its action without a change here. Both kinds end in
 * PlayPreset or PlayClip, which ask for the service instance on each call.
 */
#include "game/Sources/Runtime/Activities/Cheats/Haptic/HapticDebugClass.h"

#include <cstddef>
#include <string>
#include <utility>

#include "engine/Core/Enum.h"
#include "game/Sources/Runtime/System/Haptic/HapticService.h"
#include "packages/debugmenu/Core/Attributes/DebugMethod.h"
#include "packages/debugmenu/Core/Attributes/DebugValue.h"
#include "packages/debugmenu/Core/Members/PageBuilder.h"

namespace Client::Diagnostic {

namespace {

using Velostra::DebugMenu::DebugMethod;
using Velostra::DebugMenu::DebugValue;
using Velostra::DebugMenu::PageBuilder;
using Client::Runtime::Haptic::HapticService;

// The table must be constexpr because AddClipActions uses its values as template arguments, one
// PlayClipAction instance per clip.
constexpr auto Clips = Engine::Enum::Table<HapticDebugClass::Clip>;
// AddClipActions skips index 0 by reading I + 1. If another member came first, that clip would
// lose its action and None would get one.
static_assert(Clips[0].value == HapticDebugClass::Clip::None, "the library's first member is no clip");

// One action per clip after None, named after it, in the enumeration's order.
template <std::size_t... I>
void AddClipActions(PageBuilder<HapticDebugClass>& page, std::index_sequence<I...>) {
    (page.Method(Clips[I + 1].name, &HapticDebugClass::PlayClipAction<Clips[I + 1].value>,
                 DebugMethod(std::string(Clips[I + 1].name), "", HapticDebugClass::TabName)),
     ...);
}

} // namespace

// Asked of the class and not of an instance, so the value can be read while no service is running.
bool HapticDebugClass::HapticSupported() const { return HapticService::HapticEnabled(); }

void HapticDebugClass::PlayPreset(Preset preset) {
    // The service takes the preset as its underlying number, hence the conversion.
    if (auto service = HapticService::Instance()) service->PlayPreset(Engine::Enum::ToUnderlying(preset));
}

void HapticDebugClass::PlayClip(Clip clip) {
    // The second argument is the fallback preset; None means that a clip which can't be played is
    // not replaced by a preset.
    if (auto service = HapticService::Instance())
        service->PlayClip(clip, Engine::Enum::ToUnderlying(Preset::None));
}

const Velostra::DebugMenu::PageDescriptor& HapticDebugClass::Describe() {
    // A lambda fills the static because the generated clip actions need a named builder to be
    // added to before Build; it runs only on the first call.
    static const Velostra::DebugMenu::PageDescriptor descriptor = [] {
        PageBuilder<HapticDebugClass> page;
        page.Property(HEX_DEBUG_MEMBER(HapticDebugClass::HapticSupported),
                      DebugValue("Haptic", "Haptic Supported", TabName, "", "", true))
            .Method(HEX_DEBUG_MEMBER(HapticDebugClass::SimpleHaptic), DebugMethod("SimpleHaptic", "LightImpact", TabName))
            .Method(HEX_DEBUG_MEMBER(HapticDebugClass::MediumImpactImpactHaptic),
                    DebugMethod("MediumImpactHaptic", "", TabName))
            .Method(HEX_DEBUG_MEMBER(HapticDebugClass::HeavyImpactHaptic), DebugMethod("HeavyImpactHaptic", "", TabName))
            .Method(HEX_DEBUG_MEMBER(HapticDebugClass::SuccessImpactHaptic), DebugMethod("SuccessImpact", "", TabName))
            .Method(HEX_DEBUG_MEMBER(HapticDebugClass::SelectionHaptic), DebugMethod("Selection", "", TabName))
            .Method(HEX_DEBUG_MEMBER(HapticDebugClass::WarningHaptic), DebugMethod("Warning", "", TabName))
            .Method(HEX_DEBUG_MEMBER(HapticDebugClass::FailureHaptic), DebugMethod("Failure", "", TabName))
            .Method(HEX_DEBUG_MEMBER(HapticDebugClass::RigidImpactHaptic), DebugMethod("RigidImpact", "", TabName))
            .Method(HEX_DEBUG_MEMBER(HapticDebugClass::SoftImpactHaptic), DebugMethod("SoftImpact", "", TabName));
        // The sequence is one shorter than the table because None is left out: a table of 4
        // entries gives I = 0, 1, 2 and so reads entries 1, 2, 3. Running this after the chain
        // puts the clips behind the presets.
        AddClipActions(page, std::make_index_sequence<Clips.size() - 1>{});
        return page.Build();
    }();
    return descriptor;
}

} // namespace Client::Diagnostic
