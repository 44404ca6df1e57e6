#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Json/JsonFields.h"
#include "game/Sources/Runtime/Configuration/HapticConfig.h"

namespace Client::Runtime::Haptic {

// The haptics table with every member as text (JSON keys are the member names).
struct HapticConfigStringsVariant {
    struct HapticStringEntry {
        std::string Type;
        std::string Clip;
        std::string FallbackHapticPreset;
    };

    std::vector<HapticStringEntry> Entries;

    // Row by row: Type and Clip are member names (exact case) or numbers of a member, else
    // None. FallbackHapticPreset is a preset name (or number); when it names none the preset
    // is -1 and the text split at single spaces: exactly two parts are the amplitude and the
    // duration, each 0 when it is no number; any other text leaves both 0.
    HapticConfig ToHapticConfig() const;
};

// An absent text form converts to nothing.
std::optional<HapticConfig> ToHapticConfig(const std::optional<HapticConfigStringsVariant>& variant);

HEX_JSON_FIELDS(HapticConfigStringsVariant::HapticStringEntry, (Type, "Type"), (Clip, "Clip"),
                (FallbackHapticPreset, "FallbackHapticPreset"));
HEX_JSON_FIELDS(HapticConfigStringsVariant, (Entries, "Entries"));

} // namespace Client::Runtime::Haptic
