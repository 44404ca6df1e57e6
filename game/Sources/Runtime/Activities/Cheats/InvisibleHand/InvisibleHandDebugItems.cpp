/*
 * Describes the debug page as data: each entry ties a member of InvisibleHandDebug to a label, a
 * tab and, for the override entries, a group. The descriptor holds members rather than an object,
 * so one description serves every instance. The override buttons lead to OverrideNextHand with a
 * fixed name, and the flag in the same group is read at that moment, so it has to be set before a
 * button is pressed.
 */
#include "game/Sources/Runtime/Activities/Cheats/InvisibleHand/InvisibleHandDebug.h"

#include "packages/debugmenu/Core/Attributes/DebugMethod.h"
#include "packages/debugmenu/Core/Attributes/DebugValue.h"
#include "packages/debugmenu/Core/Members/PageBuilder.h"

namespace Client::Cheats {

using Velostra::DebugMenu::DebugMethod;
using Velostra::DebugMenu::DebugValue;
using Velostra::DebugMenu::PageBuilder;
using Velostra::DebugMenu::PageDescriptor;

// Being a member function, this can name the private field m_overrideForAllBanks, which the page
// edits directly without a setter.
const PageDescriptor& InvisibleHandDebug::Describe() {
    static const char* const Tab = "InvisibleHand";
    static const char* const Group = "Override next hand";
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid. The count is a getter and setter pair, and it and the refresh button pass no
    // group.
    static const PageDescriptor descriptor =
        PageBuilder<InvisibleHandDebug>()
            .Field(HEX_DEBUG_MEMBER(InvisibleHandDebug::m_overrideForAllBanks), DebugValue("Override for all banks", "", Tab, Group))
            .Property(HEX_DEBUG_MEMBER(InvisibleHandDebug::BRCValue), &InvisibleHandDebug::SetBRCValue, DebugValue("Set BRC value", "", Tab))
            .Method(HEX_DEBUG_MEMBER(InvisibleHandDebug::ResetNextHand), DebugMethod("Reset next hand", "", Tab, Group))
            .Method(HEX_DEBUG_MEMBER(InvisibleHandDebug::OverrideHandGood), DebugMethod("Set good hand", "", Tab, Group))
            .Method(HEX_DEBUG_MEMBER(InvisibleHandDebug::OverrideHandBad), DebugMethod("Set bad hand", "", Tab, Group))
            .Method(HEX_DEBUG_MEMBER(InvisibleHandDebug::OverrideHandRandom), DebugMethod("Set random hand", "", Tab, Group))
            .Method(HEX_DEBUG_MEMBER(InvisibleHandDebug::OverrideHandFair), DebugMethod("Set fair hand", "", Tab, Group))
            .Method(HEX_DEBUG_MEMBER(InvisibleHandDebug::OverrideHandSavior), DebugMethod("Set savior hand", "", Tab, Group))
            .Method(HEX_DEBUG_MEMBER(InvisibleHandDebug::OverrideHandEvil), DebugMethod("Set evil hand", "", Tab, Group))
            .Method(HEX_DEBUG_MEMBER(InvisibleHandDebug::OverrideHandVariety), DebugMethod("Set variety hand", "", Tab, Group))
            .Method(HEX_DEBUG_MEMBER(InvisibleHandDebug::OverrideHandNasty), DebugMethod("Set nasty hand", "", Tab, Group))
            .Method(HEX_DEBUG_MEMBER(InvisibleHandDebug::OverrideHandNewColor), DebugMethod("Set new color hand", "", Tab, Group))
            .Method(HEX_DEBUG_MEMBER(InvisibleHandDebug::RefreshBanks), DebugMethod("Refresh banks", "Refresh banks, don't increase BRC", Tab))
            .Build();
    return descriptor;
}

} // namespace Client::Cheats
