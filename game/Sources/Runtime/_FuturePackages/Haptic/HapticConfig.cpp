/*
 * Scans the entries in order, so the earliest of several with one type is returned, by copy.
 */
#include "game/Sources/Runtime/_FuturePackages/Haptic/HapticConfig.h"

namespace Client::Runtime::Haptic {

std::optional<HapticConfig::HapticEntry> HapticConfig::FirstEntry(EntryType type) const {
    for (const HapticEntry& entry : Entries)
        if (entry.Type == type) return entry;
    return std::nullopt;
}

} // namespace Client::Runtime::Haptic
