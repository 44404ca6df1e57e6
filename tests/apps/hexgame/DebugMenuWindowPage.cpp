/*
 * Declares the test page's three values and one action to the debug menu, binding each label to a
 * class member.
 */
#include "tests/apps/hexgame/DebugMenuWindowPage.h"

#include "packages/debugmenu/Core/Attributes/DebugMethod.h"
#include "packages/debugmenu/Core/Attributes/DebugValue.h"
#include "packages/debugmenu/Core/Members/PageBuilder.h"

namespace Hexgame::Testing {

using namespace Velostra::DebugMenu;

// The descriptor is built on the first call and shared by every instance, so the returned
// reference stays valid. The coins total is not declared as a field.
const PageDescriptor& DebugMenuWindowPage::Describe() {
    static const PageDescriptor descriptor =
        PageBuilder<DebugMenuWindowPage>()
            .Field(HEX_DEBUG_MEMBER(DebugMenuWindowPage::m_lives), DebugValue("Lives", "", "Window"))
            .Field(HEX_DEBUG_MEMBER(DebugMenuWindowPage::m_sound), DebugValue("Sound", "", "Window"))
            .Field(HEX_DEBUG_MEMBER(DebugMenuWindowPage::m_player), DebugValue("Player", "", "Window"))
            .Method(HEX_DEBUG_MEMBER(DebugMenuWindowPage::AddCoins), Params("amount"), DebugMethod("Add coins", "", "Window"))
            .Build();
    return descriptor;
}

} // namespace Hexgame::Testing
