/*
 * Describes the overlay's debug page by pairing each bool getter of LevelDebugInfo with its setter
 * under a label. A change made on the page therefore goes through the setter, which also updates
 * the overlay and the stored setting; binding the bool fields directly would skip both.
 */
#include "game/Sources/Runtime/Activities/Cheats/InvisibleHand/LevelDebugInfo.h"

#include "packages/debugmenu/Core/Attributes/DebugValue.h"
#include "packages/debugmenu/Core/Members/PageBuilder.h"

namespace Client::Cheats {

using Velostra::DebugMenu::DebugValue;
using Velostra::DebugMenu::PageBuilder;
using Velostra::DebugMenu::PageDescriptor;

// Shared by all instances, since it holds member pointers and no object. A new overlay part needs
// an entry here besides its flag, key and setter, and a line in Initialize to be restored.
const PageDescriptor& LevelDebugInfo::Describe() {
    static const char* const Tab = "Debug Info";
    static const char* const Group = "Invisible hand";
    // Initialized on the first call only. "Show level info" is the one entry without the group, in
    // line with SetToggleAll, which leaves that part alone.
    static const PageDescriptor descriptor =
        PageBuilder<LevelDebugInfo>()
            .Property(HEX_DEBUG_MEMBER(LevelDebugInfo::ToggleAll), &LevelDebugInfo::SetToggleAll, DebugValue("Toggle all", "", Tab, Group))
            .Property(HEX_DEBUG_MEMBER(LevelDebugInfo::ShowStacksInfo), &LevelDebugInfo::SetShowStacksInfo,
                      DebugValue("Show stacks info", "", Tab, Group))
            .Property(HEX_DEBUG_MEMBER(LevelDebugInfo::ShowMovesInfo), &LevelDebugInfo::SetShowMovesInfo,
                      DebugValue("Show moves info", "", Tab, Group))
            .Property(HEX_DEBUG_MEMBER(LevelDebugInfo::ShowBRC), &LevelDebugInfo::SetShowBRC, DebugValue("Show BRC", "", Tab, Group))
            .Property(HEX_DEBUG_MEMBER(LevelDebugInfo::ShowLastHand), &LevelDebugInfo::SetShowLastHand,
                      DebugValue("Show last hand", "", Tab, Group))
            .Property(HEX_DEBUG_MEMBER(LevelDebugInfo::ShowNextHand), &LevelDebugInfo::SetShowNextHand,
                      DebugValue("Show next hand", "", Tab, Group))
            .Property(HEX_DEBUG_MEMBER(LevelDebugInfo::ShowStacksTypes), &LevelDebugInfo::SetShowStacksTypes,
                      DebugValue("Show stacks types", "", Tab, Group))
            .Property(HEX_DEBUG_MEMBER(LevelDebugInfo::ShowTilesFitness), &LevelDebugInfo::SetShowTilesFitness,
                      DebugValue("Show tiles fitness", "", Tab, Group))
            .Property(HEX_DEBUG_MEMBER(LevelDebugInfo::ShowLevelInfo), &LevelDebugInfo::SetShowLevelInfo,
                      DebugValue("Show level info", "", Tab))
            .Property(HEX_DEBUG_MEMBER(LevelDebugInfo::ShowColorsFitness), &LevelDebugInfo::SetShowColorsFitness,
                      DebugValue("Show colors fitness", "", Tab, Group))
            .Build();
    return descriptor;
}

} // namespace Client::Cheats
